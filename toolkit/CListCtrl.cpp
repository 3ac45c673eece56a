/*
 * Emulates a list view in memory: columns, items whose texts are indexed by subitem, item data and
 * state bits, a selection mark and a top index. Changes reach the parent as list view
 * notifications through notifyParent. These are LVN_INSERTITEM, LVN_DELETEITEM, LVN_ITEMCHANGING
 * before a state change and LVN_ITEMCHANGED after a change. A handler may change the list during a
 * notification, so several methods check the index again after sending one.
 */
#include "toolkit/CListCtrl.h"

#include <algorithm>
#include <cwchar>

// The header reports the column count of its list.
int CHeaderCtrl::GetItemCount() const { return static_cast<int>(list_.columns().size()); }

CListCtrl::CListCtrl() : CWnd(L"SysListView32") {}

// ---------------------------------------------------------------------------
// Columns.

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int) {
    // A position out of range goes to the nearest end; a negative width becomes 100.
    int at = std::clamp(column, 0, static_cast<int>(columns_.size()));
    columns_.insert(columns_.begin() + at, Column{heading, width < 0 ? 100 : width, format});
    // Only items that already hold a text at the new position get a blank inserted there, so
    // subitem texts move with their columns. Shorter items stay as they are.
    for (Item& item : items_)
        if (static_cast<int>(item.texts.size()) > at)
            item.texts.insert(item.texts.begin() + at, CString());
    return at;
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* c) {
    if (!c)
        return -1;
    // Fields not named in mask fall back to an empty heading, left alignment and the default
    // width.
    return InsertColumn(column, (c->mask & LVCF_TEXT) && c->pszText ? c->pszText : L"",
                        (c->mask & LVCF_FMT) ? c->fmt : LVCFMT_LEFT, (c->mask & LVCF_WIDTH) ? c->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int column) {
    if (column < 0 || column >= static_cast<int>(columns_.size()))
        return FALSE;
    columns_.erase(columns_.begin() + column);
    for (Item& item : items_)
        if (static_cast<int>(item.texts.size()) > column)
            item.texts.erase(item.texts.begin() + column);
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const {
    if (column < 0 || column >= static_cast<int>(columns_.size()))
        return 0;
    return columns_[column].width;
}

BOOL CListCtrl::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= static_cast<int>(columns_.size()))
        return FALSE;
    columns_[column].width = width;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Items.

int CListCtrl::InsertItem(int index, LPCTSTR text) {
    LVITEM item;
    item.mask = LVIF_TEXT;
    item.iItem = index;
    item.pszText = const_cast<LPTSTR>(text);
    return InsertItem(&item);
}

int CListCtrl::InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param) {
    LVITEM item;
    item.mask = mask;
    item.iItem = index;
    item.pszText = const_cast<LPTSTR>(text);
    item.state = state;
    item.stateMask = stateMask;
    item.iImage = image;
    item.lParam = param;
    return InsertItem(&item);
}

int CListCtrl::InsertItem(const LVITEM* in) {
    // Subitems cannot be inserted here; their texts go through SetItemText.
    if (!in || in->iSubItem != 0)
        return -1;
    int at = std::clamp(in->iItem, 0, GetItemCount());
    Item item;
    // Each new item holds one text per column, and one text when there are no columns.
    item.texts.assign(std::max<size_t>(1, columns_.size()), CString());
    if ((in->mask & LVIF_TEXT) && in->pszText)
        item.texts[0] = in->pszText;
    if (in->mask & LVIF_PARAM)
        item.data = static_cast<DWORD_PTR>(in->lParam);
    items_.insert(items_.begin() + at, std::move(item));
    // The selection mark follows the item it was on.
    if (mark_ >= at)
        ++mark_;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_INSERTITEM;
    nm.iItem = at;
    notifyParent(nm.hdr);
    // The state is applied after LVN_INSERTITEM, so handlers learn of the item before its
    // selection or focus.
    if ((in->mask & LVIF_STATE) && in->stateMask)
        changeState(at, in->state, in->stateMask);
    return at;
}

BOOL CListCtrl::DeleteItem(int index) {
    if (!valid(index))
        return FALSE;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_DELETEITEM;
    nm.iItem = index;
    nm.lParam = static_cast<LPARAM>(items_[index].data);
    notifyParent(nm.hdr);
    // The handler of LVN_DELETEITEM may have changed the list, so the index is checked again
    // before erasing.
    if (!valid(index))
        return FALSE;  // a handler emptied the list meanwhile
    items_.erase(items_.begin() + index);
    if (mark_ == index)
        mark_ = -1;
    else if (mark_ > index)
        --mark_;
    // top_ is kept within the remaining items, or 0 when none remain.
    top_ = std::clamp(top_, 0, std::max(0, GetItemCount() - 1));
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    NMLISTVIEW nm;
    nm.hdr.code = LVN_DELETEALLITEMS;
    // One LVN_DELETEALLITEMS stands for all items; no LVN_DELETEITEM is sent for each one.
    notifyParent(nm.hdr);
    items_.clear();
    mark_ = -1;
    top_ = 0;
    return TRUE;
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
    if (!valid(index) || subItem < 0)
        return FALSE;
    auto& texts = items_[index].texts;
    // Texts grow to reach subItem, so a subitem can be set past the last column.
    if (static_cast<int>(texts.size()) <= subItem)
        texts.resize(subItem + 1);
    CString t(text);
    // An unchanged text sends no LVN_ITEMCHANGED.
    if (texts[subItem] == t)
        return TRUE;
    texts[subItem] = t;
    notifyChanged(index, LVIF_TEXT, items_[index].state, items_[index].state);
    return TRUE;
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    if (!valid(index) || subItem < 0 || subItem >= static_cast<int>(items_[index].texts.size()))
        return CString();
    return items_[index].texts[subItem];
}

int CListCtrl::GetItemText(int index, int subItem, LPTSTR buffer, int size) const {
    CString t = GetItemText(index, subItem);
    if (!buffer || size <= 0)
        return 0;
    // The text is cut to leave room for the terminator: size 4 and hello give hel and return 3.
    int n = std::min(t.GetLength(), size - 1);
    std::wmemcpy(buffer, t.GetString(), n);
    buffer[n] = L'\0';
    return n;
}

BOOL CListCtrl::SetItem(const LVITEM* in) {
    if (!in || !valid(in->iItem))
        return FALSE;
    // A failed text change stops before the data and state are touched.
    if ((in->mask & LVIF_TEXT) && !SetItemText(in->iItem, in->iSubItem, in->pszText ? in->pszText : L""))
        return FALSE;
    if (in->mask & LVIF_PARAM)
        SetItemData(in->iItem, static_cast<DWORD_PTR>(in->lParam));
    if (in->mask & LVIF_STATE)
        changeState(in->iItem, in->state, in->stateMask);
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* out) const {
    if (!out || !valid(out->iItem))
        return FALSE;
    const Item& item = items_[out->iItem];
    if ((out->mask & LVIF_TEXT) && out->pszText && out->cchTextMax > 0)
        GetItemText(out->iItem, out->iSubItem, out->pszText, out->cchTextMax);
    if (out->mask & LVIF_PARAM)
        out->lParam = static_cast<LPARAM>(item.data);
    // Only the state bits asked for in stateMask are reported.
    if (out->mask & LVIF_STATE)
        out->state = item.state & out->stateMask;
    return TRUE;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    if (!valid(index))
        return FALSE;
    if (items_[index].data == data)
        return TRUE;
    items_[index].data = data;
    notifyChanged(index, LVIF_PARAM, items_[index].state, items_[index].state);
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int index) const { return valid(index) ? items_[index].data : 0; }

// ---------------------------------------------------------------------------
// States.

void CListCtrl::notifyChanged(int index, UINT changed, UINT oldState, UINT newState) {
    NMLISTVIEW nm;
    nm.hdr.code = LVN_ITEMCHANGED;
    nm.iItem = index;
    nm.uChanged = changed;
    nm.uOldState = oldState;
    nm.uNewState = newState;
    // lParam carries the item's data, or 0 when the index is no longer valid.
    nm.lParam = valid(index) ? static_cast<LPARAM>(items_[index].data) : 0;
    notifyParent(nm.hdr);
}

void CListCtrl::changeState(int index, UINT state, UINT mask) {
    if (!valid(index))
        return;
    UINT old = items_[index].state;
    // Bits under mask come from state and the others are kept: old SELECTED|FOCUSED with state 0
    // and mask SELECTED gives FOCUSED.
    UINT now = (old & ~mask) | (state & mask);
    if (now == old)
        return;
    bool gainsSelection = (now & LVIS_SELECTED) && !(old & LVIS_SELECTED);
    bool gainsFocus = (now & LVIS_FOCUSED) && !(old & LVIS_FOCUSED);
    // When this item gains selection in the single-selection style, or gains focus, every other
    // holder loses it first, each with its own notifications. Those changes stand even if this
    // item's change is then refused.
    for (int j = 0; j < GetItemCount(); ++j) {
        if (j == index)
            continue;
        if (gainsSelection && isSingleSelection() && (items_[j].state & LVIS_SELECTED))
            changeState(j, 0, LVIS_SELECTED);
        if (gainsFocus && (items_[j].state & LVIS_FOCUSED))
            changeState(j, 0, LVIS_FOCUSED);
    }
    // Those nested notifications may have shrunk the list.
    if (!valid(index))
        return;
    NMLISTVIEW nm;
    nm.hdr.code = LVN_ITEMCHANGING;
    nm.iItem = index;
    nm.uChanged = LVIF_STATE;
    nm.uOldState = old;
    nm.uNewState = now;
    nm.lParam = static_cast<LPARAM>(items_[index].data);
    // A nonzero answer to LVN_ITEMCHANGING, or a list changed meanwhile, leaves the state as it
    // was.
    if (notifyParent(nm.hdr) != 0 || !valid(index))
        return;  // the parent refused the change
    items_[index].state = now;
    notifyChanged(index, LVIF_STATE, old, now);
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    if (index == -1) {
        // -1 applies the state to every item, with one changeState each.
        for (int i = 0; i < GetItemCount(); ++i)
            changeState(i, state, mask);
        return TRUE;
    }
    if (!valid(index))
        return FALSE;
    changeState(index, state, mask);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const { return valid(index) ? items_[index].state & mask : 0; }

int CListCtrl::GetNextItem(int start, int flags) const {
    // Only the selected and focused flags are matched; with neither, the first item after start is
    // returned. Start -1 begins at item 0.
    UINT want = static_cast<UINT>(flags) & (LVIS_SELECTED | LVIS_FOCUSED);
    for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i)
        if ((items_[i].state & want) == want)
            return i;
    return -1;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const {
    int first = GetNextItem(-1, LVNI_SELECTED);
    // POSITION holds index + 1 so that a null position means none: first selected item 3 gives
    // position 4.
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(first + 1));
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const {
    // Returns the item the position stands for and moves position to the next selected item, or to
    // null after the last.
    int index = static_cast<int>(reinterpret_cast<std::intptr_t>(position)) - 1;
    int next = GetNextItem(index, LVNI_SELECTED);
    position = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<std::intptr_t>(next + 1));
    return index;
}

UINT CListCtrl::GetSelectedCount() const {
    return static_cast<UINT>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.state & LVIS_SELECTED; }));
}

int CListCtrl::SetSelectionMark(int index) {
    int old = mark_;
    // Returns the previous mark; the new index is not checked.
    mark_ = index;
    return old;
}

BOOL CListCtrl::GetCheck(int index) const {
    // State bits from 12 up hold the state image index. Index 2 counts as checked, and SetCheck
    // writes 2 for checked or 1 for unchecked.
    return (GetItemState(index, LVIS_STATEIMAGEMASK) >> 12) == 2;
}

BOOL CListCtrl::SetCheck(int index, BOOL check) {
    return SetItemState(index, (check ? 2u : 1u) << 12, LVIS_STATEIMAGEMASK);
}

// ---------------------------------------------------------------------------
// Scrolling, styles, sorting, searching.

int CListCtrl::GetCountPerPage() const {
    CRect r;
    GetClientRect(&r);
    // A client height of 190 gives (190 - 20) / 17 = 10 rows; the result is never below 1.
    return std::max(1L, (r.Height() - 20) / 17);
}

BOOL CListCtrl::EnsureVisible(int index, BOOL) {
    if (!valid(index))
        return FALSE;
    int page = GetCountPerPage();
    // Scrolls just enough: top 0, 10 rows per page and index 15 give top 6.
    if (index < top_)
        top_ = index;
    else if (index >= top_ + page)
        top_ = index - page + 1;
    return TRUE;
}

DWORD CListCtrl::SetExtendedStyle(DWORD style) {
    DWORD old = extended_;
    extended_ = style;
    return old;
}

BOOL CListCtrl::SortItems(int (*compare)(LPARAM, LPARAM, LPARAM), DWORD_PTR sortData) {
    if (!compare)
        return FALSE;
    // Stable sort on item data only. compare gets two items' data and sortData, and a negative
    // result puts a first.
    std::stable_sort(items_.begin(), items_.end(), [&](const Item& a, const Item& b) {
        return compare(static_cast<LPARAM>(a.data), static_cast<LPARAM>(b.data), static_cast<LPARAM>(sortData)) < 0;
    });
    return TRUE;
}

int CListCtrl::FindItem(const LVFINDINFO* find, int start) const {
    if (!find)
        return -1;
    // The search starts after start; -1 searches from the first item.
    for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i) {
        // With LVFI_PARAM only the item data is compared. Otherwise the first text is compared
        // without case, in full or, with LVFI_PARTIAL, as a prefix.
        if (find->flags & LVFI_PARAM) {
            if (items_[i].data == static_cast<DWORD_PTR>(find->lParam))
                return i;
            continue;
        }
        CString wanted(find->psz);
        const CString& t = items_[i].texts[0];
        bool hit = (find->flags & LVFI_PARTIAL) ? t.Left(wanted.GetLength()).CompareNoCase(wanted) == 0
                                                 : t.CompareNoCase(wanted) == 0;
        if (hit)
            return i;
    }
    return -1;
}

// ---------------------------------------------------------------------------
// The user.

bool CListCtrl::userClick(int index, bool add) {
    if (index != -1 && !valid(index))
        return false;
    SetFocus();
    // A click outside the items (-1) clears every selection but leaves the focus, and NM_CLICK
    // still goes out with iItem -1.
    if (index == -1) {
        for (int i = 0; i < GetItemCount(); ++i)
            changeState(i, 0, LVIS_SELECTED);
    } else if (add && !isSingleSelection()) {
        // An added click toggles selection and always takes the focus. On a selected item, the
        // mask clears SELECTED and sets FOCUSED.
        changeState(index, (items_[index].state & LVIS_SELECTED) ? LVIS_FOCUSED : LVIS_SELECTED | LVIS_FOCUSED,
                    LVIS_SELECTED | LVIS_FOCUSED);
        mark_ = index;
    } else {
        // A plain click first deselects every other item, then selects and focuses the clicked
        // one.
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != index)
                changeState(i, 0, LVIS_SELECTED);
        changeState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        mark_ = index;
    }
    NMITEMACTIVATE nm;
    nm.hdr.code = NM_CLICK;
    nm.iItem = index;
    notifyParent(nm.hdr);
    return true;
}

bool CListCtrl::userDoubleClick(int index) {
    // NM_DBLCLK follows the click's NM_CLICK, also for index -1.
    if (!userClick(index))
        return false;
    NMITEMACTIVATE nm;
    nm.hdr.code = NM_DBLCLK;
    nm.iItem = index;
    notifyParent(nm.hdr);
    return true;
}

void CListCtrl::takeOver(CWnd& from) {
    // Takes the columns, items, extended style, top index and mark from another list control; a
    // window of another class leaves this one unchanged.
    if (auto* l = dynamic_cast<CListCtrl*>(&from)) {
        columns_ = l->columns_;
        items_ = l->items_;
        extended_ = l->extended_;
        top_ = l->top_;
        mark_ = l->mark_;
    }
}
