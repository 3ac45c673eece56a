#pragma once
// The logical pages of lists.
//   ListPage      UL, OL, DIR, MENU and LI: keeps every value its dialog
//                 pages edit (kind, TYPE, START, VALUE, the loop of a
//                 dynamic list) and writes them all at commit
//   DefListPage   DL, DT and DD: the DL page writes in its own apply

#include <memory>

#include "content/AltContent.h"
#include "framework/DynPage.h"
#include "framework/SimplePage.h"
#include "pages/dynamic/LoopVariables.h"

namespace eAttr::Ai {

class ListPage : public DynPvcPage {
public:
    ListPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
    ~ListPage() override;

    void appendDialogPages(DialogPageList& list) override;
    /// The LI when one is bound, else the list.
    Element* getElement() override { return item ? item : list; }
    void bind(const HTMLRange& range) override;
    /// Writes what the user changed: an untouched TYPE, START or VALUE keeps
    /// the page's own spelling. A DIR or MENU writes nothing.
    bool commit() override;

    bool isJspEnabled() const;

    CString startText;
    CString valueText;
    CString loopProperty;
    CString varPrefix;
    bool useVarPrefix = false;
    CString fontColor, imgSrc, imgWidth, imgHeight, fontText;
    bool isImage = false;
    Zelopp::LoopVariables loopVariables;
    int listType = 1;
    int listTypeKind = 0;
    int itemTypeKind = 0;
    Element* list = nullptr;
    Element* item = nullptr;
    std::unique_ptr<Zelopp::Impl::AltContent> altContent;

private:
    bool commitList();
    bool commitLoop();
    bool commitItem();

    // The values as bind read them, so that commit can tell edits apart.
    int readListType_ = 1;
    int readListTypeKind_ = 0;
    int readItemTypeKind_ = 0;
    CString readStartText_;
    CString readValueText_;
};

class DefListPage : public SimplePvcPage {
public:
    DefListPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}

    void addAcceptedKinds(std::vector<int>&) override {}
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;

    Element* dl = nullptr;
    /// The DT or DD.
    Element* item = nullptr;
};

}  // namespace eAttr::Ai
