#pragma once
// The combo box ("combobox"): a drop-down list (CBS_DROPDOWNLIST), or a list
// with an edit field (CBS_DROPDOWN, CBS_SIMPLE). Items carry item data. The
// window text is the edit text, or the selected item's text for a list.

#include <optional>

#include "toolkit/CWnd.h"
#include "toolkit/ItemList.h"

class CComboBox : public CWnd {
public:
    CComboBox();

    // Items.
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    /// Returns the remaining count, or CB_ERR.
    int DeleteString(UINT index);
    void ResetContent();
    /// Adds every item of list in order. An empty, unsorted combo takes the
    /// list's items as they are, shared with the list until either changes:
    /// no work per item however long the list. An empty combo given a
    /// pending list stays pending (sorted when the items are made).
    void addItems(const zel::ItemList& list);
    int GetCount() const {
        settle();
        return items_.count();
    }
    int GetLBText(int index, CString& text) const;
    int GetLBText(int index, LPTSTR buffer) const;
    int GetLBTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    void* GetItemDataPtr(int index) const;

    // Selection and searching (case-blind; start -1 searches from the top).
    int GetCurSel() const {
        settle();
        return cur_;
    }
    /// Selects index and shows its text; -1 or a bad index clears both
    /// (a bad index answers CB_ERR).
    int SetCurSel(int index);
    int FindString(int start, LPCTSTR prefix) const {
        settle();
        return items_.find(start, prefix, false);
    }
    int FindStringExact(int start, LPCTSTR text) const {
        settle();
        return items_.find(start, text, true);
    }
    /// Selects the first item that starts with prefix; CB_ERR (selection
    /// unchanged) when none does.
    int SelectString(int start, LPCTSTR prefix);
    /// Selects the item whose text is text, else (unless exactOnly) the
    /// first that starts with it; none when text is empty or nothing
    /// matches. An editable combo shows text itself. While the items are
    /// still to be made (a pending list) the choice waits for them: the
    /// list is not made for it.
    void selectMatching(const CString& text, bool exactOnly);
    /// The choice still waiting for a pending list, if one is: what was
    /// given to selectMatching. Reads no items.
    bool waitingChoice(CString& text, bool& exactOnly) const;

    // The edit part and the list part.
    void SetWindowText(LPCTSTR text) override;
    void GetWindowText(CString& text) const override;
    BOOL LimitText(int count);
    UINT limitText() const { return limit_; }
    DWORD GetEditSel() const;
    BOOL SetEditSel(int start, int end);
    int SetDroppedWidth(UINT width);
    int GetDroppedWidth() const { return droppedWidth_; }
    void ShowDropDown(BOOL show = TRUE) { dropped_ = show != FALSE; }
    BOOL GetDroppedState() const { return dropped_; }

    bool isEditable() const { return (GetStyle() & 0x3) != CBS_DROPDOWNLIST; }
    bool isSorted() const { return (GetStyle() & CBS_SORT) != 0; }
    const zel::ItemList& items() const { return items_; }

    /// The user opens the list and picks index: CBN_DROPDOWN, the selection
    /// and text change, CBN_SELCHANGE, CBN_CLOSEUP, CBN_SELENDOK.
    bool userSelect(int index);
    /// The user types into the edit part (editable combos only): the
    /// selection goes, CBN_EDITUPDATE and CBN_EDITCHANGE are sent.
    bool userType(const CString& text);

protected:
    void takeOver(CWnd& from) override;

private:
    struct Wanted {
        CString text;
        bool exactOnly = false;
    };
    /// Makes a selection that waits for a pending list.
    void settle() const;
    int matching(const CString& text, bool exactOnly) const;

    zel::ItemList items_;
    mutable int cur_ = -1;
    mutable std::optional<Wanted> wanted_;
    CString edit_;
    UINT limit_ = 0x7FFFFFFE;
    int droppedWidth_ = 0;
    bool dropped_ = false;
    int editSelStart_ = 0, editSelEnd_ = 0;
};
