/*
 * Models a combo box over an item list, a selected index cur_ and a separate edit text. A list
 * whose items are still pending is not made just to place a selection: selectMatching parks the
 * request in wanted_, and settle applies it the first time any reader needs items or the index.
 * That is why cur_ and wanted_ are mutable and why each const getter calls settle first. Item
 * edits keep cur_ pointing at the same item. userSelect and userType play user input and send the
 * notifications in the real control's order.
 */
#include "toolkit/CComboBox.h"

#include <cwchar>

CComboBox::CComboBox() : CWnd(L"combobox") {}

// The request is moved out and cleared before matching runs, so it is applied only once.
void CComboBox::settle() const {
    if (!wanted_)
        return;
    Wanted wanted = std::move(*wanted_);
    wanted_.reset();
    // Only the index: an editable combo shows the text it was given, a
    // list shows its selected item.
    cur_ = matching(wanted.text, wanted.exactOnly);
}

// An exact case-blind match wins over a prefix match. With items "abc" and "ab", the text "ab"
// selects index 1, not 0. Empty text never tries the prefix search, so it selects nothing.
int CComboBox::matching(const CString& text, bool exactOnly) const {
    int i = items_.find(-1, text, true);
    if (i < 0 && !exactOnly && !text.IsEmpty())
        i = items_.find(-1, text, false);
    return i;
}

void CComboBox::selectMatching(const CString& text, bool exactOnly) {
    // While the items are pending the request only waits, and the selection reads -1 until it
    // settles.
    if (items_.isPending()) {
        wanted_ = Wanted{text, exactOnly};
        cur_ = -1;
    } else {
        // SetCurSel also sets the edit text, but an editable combo's edit text is replaced just
        // below by the text given.
        SetCurSel(matching(text, exactOnly));
    }
    if (isEditable())
        edit_ = text;
}

// Reads only the waiting request, never items_, so a pending list stays unmade.
bool CComboBox::waitingChoice(CString& text, bool& exactOnly) const {
    if (!wanted_)
        return false;
    text = wanted_->text;
    exactOnly = wanted_->exactOnly;
    return true;
}

int CComboBox::AddString(LPCTSTR text) {
    // Settling first resolves a waiting choice against the old indices, before the new item can
    // shift them.
    settle();
    int at = items_.add(text, isSorted());
    // An item added at or above the selection pushes it down one. With cur_ 2 and a new item at 1,
    // cur_ becomes 3.
    if (cur_ >= at)
        ++cur_;
    return at;
}

int CComboBox::InsertString(int index, LPCTSTR text) {
    settle();
    int at = items_.insert(index, text);
    // When the insert is refused the selection is not touched.
    if (at < 0)
        return CB_ERR;
    if (cur_ >= at)
        ++cur_;
    return at;
}

int CComboBox::DeleteString(UINT index) {
    settle();
    int i = static_cast<int>(index);
    if (!items_.remove(i))
        return CB_ERR;
    // Deleting the selected item clears the selection, but the edit text stays as it was.
    if (cur_ == i)
        cur_ = -1;
    else if (cur_ > i)
        --cur_;
    return items_.count();
}

void CComboBox::ResetContent() {
    // The waiting request is dropped too, so it cannot land on items added later.
    wanted_.reset();
    items_.clear();
    cur_ = -1;
    edit_.Empty();
}

void CComboBox::addItems(const zel::ItemList& list) {
    // The shortcuts apply only to an empty combo that is not itself pending; any other case adds
    // the items one by one below.
    if (!items_.isPending() && items_.count() == 0) {
        cur_ = -1;
        if (!isSorted()) {
            // The unsorted shortcut shares the given list as it is.
            items_ = list;  // a pending list stays pending here
            return;
        }
        if (list.isPending()) {
            // A sorted combo given a pending list takes a new pending list whose maker sorts a
            // copy of the given list. Nothing is sorted until the items are read.
            items_ = zel::ItemList::pending([list] {
                zel::ItemList sorted;
                for (const auto& item : list.items())
                    sorted.add(item.text, true);
                return sorted;
            });
            return;
        }
    }
    // The per-item path goes through AddString, so it sorts and shifts cur_ the same way single
    // adds do.
    settle();
    for (const auto& item : list.items())
        AddString(item.text);
}

int CComboBox::GetLBText(int index, CString& text) const {
    settle();
    // A bad index empties text and returns CB_ERR; otherwise the text's length is returned.
    if (!items_.valid(index)) {
        text.Empty();
        return CB_ERR;
    }
    text = items_.at(index).text;
    return text.GetLength();
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const {
    settle();
    if (!items_.valid(index) || !buffer)
        return CB_ERR;
    const CString& t = items_.at(index).text;
    // The terminator is copied as well, so buffer must hold GetLBTextLen(index) + 1 characters.
    std::wmemcpy(buffer, t.GetString(), t.GetLength() + 1);
    return t.GetLength();
}

int CComboBox::GetLBTextLen(int index) const {
    settle();
    return items_.valid(index) ? items_.at(index).text.GetLength() : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    settle();
    if (!items_.valid(index))
        return CB_ERR;
    items_.edit(index).data = data;
    return CB_OKAY;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    settle();
    return items_.valid(index) ? items_.at(index).data : static_cast<DWORD_PTR>(CB_ERR);
}

void* CComboBox::GetItemDataPtr(int index) const {
    settle();
    return items_.valid(index) ? reinterpret_cast<void*>(items_.at(index).data) : reinterpret_cast<void*>(-1);
}

int CComboBox::SetCurSel(int index) {
    // An explicit selection overrides any choice still waiting for a pending list.
    wanted_.reset();
    // -1 and out-of-range indices both clear the selection and the edit text; both return CB_ERR.
    if (!items_.valid(index)) {
        cur_ = -1;
        edit_.Empty();
        return CB_ERR;
    }
    cur_ = index;
    edit_ = items_.at(index).text;
    return index;
}

int CComboBox::SelectString(int start, LPCTSTR prefix) {
    int i = FindString(start, prefix);
    if (i < 0)
        return CB_ERR;
    return SetCurSel(i);
}

// An editable combo takes the text as edit text and leaves the selection alone.
void CComboBox::SetWindowText(LPCTSTR text) {
    if (isEditable()) {
        edit_ = text;
        return;
    }
    // A list shows only its items: the text selects the item it names.
    int i = FindStringExact(-1, text);
    // A list with no item of exactly this text keeps its current selection.
    if (i >= 0)
        SetCurSel(i);
}

void CComboBox::GetWindowText(CString& text) const {
    if (isEditable()) {
        text = edit_;
        return;
    }
    // The editable branch above needs no settle, because the edit text does not depend on the
    // items.
    settle();
    text = items_.valid(cur_) ? items_.at(cur_).text : CString();
}

BOOL CComboBox::LimitText(int count) {
    if (!isEditable())
        return FALSE;
    // Zero or a negative count means no limit, the same value a new combo starts with.
    limit_ = count <= 0 ? 0x7FFFFFFE : static_cast<UINT>(count);
    return TRUE;
}

DWORD CComboBox::GetEditSel() const {
    // The start is packed in the low word and the end in the high word: start 2, end 5 give
    // 0x00050002.
    return static_cast<DWORD>(editSelStart_) | (static_cast<DWORD>(editSelEnd_) << 16);
}

BOOL CComboBox::SetEditSel(int start, int end) {
    if (!isEditable())
        return CB_ERR;
    editSelStart_ = start;
    editSelEnd_ = end;
    return TRUE;
}

int CComboBox::SetDroppedWidth(UINT width) {
    droppedWidth_ = static_cast<int>(width);
    return droppedWidth_;
}

// A bad index sends nothing. dropped_ is true while the CBN_DROPDOWN and CBN_SELCHANGE handlers
// run. CBN_SELCHANGE is skipped when the item was already selected, but CBN_CLOSEUP and
// CBN_SELENDOK are always sent.
bool CComboBox::userSelect(int index) {
    settle();
    if (!items_.valid(index))
        return false;
    dropped_ = true;
    notifyParent(CBN_DROPDOWN);
    bool changed = cur_ != index;
    SetCurSel(index);
    if (changed)
        notifyParent(CBN_SELCHANGE);
    dropped_ = false;
    notifyParent(CBN_CLOSEUP);
    notifyParent(CBN_SELENDOK);
    return true;
}

bool CComboBox::userType(const CString& text) {
    if (!isEditable())
        return false;
    CString t = text;
    // The text is cut to the limit before the case styles apply: with limit 3, "abcdef" becomes
    // "abc".
    if (static_cast<UINT>(t.GetLength()) > limit_)
        t = t.Left(static_cast<int>(limit_));
    if (GetStyle() & CBS_UPPERCASE)
        t.MakeUpper();
    // If both case styles are set, lower case wins because it is applied last.
    if (GetStyle() & CBS_LOWERCASE)
        t.MakeLower();
    edit_ = t;
    // Typing drops the selection and any choice waiting for a pending list.
    cur_ = -1;
    wanted_.reset();
    notifyParent(CBN_EDITUPDATE);
    notifyParent(CBN_EDITCHANGE);
    return true;
}

// The drop-down state and the edit selection are not copied.
void CComboBox::takeOver(CWnd& from) {
    if (auto* c = dynamic_cast<CComboBox*>(&from)) {
        items_ = c->items_;
        cur_ = c->cur_;
        wanted_ = c->wanted_;
        edit_ = c->edit_;
        limit_ = c->limit_;
        droppedWidth_ = c->droppedWidth_;
    }
}
