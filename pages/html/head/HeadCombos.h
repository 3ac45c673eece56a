#pragma once
// The three choices of the general page: DOCTYPE declarations (of HTML or
// XHTML), languages and the encodings the page can be saved in.

#include "toolkit/CComboBox.h"

class CZelCoreAdapterIF;

/// DOCTYPE declarations, written as they go into the page.
class CZelDocTypeComboBox : public CComboBox {
public:
    /// Fills the list for HTML or XHTML and shows current (added when the
    /// list lacks it).
    void load(bool xhtml, const CString& current, bool select);
};

/// Language codes (lang, xml:lang); the user may type any other.
class CZelLangComboBox : public CComboBox {
public:
    void load();
    /// The value for the HTML lang (html) or the XML xml:lang: the code typed
    /// or chosen, the same for both.
    CString getValue(bool html) const;
    void setValue(const CString& value, bool html);
};

/// The encodings the page can be saved in, by code 1 to 5.
class CZelEncodeComboBox : public CComboBox {
public:
    /// The code of the encoding the adapter saves the page in; 0 when it is
    /// none of the five (or there is no adapter).
    static int getOutCode(CZelCoreAdapterIF* adapter);
    /// The encoding name of code 1 to 5; empty for others.
    static const wchar_t* nameOf(int code);
    /// Fills the list and selects code.
    void load(bool flag1, bool flag2, bool flag3, int code);
    /// The selected code; 0 when none.
    int getCode() const;
};
