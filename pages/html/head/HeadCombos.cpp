/*
 * Fills the general page's combo boxes from fixed tables: DOCTYPE declarations for HTML or XHTML,
 * language codes and five encodings. An encoding is addressed by a code equal to its table index
 * plus one, and 0 means none. getOutCode maps the adapter's output encoding name to that code,
 * ignoring case, so the page can preselect it.
 */
#include "pages/html/head/HeadCombos.h"

#include "platform/adapter/CZelAdapterDocIF.h"

namespace {
// clang-format off
constexpr const wchar_t* kHtmlDocTypes[] = {
    L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\">",
    L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">",
    L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Frameset//EN\" \"http://www.w3.org/TR/html4/frameset.dtd\">",
    L"<!DOCTYPE html>",
};
constexpr const wchar_t* kXhtmlDocTypes[] = {
    L"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">",
    L"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">",
    L"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">",
    L"<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\">",
};
constexpr const wchar_t* kLanguages[] = {L"ja", L"en", L"en-US", L"zh-CN", L"zh-TW", L"ko", L"fr", L"de", L"es"};
// Codes 1 to 5, in the list's order.
constexpr const wchar_t* kEncodings[] = {L"Shift_JIS", L"EUC-JP", L"ISO-2022-JP", L"UTF-8", L"ISO-8859-1"};
// clang-format on
}  // namespace

void CZelDocTypeComboBox::load(bool xhtml, const CString& current, bool select) {
    ResetContent();
    if (xhtml)
        for (const wchar_t* d : kXhtmlDocTypes)
            AddString(d);
    else
        for (const wchar_t* d : kHtmlDocTypes)
            AddString(d);
    // A declaration missing from the table is appended, so the user's own DOCTYPE survives a
    // reload, for example when switching between HTML and XHTML.
    if (!current.IsEmpty() && FindStringExact(-1, current) < 0)
        AddString(current);
    if (!select)
        return;
    // SetWindowText runs after SetCurSel so the edit text equals current even when no row matches
    // it.
    SetCurSel(current.IsEmpty() ? -1 : FindStringExact(-1, current));
    SetWindowText(current);
}

void CZelLangComboBox::load() {
    ResetContent();
    for (const wchar_t* code : kLanguages)
        AddString(code);
}

CString CZelLangComboBox::getValue(bool) const {
    CString text;
    GetWindowText(text);
    text.Trim();
    return text;
}

void CZelLangComboBox::setValue(const CString& value, bool) {
    // An empty value clears the selection. An unknown code is still shown as typed text.
    int at = value.IsEmpty() ? -1 : FindStringExact(-1, value);
    SetCurSel(at);
    SetWindowText(value);
}

const wchar_t* CZelEncodeComboBox::nameOf(int code) {
    // Codes outside 1 to 5 give an empty name. For example, code 4 gives "UTF-8" and code 6 gives
    // "".
    return code >= 1 && code <= static_cast<int>(std::size(kEncodings)) ? kEncodings[code - 1] : L"";
}

int CZelEncodeComboBox::getOutCode(CZelCoreAdapterIF* adapter) {
    CZelAdapterDocIF* doc = getAdapterDoc(adapter);
    if (!doc)
        return 0;
    std::wstring name = doc->getOutputEncoding();
    // The first case-insensitive match decides. An unknown name gives 0, as does a missing
    // document.
    for (size_t i = 0; i < std::size(kEncodings); ++i)
        if (zel::equalsNoCase(name, kEncodings[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

void CZelEncodeComboBox::load(bool, bool, bool, int code) {
    ResetContent();
    for (const wchar_t* name : kEncodings)
        AddString(name);
    // The three flags are ignored. A code from 1 to the row count selects row code-1; any other
    // code leaves no selection.
    SetCurSel(code >= 1 && code <= GetCount() ? code - 1 : -1);
}

int CZelEncodeComboBox::getCode() const {
    int at = GetCurSel();
    // The row index plus one. No selection (-1) maps to 0, matching getOutCode's "none".
    return at < 0 ? 0 : at + 1;
}
