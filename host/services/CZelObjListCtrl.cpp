/*
 * Helpers for a report-style list control whose rows hold one text per column and an item data
 * value. initListCtrl builds the columns from resource string ids. Rows can then be added,
 * replaced, deleted by selection or moved. Each step checks row indexes against GetItemCount and
 * the column count first, so a row out of range is refused or appended rather than passed on.
 */
#include "platform/services/CZelObjListCtrl.h"

#include <algorithm>

#include "resources/Resources.h"

BOOL CZelObjListCtrl::initListCtrl(const UINT* headerIds, const int* widths, int count, int shownCount) {
    if (!headerIds || !widths || count <= 0)
        return FALSE;
    // Earlier columns are dropped, so a second call rebuilds the header instead of adding to it.
    while (!columns().empty())
        DeleteColumn(0);
    BOOL complete = TRUE;
    for (int i = 0; i < count; ++i) {
        const wchar_t* text = zel::res::stringText(static_cast<int>(headerIds[i]));
        // A missing string still gets its column, with an empty header, but the result becomes
        // FALSE.
        if (!text)
            complete = FALSE;
        InsertColumn(i, text ? text : L"", LVCFMT_LEFT, widths[i]);
    }
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    return complete;
}

int CZelObjListCtrl::addItem(const CString& col0, const CString& col1, int position) {
    // A negative or past-the-end position appends: position -1 in a 5-row list inserts at 5.
    if (position < 0 || position > GetItemCount())
        position = GetItemCount();
    int row = InsertItem(LVIF_TEXT | LVIF_PARAM, position, col0, 0, 0, 0, 0);
    if (row < 0)
        return -1;
    // col1 is dropped when the list has a single column.
    if (columns().size() > 1)
        SetItemText(row, 1, col1);
    return row;
}

BOOL CZelObjListCtrl::replaceItem(int row, const CString& col0, const CString& col1) {
    return replaceItem(row, std::vector<CString>{col0, col1});
}

BOOL CZelObjListCtrl::replaceItem(int row, const std::vector<CString>& texts) {
    if (row < 0 || row >= GetItemCount())
        return FALSE;
    // At least one column is written, and texts beyond the column count are ignored.
    int columnCount = std::max<int>(1, static_cast<int>(columns().size()));
    for (int c = 0; c < static_cast<int>(texts.size()) && c < columnCount; ++c)
        SetItemText(row, c, texts[c]);
    return TRUE;
}

int CZelObjListCtrl::getFocusedItem() const { return GetNextItem(-1, LVNI_FOCUSED); }

int CZelObjListCtrl::deleteSelectedItem() {
    std::vector<int> deleted;
    return deleteSelectedItem(deleted);
}

int CZelObjListCtrl::deleteSelectedItem(std::vector<int>& deleted) {
    deleted.clear();
    // GetNextItem gives the selected rows in ascending order, so deleted is sorted top to bottom,
    // and that is what the caller gets back.
    for (int i = GetNextItem(-1, LVNI_SELECTED); i >= 0; i = GetNextItem(i, LVNI_SELECTED))
        deleted.push_back(i);
    // From the bottom, so the indexes still to go stay valid.
    for (auto it = deleted.rbegin(); it != deleted.rend(); ++it)
        DeleteItem(*it);
    return static_cast<int>(deleted.size());
}

int CZelObjListCtrl::moveItemPos(int row, int delta, int) {
    int count = GetItemCount();
    if (row < 0 || row >= count || delta == 0)
        return 0;
    // A positive delta moves the row up. Row 3 with delta 1 goes to 2. Row 0 with delta 5 clamps
    // to 0, which equals row, so the call returns 0.
    int to = std::clamp(row - delta, 0, count - 1);
    if (to == row)
        return 0;
    int columnCount = std::max<int>(1, static_cast<int>(columns().size()));
    std::vector<CString> texts;
    for (int c = 0; c < columnCount; ++c)
        texts.push_back(GetItemText(row, c));
    // The texts, the item data and the selected/focused state are copied before DeleteItem,
    // because the row is rebuilt at to rather than moved in place.
    DWORD_PTR data = GetItemData(row);
    UINT state = GetItemState(row, LVIS_SELECTED | LVIS_FOCUSED);
    DeleteItem(row);
    int at = InsertItem(LVIF_TEXT | LVIF_PARAM, to, texts[0], 0, 0, 0, static_cast<LPARAM>(data));
    if (at < 0)
        return 0;
    for (int c = 1; c < columnCount; ++c)
        SetItemText(at, c, texts[c]);
    // The state comes last so that whoever watches the selection sees the
    // row complete.
    if (state)
        SetItemState(at, state, LVIS_SELECTED | LVIS_FOCUSED);
    EnsureVisible(at, FALSE);
    return 1;
}
