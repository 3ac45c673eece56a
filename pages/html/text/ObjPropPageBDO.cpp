/*
 * Property page for a BDO's DIR. initPage fills the combo in kDirections order and selects the
 * element's direction. OnSelchange marks the page changed, and OnApply writes the value of the
 * selected entry. Because the combo index maps straight to kDirections, the list order and the
 * table must stay in step.
 */
#include "pages/html/text/ObjPropPageBDO.h"

#include "platform/dom/Element.h"
#include "resources/ids/text.h"
#include "toolkit/CComboBox.h"

namespace {
// The combo's entries and the DIR values they write.
struct Direction {
    UINT text;
    const wchar_t* value;
};
constexpr Direction kDirections[] = {{IDS_DIR_LTR, L"ltr"}, {IDS_DIR_RTL, L"rtl"}};
}  // namespace

CZelObjPropPageBDO::CZelObjPropPageBDO(Element* el) : CZelElementPropPage(IDD_OBJPROP_BDO, el) {}

const MessageMap* CZelObjPropPageBDO::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_BDO_DIR, &CZelObjPropPageBDO::OnSelchange},
    });
    return &map;
}

BOOL CZelObjPropPageBDO::initPage() {
    CZelPropPage::initPage();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_BDO_DIR));
    if (combo) {
        combo->ResetContent();
        for (const Direction& d : kDirections) {
            CString text;
            text.LoadString(d.text);
            combo->AddString(text);
        }
        // Any DIR other than "rtl" in any case, including a missing one, selects ltr.
        bool rtl = element_ && CString(element_->getAttribute(L"DIR")).CompareNoCase(L"rtl") == 0;
        combo->SetCurSel(rtl ? 1 : 0);
    }
    enableIfDefined(IDC_BDO_DIR, L"DIR");
    enableCommonButtons();
    // OnSelchange ignores notifications until this is set, so filling the combo marks nothing
    // modified.
    initialised_ = true;
    bindStyleIndicator(style_, IDC_BDO_STYLE_DIR, L"DIR", element_);
    return TRUE;
}

void CZelObjPropPageBDO::OnSelchange() {
    if (!initialised_)
        return;
    SetModified();
    changed_ = true;
}

BOOL CZelObjPropPageBDO::OnApply() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_BDO_DIR));
    if (!element_ || !changed_ || !combo)
        return CZelPropPage::OnApply();
    int index = combo->GetCurSel();
    // A selection of -1 (nothing chosen) writes no DIR but still clears changed_.
    if (index >= 0 && index < static_cast<int>(std::size(kDirections)))
        writeAttr(L"DIR", kDirections[index].value);
    changed_ = false;
    return CZelPropPage::OnApply();
}
