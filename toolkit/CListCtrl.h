#pragma once
// The list view ("SysListView32"), used in report style: columns, items
// with sub-item texts and item data, selected and focused states, single or
// multiple selection. State and item changes notify the parent with
// LVN_ITEMCHANGING/LVN_ITEMCHANGED, as the classic control does.

#include <memory>

#include "toolkit/CWnd.h"

inline constexpr UINT LVIF_TEXT = 0x1;
inline constexpr UINT LVIF_IMAGE = 0x2;
inline constexpr UINT LVIF_PARAM = 0x4;
inline constexpr UINT LVIF_STATE = 0x8;
inline constexpr UINT LVIS_FOCUSED = 0x1;
inline constexpr UINT LVIS_SELECTED = 0x2;
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
inline constexpr int LVNI_ALL = 0x0;
inline constexpr int LVNI_FOCUSED = 0x1;
inline constexpr int LVNI_SELECTED = 0x2;
inline constexpr UINT LVCF_FMT = 0x1;
inline constexpr UINT LVCF_WIDTH = 0x2;
inline constexpr UINT LVCF_TEXT = 0x4;
inline constexpr UINT LVCF_SUBITEM = 0x8;
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;
inline constexpr DWORD LVS_EX_GRIDLINES = 0x1;
inline constexpr DWORD LVS_EX_CHECKBOXES = 0x4;
inline constexpr DWORD LVS_EX_FULLROWSELECT = 0x20;
inline constexpr UINT LVFI_PARAM = 0x1;
inline constexpr UINT LVFI_STRING = 0x2;
inline constexpr UINT LVFI_PARTIAL = 0x8;

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
};

struct LVITEM {
    UINT mask = 0;
    int iItem = 0;
    int iSubItem = 0;
    UINT state = 0;
    UINT stateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};

struct LVFINDINFO {
    UINT flags = 0;
    LPCTSTR psz = nullptr;
    LPARAM lParam = 0;
};

struct NMLISTVIEW {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
};
using LPNMLISTVIEW = NMLISTVIEW*;
using NM_LISTVIEW = NMLISTVIEW;

struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem = -1;
    int iSubItem = 0;
    UINT uNewState = 0;
    UINT uOldState = 0;
    UINT uChanged = 0;
    POINT ptAction;
    LPARAM lParam = 0;
    UINT uKeyFlags = 0;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

/// A position in the selected items (GetFirstSelectedItemPosition).
using POSITION = void*;

class CListCtrl;

/// The column header of a list view.
class CHeaderCtrl {
public:
    explicit CHeaderCtrl(const CListCtrl& list) : list_(list) {}
    int GetItemCount() const;

private:
    const CListCtrl& list_;
};

class CListCtrl : public CWnd {
public:
    struct Column {
        CString text;
        int width = 0;
        int format = LVCFMT_LEFT;
    };
    struct Item {
        std::vector<CString> texts;  ///< column 0 first
        DWORD_PTR data = 0;
        UINT state = 0;
    };

    CListCtrl();

    // Columns.
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int column, const LVCOLUMN* c);
    BOOL DeleteColumn(int column);
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    CHeaderCtrl* GetHeaderCtrl() { return &header_; }
    const std::vector<Column>& columns() const { return columns_; }

    // Items. Insertion and deletion keep the state of the other items.
    int InsertItem(int index, LPCTSTR text);
    int InsertItem(const LVITEM* item);
    int InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM param);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(items_.size()); }
    BOOL SetItemText(int index, int subItem, LPCTSTR text);
    CString GetItemText(int index, int subItem) const;
    int GetItemText(int index, int subItem, LPTSTR buffer, int size) const;
    BOOL SetItem(const LVITEM* item);
    BOOL GetItem(LVITEM* item) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    const std::vector<Item>& items() const { return items_; }

    // States. index -1 sets every item. Single selection (LVS_SINGLESEL)
    // and the one focused item are kept by clearing the others first.
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetItemState(int index, UINT mask) const;
    /// The next item after start (-1: from the top) with all the flags.
    int GetNextItem(int start, int flags) const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    UINT GetSelectedCount() const;
    int GetSelectionMark() const { return mark_; }
    int SetSelectionMark(int index);
    BOOL GetCheck(int index) const;
    BOOL SetCheck(int index, BOOL check = TRUE);

    // Scrolling.
    BOOL EnsureVisible(int index, BOOL partialOK);
    int GetTopIndex() const { return top_; }
    /// Rows that fit: the client height over a 17-pixel row, less the header.
    int GetCountPerPage() const;

    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const { return extended_; }
    /// Sorts by compare(data1, data2, sortData); item data travel with the rows.
    BOOL SortItems(int (*compare)(LPARAM, LPARAM, LPARAM), DWORD_PTR sortData);
    /// LVFI_PARAM finds by item data, LVFI_STRING by column-0 text (LVFI_PARTIAL:
    /// as a prefix), ignoring case; -1 when none.
    int FindItem(const LVFINDINFO* find, int start = -1) const;

    bool isSingleSelection() const { return (GetStyle() & LVS_SINGLESEL) != 0; }

    /// The user clicks item index (-1: empty space): it alone becomes
    /// selected and focused (with add, multiple-selection lists toggle it
    /// instead), then NM_CLICK.
    bool userClick(int index, bool add = false);
    bool userDoubleClick(int index);

protected:
    void takeOver(CWnd& from) override;

private:
    bool valid(int index) const { return index >= 0 && index < GetItemCount(); }
    /// Changes the state bits under mask of one item, with notifications.
    void changeState(int index, UINT state, UINT mask);
    void notifyChanged(int index, UINT changed, UINT oldState, UINT newState);

    std::vector<Column> columns_;
    std::vector<Item> items_;
    CHeaderCtrl header_{*this};
    DWORD extended_ = 0;
    int top_ = 0;
    int mark_ = -1;
};
