#pragma once
// The list box ("listbox"): items with item data, one selection or several
// (LBS_MULTIPLESEL, LBS_EXTENDEDSEL), and a double-click notification.

#include <optional>

#include "toolkit/CWnd.h"
#include "toolkit/ItemList.h"

class CListBox : public CWnd {
public:
    CListBox();

    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    /// An empty list box takes list as it is (a pending list stays
    /// pending, sorted when made if the style sorts); otherwise its items
    /// are added one by one.
    void addItems(const zel::ItemList& list);
    int GetCount() const {
        settle();
        return items_.count();
    }
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    void* GetItemDataPtr(int index) const;

    /// One selection: the selected item; several: the item with the caret.
    int GetCurSel() const;
    int SetCurSel(int index);
    int FindString(int start, LPCTSTR prefix) const {
        settle();
        return items_.find(start, prefix, false);
    }
    int FindStringExact(int start, LPCTSTR text) const {
        settle();
        return items_.find(start, text, true);
    }
    int SelectString(int start, LPCTSTR prefix);
    /// One selection: selects the first item whose data is data (none if
    /// no item has it). While the items are still to be made the choice
    /// waits for them: the list is not made for it.
    void selectData(DWORD_PTR data);
    /// The item data a selection still waits for on a pending list, if
    /// one does. Reads no items.
    bool waitingData(DWORD_PTR& data) const {
        if (wantedData_)
            data = *wantedData_;
        return wantedData_.has_value();
    }
    // Several selections.
    int GetSel(int index) const;
    /// index -1 selects or clears every item.
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int max, int* indexes) const;
    int GetTopIndex() const { return top_; }
    int SetTopIndex(int index);

    bool isMultiple() const { return (GetStyle() & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0; }
    const zel::ItemList& items() const { return items_; }

    /// The user clicks item index: it becomes the (only) selection, then
    /// LBN_SELCHANGE when the style asks for notifications.
    bool userSelect(int index);
    /// The user double-clicks item index: it is selected, then LBN_DBLCLK.
    bool userDoubleClick(int index);

protected:
    void takeOver(CWnd& from) override;

private:
    /// Makes a selection that waits for a pending list.
    void settle() const;

    zel::ItemList items_;
    mutable int cur_ = -1;
    mutable std::optional<DWORD_PTR> wantedData_;
    int top_ = 0;
};
