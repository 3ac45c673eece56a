#pragma once
// CZelObjPropPageHead3: the META page of the head book. The head's META
// elements named by NAME or HTTP-EQUIV, as rows of type, name and content,
// with suggestions for names and contents; rows are added, changed,
// deleted and (when the METAs stand together) reordered, and written back
// on apply touching only what changed.

#include <memory>
#include <string_view>
#include <vector>

#include "content/ParamList.h"
#include "content/ParamUpDown.h"
#include "content/TextObject.h"
#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelObjListCtrl.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"

namespace OptionKey {
/// Adding a META without content asks first.
inline constexpr std::string_view kConfirmEmptyContent = "meta.confirm-empty-content";
}  // namespace OptionKey

class CZelObjPropPageHead3 : public CZelElementPropPage {
public:
    /// head is the document's HEAD; not owned.
    explicit CZelObjPropPageHead3(Element* head);
    ~CZelObjPropPageHead3() override;

    BOOL initPage() override;
    BOOL OnApply() override;

    /// The name suggestions of the NAME (false) or HTTP-EQUIV (true) type.
    static const std::vector<const wchar_t*>& nameSuggestions(bool httpEquiv);
    /// The content suggestions of a name; false for a name the table does
    /// not know (the content list is then left as it is).
    static bool contentSuggestions(const CString& name, std::vector<CString>& out);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnUnhandledMessage(const Message& m) override;

private:
    void loadNames();
    void loadContents(const CString& name);
    bool checkFields();
    void onAdd();
    void onModify();
    void onDelete();
    void onClear();
    void onRowChanged(NMHDR* nm, LRESULT* result, bool click);
    void syncRadio();
    void refreshButtons();
    bool httpEquiv() const { return type_ == 1; }

    CZelObjListCtrl list_;
    CSpinButtonCtrl spin_;
    CComboBox nameCombo_, contentCombo_;
    int type_ = 0;  ///< 0 NAME, 1 HTTP-EQUIV
    CString name_, content_;
    Zelopp::Impl::MyTextObject nameText_, contentText_;
    std::unique_ptr<Zelopp::Impl::HeadMetaParamList> editor_;
    std::unique_ptr<Zelopp::Impl::ParamButtons> buttons_;
    std::unique_ptr<Zelopp::Impl::ParamUpDown> upDown_;
    std::vector<Element*> deleted_;
    bool reorderable_ = false;
};
