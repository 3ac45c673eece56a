/*
 * Keeps a tab control's titles and selected index as plain data. Insertions and deletions shift
 * the selection so it stays on the same tab where it can. TCITEM calls read and write only the
 * text. AdjustRect converts between the control's rectangle and its display area, and takeOver
 * hands the tabs to a member object.
 */
#include "toolkit/CTabCtrl.h"

#include <algorithm>
#include <cwchar>

namespace {
// The display area sits this far inside the control: tabs above, border around.
constexpr long kTabHeight = 21;
constexpr long kBorder = 4;
}  // namespace

CTabCtrl::CTabCtrl() : CWnd(L"SysTabControl32") {}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text) {
    // Out-of-range positions are clamped: -5 inserts first, and any index past the end appends.
    int at = std::clamp(index, 0, GetItemCount());
    texts_.insert(texts_.begin() + at, CString(text));
    // A selection at or after the insert point moves along with its tab; the first tab put into an
    // empty control (cur_ -1) becomes selected.
    if (cur_ >= at)
        ++cur_;
    if (cur_ < 0)
        cur_ = 0;
    return at;
}

BOOL CTabCtrl::DeleteItem(int index) {
    if (index < 0 || index >= GetItemCount())
        return FALSE;
    texts_.erase(texts_.begin() + index);
    // Deleting before the selection shifts it down; deleting the selected last tab moves it to the
    // new last one; deleting the only tab leaves -1.
    if (cur_ > index || cur_ >= GetItemCount())
        --cur_;
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    texts_.clear();
    cur_ = -1;
    return TRUE;
}

BOOL CTabCtrl::SetItem(int index, const TCITEM* item) {
    if (!item || index < 0 || index >= GetItemCount())
        return FALSE;
    if ((item->mask & TCIF_TEXT) && item->pszText)
        texts_[index] = item->pszText;
    return TRUE;
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    if (!item || index < 0 || index >= GetItemCount())
        return FALSE;
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        const CString& t = texts_[index];
        // Truncates to leave room for the terminator: with cchTextMax 5, four characters are
        // copied.
        int n = std::min(t.GetLength(), item->cchTextMax - 1);
        std::wmemcpy(item->pszText, t.GetString(), n);
        item->pszText[n] = L'\0';
    }
    return TRUE;
}

CString CTabCtrl::itemText(int index) const {
    return index >= 0 && index < GetItemCount() ? texts_[index] : CString();
}

int CTabCtrl::SetCurSel(int index) {
    int old = cur_;
    if (index < 0 || index >= GetItemCount())
        return -1;
    cur_ = index;
    return old;
}

void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const {
    CRect* r = static_cast<CRect*>(rect);
    if (larger) {
        r->InflateRect(kBorder, kBorder);
        r->top -= kTabHeight;
    } else {
        // Example: (0,0,200,150) becomes the display area (4,25,196,146); larger=TRUE undoes it
        // exactly.
        r->DeflateRect(kBorder, kBorder);
        r->top += kTabHeight;
    }
}

void CTabCtrl::takeOver(CWnd& from) {
    if (auto* t = dynamic_cast<CTabCtrl*>(&from)) {
        texts_ = t->texts_;
        cur_ = t->cur_;
    }
}
