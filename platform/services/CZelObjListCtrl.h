#pragma once
// CZelObjListCtrl: the host's report list control (a list view with string
// columns and one item-data word per row). Pages subclass a template's list
// view with it; the list models and list editors fill, read and reorder it.

#include <vector>

#include "toolkit/CListCtrl.h"

class CZelObjListCtrl : public CListCtrl {
public:
    /// Creates count columns titled by the string resources headerIds, with
    /// the widths as given, and full-row selection. shownCount is how many of
    /// them the host shows (all of them here). False when a header is missing.
    BOOL initListCtrl(const UINT* headerIds, const int* widths, int count, int shownCount);

    /// Inserts a row at position (-1 or past the end: appended) with the
    /// texts of its first two columns and item data 0; its index, -1 on failure.
    int addItem(const CString& col0, const CString& col1, int position = -1);
    /// Replaces the texts of row's first two columns (or of as many columns
    /// as texts holds); the row keeps its item data and state.
    BOOL replaceItem(int row, const CString& col0, const CString& col1);
    BOOL replaceItem(int row, const std::vector<CString>& texts);

    /// The row that has the focus, or -1.
    int getFocusedItem() const;
    /// Deletes every selected row; returns how many went. deleted receives
    /// their indexes as they were, in ascending order.
    int deleteSelectedItem();
    int deleteSelectedItem(std::vector<int>& deleted);

    /// Moves row by delta places: a positive delta (the spin's up arrow)
    /// towards the top, a negative one towards the bottom. The row keeps its
    /// texts, item data, selection and focus. 1 when it moved, 0 when it
    /// cannot (no such row, already at that end). reserved is -1.
    int moveItemPos(int row, int delta, int reserved = -1);
};
