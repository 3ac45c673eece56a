#pragma once
// CZelComboBoxEx: the host's combo box for lists of values gathered from the
// page (addresses, labels, names): it adds a value once.

#include "toolkit/CComboBox.h"

class CZelComboBoxEx : public CComboBox {
public:
    using CComboBox::AddString;
    /// Adds text at the end. With unique, a text already in the list (same
    /// characters, same case) is not added again and its index is returned;
    /// an empty text is never added (CB_ERR). reserved is 1.
    int AddString(const CString& text, int unique, int reserved);
    /// The index of the item whose text equals text exactly (case
    /// included), or CB_ERR.
    int findExact(const CString& text) const;
};
