/*
 * Property page for a BR's CLEAR, shown as four radios. initPage checks the radio whose value
 * matches CLEAR, ignoring case, and remembers it in loaded_. OnRadio marks a change. OnApply
 * writes the checked radio's value, or removes CLEAR for the none radio. loaded_ is updated after
 * each apply, so a later apply with the same radio writes nothing.
 */
#include "pages/html/text/ObjPropPageBr.h"

#include "platform/dom/Element.h"
#include "resources/ids/text.h"

namespace {
// The radios and the CLEAR values they stand for (none: no CLEAR).
struct Clear {
    int id;
    const wchar_t* value;
};
// The ids must form one range from IDC_BR_CLEAR_NONE to IDC_BR_CLEAR_ALL, because the message map
// and CheckRadioButton address them as a range.
constexpr Clear kClears[] = {{IDC_BR_CLEAR_NONE, nullptr},
                             {IDC_BR_CLEAR_LEFT, L"left"},
                             {IDC_BR_CLEAR_RIGHT, L"right"},
                             {IDC_BR_CLEAR_ALL, L"all"}};
}  // namespace

CZelObjPropPageBr::CZelObjPropPageBr(Element* el) : CZelElementPropPage(IDD_OBJPROP_BR, el) {}

const MessageMap* CZelObjPropPageBr::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_BR_CLEAR_NONE, IDC_BR_CLEAR_ALL, &CZelObjPropPageBr::OnRadio},
    });
    return &map;
}

BOOL CZelObjPropPageBr::initPage() {
    CZelPropPage::initPage();
    CString clear(element_ ? element_->getAttribute(L"CLEAR") : std::wstring());
    loaded_ = IDC_BR_CLEAR_NONE;
    for (const Clear& c : kClears)
        if (c.value && clear.CompareNoCase(c.value) == 0)
            loaded_ = c.id;
    CheckRadioButton(IDC_BR_CLEAR_NONE, IDC_BR_CLEAR_ALL, loaded_);
    for (const Clear& c : kClears)
        enableIfDefined(c.id, L"CLEAR");
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageBr::OnRadio(UINT id) {
    if (!initialised_)
        return;
    CheckRadioButton(IDC_BR_CLEAR_NONE, IDC_BR_CLEAR_ALL, static_cast<int>(id));
    SetModified();
    changed_ = true;
}

BOOL CZelObjPropPageBr::OnApply() {
    int chosen = GetCheckedRadioButton(IDC_BR_CLEAR_NONE, IDC_BR_CLEAR_ALL);
    if (!element_ || !changed_ || chosen == loaded_)
        return CZelPropPage::OnApply();
    for (const Clear& c : kClears) {
        if (c.id != chosen)
            continue;
        if (c.value)
            setAttr(L"CLEAR", c.value);
        else
            removeAttr(L"CLEAR");
    }
    loaded_ = chosen;
    changed_ = false;
    return CZelPropPage::OnApply();
}
