/*
 * Shows declarations in a two-column property and value list view. Init rebuilds the columns with
 * resource headings, falling back to English text. UpdateList then writes one row per declaration
 * and appends " !important" to flagged values.
 */
#include "platform/services/CPropertyValueList.h"

#include "resources/ids/text.h"

void CPropertyValueList::Init() {
    DeleteAllItems();
    // Deletes column 0 until the call fails, so Init can run again on a list that already has
    // columns.
    while (DeleteColumn(0)) {
    }
    CString property, value;
    if (!property.LoadString(IDS_STYLE_COL_PROPERTY))
        property = L"Property";
    if (!value.LoadString(IDS_STYLE_COL_VALUE))
        value = L"Value";
    InsertColumn(0, property, LVCFMT_LEFT, 120);
    InsertColumn(1, value, LVCFMT_LEFT, 240);
}

void CPropertyValueList::UpdateList(const std::vector<CssDeclaration>& declarations) {
    DeleteAllItems();
    int row = 0;
    for (const CssDeclaration& d : declarations) {
        InsertItem(row, d.property.c_str());
        CString value(d.value);
        if (d.important)
            value += L" !important";
        SetItemText(row, 1, value);
        // Each row's item data holds the declaration's origin, so a caller can tell later where
        // the row came from.
        SetItemData(row, static_cast<DWORD_PTR>(d.origin));
        ++row;
    }
}
