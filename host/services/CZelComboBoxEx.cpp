/*
 * Adds combo box entries and refuses empty text. When unique is set, it returns the index of an
 * entry with exactly the same text instead of adding another.
 */
#include "platform/services/CZelComboBoxEx.h"

int CZelComboBoxEx::findExact(const CString& text) const {
    for (int i = 0; i < GetCount(); ++i) {
        CString item;
        GetLBText(i, item);
        if (item.str() == text.str())
            return i;
    }
    return CB_ERR;
}

int CZelComboBoxEx::AddString(const CString& text, int unique, int) {
    if (text.IsEmpty())
        return CB_ERR;
    if (unique)
        if (int found = findExact(text); found != CB_ERR)
            return found;
    return CComboBox::AddString(text);
}
