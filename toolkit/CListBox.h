#pragma once
// The list box ("listbox"): items with item data, one selection or several
// (LBS_MULTIPLESEL, LBS_EXTENDEDSEL), and a double-click notification.

#include "toolkit/CWnd.h"
#include "toolkit/ItemList.h"

class CListBox : public CWnd {
public:
    CListBox();

    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int GetCount() const { return items_.count(); }
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetItemDataPtr(int index, void* data) { return SetItemData(index, reinterpret_cast<DWORD_PTR>(data)); }
    void* GetItemDataPtr(int index) const;

    /// One selection: the selected item; several: the item with the caret.
    int GetCurSel() const;
    int SetCurSel(int index);
    int FindString(int start, LPCTSTR prefix) const { return items_.find(start, prefix, false); }
    int FindStringExact(int start, LPCTSTR text) const { return items_.find(start, text, true); }
    int SelectString(int start, LPCTSTR prefix);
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
    zel::ItemList items_;
    int cur_ = -1;
    int top_ = 0;
};
