/*
 * Two dialog pages that hold no element state of their own: they read and write a shared ListPage,
 * which writes the DOM at commit. Each page records the TYPE combo position it filled. OnApply
 * then replaces the owner's type kind only when the user moved the selection, which keeps a TYPE
 * the combo cannot show. Switching the kind on the list page changes owner.listType at once, and
 * the item page notices on its next activation and refills its TYPE entries for the new kind.
 */
#include "pages/html/lists/ObjPropPageUlOl.h"

#include "pages/html/lists/ListPages.h"
#include "pages/html/lists/ListTypes.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/lists.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"

using namespace eAttr::Ai::lists;

namespace {

/// Empties combo and gives it the TYPE entries of listType, position pos chosen.
void fillTypes(CWnd* control, int listType, int pos) {
    // A control that is not a combo box is left untouched.
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo)
        return;
    combo->ResetContent();
    // A plain list has no entries, so its combo ends up empty.
    for (const TypeEntry& e : typeEntries(listType)) {
        CString text;
        text.LoadString(e.label);
        combo->AddString(text);
    }
    combo->SetCurSel(pos);
}

/// The type kind at the combo's selection under listType; fallback without one.
int selectedKind(CWnd* control, int listType, int fallback) {
    auto* combo = dynamic_cast<CComboBox*>(control);
    int at = combo ? combo->GetCurSel() : -1;
    auto entries = typeEntries(listType);
    // No selection (-1) or a position past the entries gives fallback; for a plain list, every
    // position does.
    if (at < 0 || at >= static_cast<int>(entries.size()))
        return fallback;
    return entries[at].kind;
}

int comboSelection(CWnd* control) {
    auto* combo = dynamic_cast<CComboBox*>(control);
    return combo ? combo->GetCurSel() : -1;
}

void setSpinRange(CWnd* control) {
    // The START and VALUE spins run from 0 to 9999.
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(control))
        spin->SetRange32(0, 9999);
}

}  // namespace

// --- The list page --------------------------------------------------------------

CZelObjPropPageUlOl::CZelObjPropPageUlOl(eAttr::Ai::ListPage& owner)
    : CZelElementPropPage(IDD_OBJPROP_ULOL, owner.list), owner_(owner) {}

void CZelObjPropPageUlOl::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_LIST_START, owner_.startText); }

const MessageMap* CZelObjPropPageUlOl::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_LIST_TYPE, &CZelObjPropPageUlOl::OnChange},
        {EN_CHANGE, IDC_LIST_START, &CZelObjPropPageUlOl::OnChange},
        {BN_CLICKED, IDC_LIST_UNORDERED, &CZelObjPropPageUlOl::OnUnordered},
        {BN_CLICKED, IDC_LIST_ORDERED, &CZelObjPropPageUlOl::OnOrdered},
    });
    return &map;
}

void CZelObjPropPageUlOl::fill() {
    bool ordered = owner_.listType == kOrdered;
    CheckRadioButton(IDC_LIST_UNORDERED, IDC_LIST_ORDERED, ordered ? IDC_LIST_ORDERED : IDC_LIST_UNORDERED);
    // A kind the combo lacks shows at position 0 and records 0. For example, kind 9 for
    // TYPE="Circle" on an OL: leaving the combo there keeps listTypeKind at 9, so commit does not
    // touch TYPE.
    shownTypePos_ = positionOf(owner_.listTypeKind, ordered ? kOrdered : kUnordered);
    fillTypes(GetDlgItem(IDC_LIST_TYPE), ordered ? kOrdered : kUnordered, shownTypePos_);
    enableControl(IDC_LIST_START, ordered);
    // Without a sheet, the definition checks and common buttons are skipped.
    if (!getSheet())
        return;
    enableIfDefined(IDC_LIST_UNORDERED, ElementKind::UL, L"");
    enableIfDefined(IDC_LIST_ORDERED, ElementKind::OL, L"");
    enableIfDefined(IDC_LIST_TYPE, L"TYPE");
    if (CWnd* start = GetDlgItem(IDC_LIST_START); start && start->IsWindowEnabled())
        enableIfDefined(IDC_LIST_START, L"START");
    enableIfDefined(IDC_LIST_START_SPIN, L"START");
    enableCommonButtons();
}

BOOL CZelObjPropPageUlOl::initPage() {
    CZelPropPage::initPage();
    setSpinRange(GetDlgItem(IDC_LIST_START_SPIN));
    fill();
    UpdateData(FALSE);
    // initialised_ is set only after the controls are filled, so change notifications raised while
    // filling do not mark the page modified.
    initialised_ = true;
    if (adapter()) {
        // Style indicators bind only when an adapter exists; refreshIndicators skips any that
        // never became windows.
        bindStyleIndicator(styles_[0], IDC_LIST_STYLE_TYPE, L"TYPE", element_);
        bindStyleIndicator(styles_[1], IDC_LIST_STYLE_START, L"START", element_);
    }
    return TRUE;
}

void CZelObjPropPageUlOl::refreshIndicators() {
    for (CZelStyleStatic& s : styles_)
        if (s.IsWindow())
            s.UpdateStatus();
}

BOOL CZelObjPropPageUlOl::OnSetActive() {
    BOOL shown = CZelElementPropPage::OnSetActive();
    refreshIndicators();
    return shown;
}

void CZelObjPropPageUlOl::OnChange() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageUlOl::OnUnordered() { switchKind(kUnordered); }

void CZelObjPropPageUlOl::OnOrdered() { switchKind(kOrdered); }

void CZelObjPropPageUlOl::switchKind(int listType) {
    // Clicking the kind already chosen keeps the TYPE chosen for it.
    if (!initialised_ || listType == owner_.listType)
        return;
    // The LI page follows the new vocabulary when it is next shown.
    owner_.listType = listType;
    // -1 makes any selection in the refilled combo count as the user's choice at apply, even the
    // first entry. For example, an OL with TYPE="A" switched to UL and left at entry 0 ends with
    // kind 0, so commit writes TYPE with empty text.
    shownTypePos_ = -1;
    fillTypes(GetDlgItem(IDC_LIST_TYPE), listType, 0);
    // START and its spin follow the kind only where OL defines START.
    if (isAttrDefined(ElementKind::OL, L"START")) {
        enableControl(IDC_LIST_START, listType == kOrdered);
        enableControl(IDC_LIST_START_SPIN, listType == kOrdered);
    }
    SetModified();
    // Tells OnApply to take the kind from the radio buttons.
    kindChanged_ = true;
}

void CZelObjPropPageUlOl::afterCommonButton(int which) {
    if (which == 0)
        refreshIndicators();
}

BOOL CZelObjPropPageUlOl::OnApply() {
    UpdateData(TRUE);
    if (kindChanged_) {
        // The radio state decides the kind at apply, even though switchKind has already set
        // listType.
        owner_.listType = IsDlgButtonChecked(IDC_LIST_UNORDERED) == BST_CHECKED ? kUnordered : kOrdered;
        kindChanged_ = false;
    }
    int pos = comboSelection(GetDlgItem(IDC_LIST_TYPE));
    // An unmoved combo leaves listTypeKind as bind read it; if nothing is selected, selectedKind
    // falls back to the current kind.
    if (pos != shownTypePos_)
        owner_.listTypeKind = selectedKind(GetDlgItem(IDC_LIST_TYPE), owner_.listType, owner_.listTypeKind);
    return CZelPropPage::OnApply();
}

// --- The item page --------------------------------------------------------------

CZelObjPropPageLi::CZelObjPropPageLi(eAttr::Ai::ListPage& owner)
    : CZelElementPropPage(IDD_OBJPROP_LI, owner.item), owner_(owner), shownListType_(owner.listType) {}

void CZelObjPropPageLi::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_LI_VALUE, owner_.valueText); }

const MessageMap* CZelObjPropPageLi::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_LI_TYPE, &CZelObjPropPageLi::OnChange},
        {EN_CHANGE, IDC_LI_VALUE, &CZelObjPropPageLi::OnChange},
    });
    return &map;
}

void CZelObjPropPageLi::fill() {
    int type = owner_.listType;
    // Only UL or OL items get TYPE entries, and VALUE is enabled for OL alone.
    if (type == kUnordered || type == kOrdered) {
        shownTypePos_ = positionOf(owner_.itemTypeKind, type);
        fillTypes(GetDlgItem(IDC_LI_TYPE), type, positionOf(owner_.itemTypeKind, type));
        enableControl(IDC_LI_TYPE, true);
        enableControl(IDC_LI_VALUE, type == kOrdered);
        enableControl(IDC_LI_VALUE_SPIN, type == kOrdered);
        if (getSheet()) {
            enableIfDefined(IDC_LI_TYPE, L"TYPE");
            if (type == kOrdered) {
                enableIfDefined(IDC_LI_VALUE, L"VALUE");
                enableIfDefined(IDC_LI_VALUE_SPIN, L"VALUE");
            }
        }
    } else {
        // Under a plain list the combo is emptied and every control is disabled; OnApply then sets
        // kind 9 without reading the combo.
        shownTypePos_ = -1;
        fillTypes(GetDlgItem(IDC_LI_TYPE), type, -1);
        for (int id : {IDC_LI_TYPE, IDC_LI_VALUE, IDC_LI_VALUE_SPIN})
            enableControl(id, false);
    }
    if (getSheet())
        enableCommonButtons();
}

BOOL CZelObjPropPageLi::initPage() {
    CZelPropPage::initPage();
    setSpinRange(GetDlgItem(IDC_LI_VALUE_SPIN));
    fill();
    UpdateData(FALSE);
    initialised_ = true;
    if (adapter())
        bindStyleIndicator(style_, IDC_LI_STYLE_TYPE, L"TYPE", element_);
    return TRUE;
}

BOOL CZelObjPropPageLi::OnSetActive() {
    BOOL shown = CZelElementPropPage::OnSetActive();
    // The list page may have switched kind since this page was filled, so the kind shown last is
    // compared with the owner's.
    if (initialised_ && owner_.listType != shownListType_) {
        shownListType_ = owner_.listType;
        fill();
        // Refilled for another kind, whatever is chosen is the user's.
        shownTypePos_ = -1;
    }
    if (style_.IsWindow())
        style_.UpdateStatus();
    return shown;
}

void CZelObjPropPageLi::OnChange() {
    // Guarded like the list page, so that filling does not mark the page modified.
    if (initialised_)
        SetModified();
}

void CZelObjPropPageLi::afterCommonButton(int which) {
    if (which == 0 && style_.IsWindow())
        style_.UpdateStatus();
}

BOOL CZelObjPropPageLi::OnApply() {
    UpdateData(TRUE);
    int type = owner_.listType;
    // Under a plain list, the item kind becomes kOtherType whatever the combo holds.
    if (type != kUnordered && type != kOrdered)
        owner_.itemTypeKind = kOtherType;
    else if (comboSelection(GetDlgItem(IDC_LI_TYPE)) != shownTypePos_)
        owner_.itemTypeKind = selectedKind(GetDlgItem(IDC_LI_TYPE), type, kNoType);
    return CZelPropPage::OnApply();
}
