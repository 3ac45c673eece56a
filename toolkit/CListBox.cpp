/*
 * Keeps the list box items in an ItemList that may still be pending, along with the current
 * selection index and an item-data choice that may be waiting for that list. Methods that read or
 * change the items call settle first, which turns a waiting data choice into an index. selectData,
 * and addItems on an empty list, leave a pending list unmade. The per-item selected flags are used
 * only with the multiple-selection styles; otherwise cur_ alone is the selection.
 */
#include "toolkit/CListBox.h"

CListBox::CListBox() : CWnd(L"listbox") {}

void CListBox::settle() const {
    if (!wantedData_)
        return;
    // The wish is cleared before the search, so it is resolved once; when no item matches, nothing
    // is selected.
    DWORD_PTR data = *wantedData_;
    wantedData_.reset();
    cur_ = -1;
    for (int i = 0; i < items_.count(); ++i)
        if (items_.at(i).data == data) {
            cur_ = i;
            return;
        }
}

void CListBox::selectData(DWORD_PTR data) {
    if (isMultiple())
        return;
    wantedData_ = data;
    cur_ = -1;
    // settle reads the items, so on a pending list the choice stays in wantedData_ until a later
    // read.
    if (!items_.isPending())
        settle();
}

void CListBox::addItems(const zel::ItemList& list) {
    // Only an empty list that is already made takes list whole. Any other list gets the items
    // appended through AddString, each keeping its data.
    if (!items_.isPending() && items_.count() == 0) {
        cur_ = -1;
        top_ = 0;
        wantedData_.reset();
        if (!(GetStyle() & LBS_SORT)) {
            items_ = list;
            return;
        }
        // The sorted copy is made inside the pending list from the captured copy of list. Each
        // text goes to its sorted place, and its data follows to the index that add returned.
        items_ = zel::ItemList::pending([list] {
            zel::ItemList sorted;
            for (const auto& item : list.items()) {
                int at = sorted.add(item.text, true);
                sorted.edit(at).data = item.data;
            }
            return sorted;
        });
        return;
    }
    settle();
    for (const auto& item : list.items()) {
        int at = AddString(item.text);
        if (at >= 0)
            items_.edit(at).data = item.data;
    }
}

int CListBox::AddString(LPCTSTR text) {
    settle();
    int at = items_.add(text, (GetStyle() & LBS_SORT) != 0);
    // An item added at or before the selection pushes it down: cur_ 2 and a sorted add at 1 give
    // cur_ 3.
    if (cur_ >= at)
        ++cur_;
    return at;
}

int CListBox::InsertString(int index, LPCTSTR text) {
    settle();
    int at = items_.insert(index, text);
    if (at < 0)
        return LB_ERR;
    if (cur_ >= at)
        ++cur_;
    return at;
}

int CListBox::DeleteString(UINT index) {
    settle();
    int i = static_cast<int>(index);
    if (!items_.remove(i))
        return LB_ERR;
    // Deleting the selected item leaves no selection; deleting one above it moves the selection
    // up.
    if (cur_ == i)
        cur_ = -1;
    else if (cur_ > i)
        --cur_;
    // Returns how many items remain.
    return items_.count();
}

void CListBox::ResetContent() {
    wantedData_.reset();
    items_.clear();
    cur_ = -1;
    top_ = 0;
}

int CListBox::GetText(int index, CString& text) const {
    settle();
    if (!items_.valid(index)) {
        text.Empty();
        return LB_ERR;
    }
    text = items_.at(index).text;
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const {
    settle();
    return items_.valid(index) ? items_.at(index).text.GetLength() : LB_ERR;
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    settle();
    if (!items_.valid(index))
        return LB_ERR;
    items_.edit(index).data = data;
    return LB_OKAY;
}

DWORD_PTR CListBox::GetItemData(int index) const {
    settle();
    return items_.valid(index) ? items_.at(index).data : static_cast<DWORD_PTR>(LB_ERR);
}

void* CListBox::GetItemDataPtr(int index) const {
    settle();
    return items_.valid(index) ? reinterpret_cast<void*>(items_.at(index).data) : reinterpret_cast<void*>(-1);
}

int CListBox::GetCurSel() const {
    settle();
    return cur_;
}

int CListBox::SetCurSel(int index) {
    // An explicit index replaces any data choice still waiting.
    wantedData_.reset();
    if (isMultiple())
        return LB_ERR;  // as the classic control: use SetSel
    if (!items_.valid(index)) {
        cur_ = -1;
        // -1 clears the selection and succeeds; any other bad index also clears it but returns
        // LB_ERR.
        return index == -1 ? LB_OKAY : LB_ERR;
    }
    cur_ = index;
    return index;
}

int CListBox::SelectString(int start, LPCTSTR prefix) {
    settle();
    int i = FindString(start, prefix);
    if (i < 0)
        return LB_ERR;
    if (isMultiple())
        SetSel(i, TRUE), cur_ = i;
    else
        cur_ = i;
    return i;
}

int CListBox::GetSel(int index) const {
    settle();
    if (!items_.valid(index))
        return LB_ERR;
    // With one selection, an item is selected only when it is cur_.
    return isMultiple() ? items_.at(index).selected : (index == cur_);
}

int CListBox::SetSel(int index, BOOL select) {
    settle();
    if (!isMultiple())
        return LB_ERR;
    if (index == -1) {
        for (int i = 0; i < items_.count(); ++i)
            items_.edit(i).selected = select != FALSE;
        return LB_OKAY;
    }
    if (!items_.valid(index))
        return LB_ERR;
    items_.edit(index).selected = select != FALSE;
    // The item set last becomes the caret item that GetCurSel returns.
    cur_ = index;
    return LB_OKAY;
}

int CListBox::GetSelCount() const {
    settle();
    if (!isMultiple())
        return LB_ERR;
    int n = 0;
    for (const auto& item : items_.items())
        n += item.selected ? 1 : 0;
    return n;
}

int CListBox::GetSelItems(int max, int* indexes) const {
    settle();
    if (!isMultiple())
        return LB_ERR;
    int n = 0;
    // Writes at most max indexes, in item order, and returns how many were written.
    for (int i = 0; i < items_.count() && n < max; ++i)
        if (items_.at(i).selected)
            indexes[n++] = i;
    return n;
}

int CListBox::SetTopIndex(int index) {
    settle();
    if (!items_.valid(index))
        return LB_ERR;
    top_ = index;
    return LB_OKAY;
}

bool CListBox::userSelect(int index) {
    settle();
    if (!items_.valid(index))
        return false;
    if (isMultiple()) {
        // A click in a multiple-selection list clears every other selected flag.
        for (int i = 0; i < items_.count(); ++i)
            items_.edit(i).selected = i == index;
    }
    cur_ = index;
    SetFocus();
    if (GetStyle() & LBS_NOTIFY)
        notifyParent(LBN_SELCHANGE);
    return true;
}

bool CListBox::userDoubleClick(int index) {
    if (!userSelect(index))
        return false;
    if (GetStyle() & LBS_NOTIFY)
        notifyParent(LBN_DBLCLK);
    return true;
}

void CListBox::takeOver(CWnd& from) {
    if (auto* l = dynamic_cast<CListBox*>(&from)) {
        // Takes the whole state of another list box, including a choice still waiting; a window of
        // another class leaves this one unchanged.
        items_ = l->items_;
        cur_ = l->cur_;
        wantedData_ = l->wantedData_;
        top_ = l->top_;
    }
}
