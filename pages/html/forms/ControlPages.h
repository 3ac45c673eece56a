#pragma once
// The logical pages of the other form controls: TextareaPage and
// SelectPage are the models their dialog pages edit and commit writes;
// ButtonPage (BUTTON) lets its dialog page write.

#include <memory>

#include "content/SelectOptionParams.h"
#include "framework/DynPage.h"
#include "framework/SimplePage.h"
#include "toolkit/CString.h"

class CZelObjListCtrl;

namespace eAttr::Ai {

class TextareaPage : public DynPvcPage {
public:
    TextareaPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : DynPvcPage(adapter, pvc) {}
    void appendDialogPages(DialogPageList& list) override;
    Element* getElement() override { return textarea; }
    void bind(const HTMLRange& range) override;
    bool commit() override;
    /// The text area has element children: its content is not edited as text.
    bool hasMarkup() const;

    CString nameText, colsText, rowsText, contentText, contentProperty;
    int disabled = 0, readOnly = 0, nameIsProperty = 0, contentIsProperty = 0;
    Element* textarea = nullptr;
};

class SelectPage : public DynPvcPage {
public:
    enum Pair { kName = 0, kItem = 1, kValue = 2, kDefault = 3 };

    SelectPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
    ~SelectPage() override;
    void appendDialogPages(DialogPageList& list) override;
    Element* getElement() override { return select; }
    /// Takes a SELECT; an OPTION or OPTGROUP selected inside one opens the
    /// page of its SELECT.
    void bind(const HTMLRange& range) override;
    bool commit() override;

    void fillOptions(CZelObjListCtrl& list);
    void takeOptions(CZelObjListCtrl& list);
    bool canReorderOptions() const;

    CString loopProperty;
    int pairIsProperty[4] = {0, 0, 0, 0};
    CString pairText[4];
    CString sizeText;
    int multiple = 0, disabled = 0;
    CString authorTimeText;
    int hasVarPrefix = 0;
    CString varPrefix;
    Element* select = nullptr;
    std::unique_ptr<Zelopp::eDom::SelectOptionParams> options;
};

class ButtonPage : public SimplePvcPage {
public:
    ButtonPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

}  // namespace eAttr::Ai
