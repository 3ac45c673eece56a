/*
 * A simulated button keeps its check state, highlight, bitmap and icon in fields, and classifies
 * itself by the type bits of its style. SetCheck is the silent setter. userClick plays a user's
 * click: it applies the automatic state change, focuses the button and then sends BN_CLICKED.
 * Radio groups are not stored; radioGroup rebuilds one from the parent's child order and the
 * WS_GROUP marks each time it is needed. The CWnd dialog helpers at the end find buttons among the
 * children by control id.
 */
#include "toolkit/CButton.h"

#include <algorithm>

CButton::CButton() : CWnd(L"button") {}

// Push buttons and group boxes keep no check state, so they ignore the call. A two-state box asked
// for BST_INDETERMINATE stores BST_CHECKED instead: SetCheck(BST_INDETERMINATE) on a BS_CHECKBOX
// reads back as checked.
void CButton::SetCheck(int check) {
    if (isPushButton() || isGroupBox())
        return;
    bool threeState = type() == BS_3STATE || type() == BS_AUTO3STATE;
    check_ = (check == BST_INDETERMINATE && !threeState) ? BST_CHECKED : check;
}

// Only the low 16 bits are replaced, so window style bits above them survive; the redraw flag is
// ignored.
void CButton::SetButtonStyle(UINT style, BOOL) { ModifyStyle(0xFFFF, style & 0xFFFF); }

// Returns the previous handle and only swaps the stored value.
HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    HBITMAP old = bitmap_;
    bitmap_ = bitmap;
    return old;
}

HICON CButton::SetIcon(HICON icon) {
    HICON old = icon_;
    icon_ = icon;
    return old;
}

bool CButton::isPushButton() const {
    UINT t = type();
    // Owner-draw and user buttons count as push buttons here, so SetCheck ignores them and
    // CDialog::userCommand clicks them.
    return t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON || t == BS_OWNERDRAW || t == BS_USERBUTTON;
}

bool CButton::isCheckBox() const {
    UINT t = type();
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}

bool CButton::isRadioButton() const { return type() == BS_RADIOBUTTON || type() == BS_AUTORADIOBUTTON; }

bool CButton::isGroupBox() const { return type() == BS_GROUPBOX; }

// With children [R1 with WS_GROUP, R2, an edit, R3, R4 with WS_GROUP], R3's group is R1, R2, R3.
// Non-radio siblings inside the range are skipped but do not end the group.
std::vector<CButton*> CButton::radioGroup() const {
    std::vector<CButton*> group;
    CWnd* parent = GetParent();
    // A button with no parent, or one that is not a radio button, forms a group of one.
    if (!parent || !isRadioButton())
        return {const_cast<CButton*>(this)};
    const auto& s = parent->children();
    size_t at = std::find(s.begin(), s.end(), this) - s.begin();
    size_t first = at;
    // The walk stops at index 0, so the first child starts a group even without WS_GROUP.
    while (first > 0 && !(s[first]->GetStyle() & WS_GROUP))
        --first;
    for (size_t i = first; i < s.size(); ++i) {
        // The i > first test lets the WS_GROUP mark that opened the group pass; only the next one
        // ends it.
        if (i > first && (s[i]->GetStyle() & WS_GROUP))
            break;
        auto* b = dynamic_cast<CButton*>(s[i]);
        if (b && b->isRadioButton())
            group.push_back(b);
    }
    return group;
}

void CButton::userClick() {
    switch (type()) {
    case BS_AUTOCHECKBOX: check_ = check_ == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED; break;
    // The state cycles unchecked, checked, indeterminate, then back to unchecked.
    case BS_AUTO3STATE: check_ = (check_ + 1) % 3; break;
    case BS_AUTORADIOBUTTON:
        // radioGroup includes this button, so the loop checks it and clears each of the others.
        for (CButton* b : radioGroup())
            b->check_ = b == this ? BST_CHECKED : BST_UNCHECKED;
        break;
    // Non-automatic buttons keep their state; the parent's BN_CLICKED handler must change it.
    default: break;
    }
    // Focus moves before the notification, so the handler already sees this button focused.
    SetFocus();
    notifyParent(BN_CLICKED);
}

// Copies state only when the source is a button as well; the highlight flag is not carried over.
void CButton::takeOver(CWnd& from) {
    if (auto* b = dynamic_cast<CButton*>(&from)) {
        check_ = b->check_;
        bitmap_ = b->bitmap_;
        icon_ = b->icon_;
    }
}

// The dialog-item helpers of CWnd that speak to buttons.

void CWnd::CheckDlgButton(int id, UINT check) {
    // An id that names no child, or a child that is not a button, is ignored.
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id)))
        b->SetCheck(static_cast<int>(check));
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    auto* b = dynamic_cast<CButton*>(GetDlgItem(id));
    // Gives 0 (unchecked) for a missing or non-button id.
    return b ? static_cast<UINT>(b->GetCheck()) : 0;
}

// Every button child with an id in the range is set, so an id outside the range clears them all.
// Push buttons in the range are unaffected, because SetCheck ignores them.
void CWnd::CheckRadioButton(int first, int last, int id) {
    for (CWnd* c : children())
        if (auto* b = dynamic_cast<CButton*>(c); b && c->GetDlgCtrlID() >= first && c->GetDlgCtrlID() <= last)
            b->SetCheck(c->GetDlgCtrlID() == id ? BST_CHECKED : BST_UNCHECKED);
}

// Answers the first checked button in child order, or 0 when none in the range is checked.
int CWnd::GetCheckedRadioButton(int first, int last) const {
    for (CWnd* c : children())
        if (auto* b = dynamic_cast<CButton*>(c); b && c->GetDlgCtrlID() >= first && c->GetDlgCtrlID() <= last)
            if (b->GetCheck() == BST_CHECKED)
                return c->GetDlgCtrlID();
    return 0;
}
