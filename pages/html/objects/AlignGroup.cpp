/*
 * Keeps a dialog's ALIGN list, two float check boxes and a flow picture in step. kItems gives each
 * list position its label and value, and leftOn_ and rightOn_ mirror the left and right positions.
 * init fills the list and loads the pictures, load shows an element's value, and the on* handlers
 * update the other controls and set changed. value reads the selection back for the page to write.
 */
#include "pages/html/objects/AlignGroup.h"

#include "platform/dom/Element.h"
#include "resources/ids/bitmaps.h"
#include "resources/ids/block.h"
#include "resources/ids/images.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CDialog.h"

namespace {
struct Item {
    UINT label;
    const wchar_t* value;
};
// The order matters: index 0 is none with an empty value, and kLeft and kRight are the positions
// of "left" and "right".
constexpr Item kItems[] = {{IDS_ALIGN_NONE, L""},       {IDS_ALIGN_TOP, L"top"},        {IDS_ALIGN_MIDDLE, L"middle"},
                           {IDS_ALIGN_BOTTOM, L"bottom"}, {IDS_HALIGN_LEFT, L"left"}, {IDS_HALIGN_RIGHT, L"right"}};
constexpr int kLeft = 4, kRight = 5;
}  // namespace

// The bitmaps are loaded even when the list control is absent. The list is emptied first so that
// it holds the six labels only once.
void AlignGroup::init(CDialog& page) {
    flowLeft_.LoadBitmap(IDB_TABLE_FLOW_LEFT);
    flowRight_.LoadBitmap(IDB_TABLE_FLOW_RIGHT);
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(combo_));
    if (!combo)
        return;
    combo->ResetContent();
    for (const Item& item : kItems) {
        CString text;
        text.LoadString(item.label);
        combo->AddString(text);
    }
}

// The search starts at 1 so that the empty value of none never matches. A null element, or an
// empty or unknown value, keeps index 0. The comparison ignores case, so "Left" selects 4 and
// turns the left box on.
void AlignGroup::load(CDialog& page, const Element* el) {
    std::wstring v = el ? el->getAttribute(L"ALIGN") : std::wstring();
    int index = 0;
    for (int i = 1; i < static_cast<int>(std::size(kItems)); ++i)
        if (zel::equalsNoCase(v, kItems[i].value))
            index = i;
    leftOn_ = index == kLeft;
    rightOn_ = index == kRight;
    if (auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(combo_)))
        combo->SetCurSel(index);
    show(page);
}

void AlignGroup::show(CDialog& page) {
    page.CheckDlgButton(left_, leftOn_ ? BST_CHECKED : BST_UNCHECKED);
    page.CheckDlgButton(right_, rightOn_ ? BST_CHECKED : BST_UNCHECKED);
    auto* picture = dynamic_cast<CStatic*>(page.GetDlgItem(picture_));
    if (!picture)
        return;
    // The picture is shown only when exactly one side is on; with both off it is hidden.
    if (leftOn_ != rightOn_) {
        picture->SetBitmap(leftOn_ ? flowLeft_ : flowRight_);
        picture->ShowWindow(SW_SHOW);
    } else {
        picture->ShowWindow(SW_HIDE);
    }
}

void AlignGroup::onSelect(CDialog& page) {
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(combo_));
    int index = combo ? combo->GetCurSel() : 0;
    leftOn_ = index == kLeft;
    rightOn_ = index == kRight;
    show(page);
    changed = true;
}

// Checking left turns right off, and the list then follows the boxes: neither box on selects none
// (0) and left selects 4. Example: with the list on "top", checking left and then unchecking it
// leaves the list on none, not on "top".
void AlignGroup::onLeft(CDialog& page) {
    leftOn_ = page.IsDlgButtonChecked(left_) == BST_CHECKED;
    rightOn_ = rightOn_ && !leftOn_;
    if (auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(combo_)))
        combo->SetCurSel(!leftOn_ && !rightOn_ ? 0 : (rightOn_ ? kRight : kLeft));
    show(page);
    changed = true;
}

void AlignGroup::onRight(CDialog& page) {
    rightOn_ = page.IsDlgButtonChecked(right_) == BST_CHECKED;
    leftOn_ = leftOn_ && !rightOn_;
    if (auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(combo_)))
        combo->SetCurSel(!leftOn_ && !rightOn_ ? 0 : (leftOn_ ? kLeft : kRight));
    show(page);
    changed = true;
}

// A missing control or no selection (GetCurSel gives -1) returns empty, as does none.
const wchar_t* AlignGroup::value(CDialog& page) const {
    auto* combo = dynamic_cast<CComboBox*>(page.GetDlgItem(combo_));
    int index = combo ? combo->GetCurSel() : 0;
    return index > 0 && index < static_cast<int>(std::size(kItems)) ? kItems[index].value : L"";
}
