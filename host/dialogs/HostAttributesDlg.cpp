/*
 * Turns an element's attributes into editable text and back, one name or name=value per line, and
 * runs the dialog that shows that text. OnInitDialog fills the list with formatAttributeLines.
 * OnOK reads it back with parseAttributeLines and, only when every line is accepted, passes the
 * whole list to SetAllAttrNamesValues and closes. A rejected line keeps the dialog open, with a
 * message naming the line and the focus on the list.
 */
#include "host/dialogs/HostAttributesDlg.h"

#include <cwctype>

#include "platform/dom/Element.h"
#include "resources/ids/hostdialogs.h"
#include "toolkit/MessageBox.h"

namespace host {
namespace {

/// A name that cannot end the tag or the attribute early: letters, digits
/// and - _ : . only.
bool isPlainName(const std::wstring& name) {
    if (name.empty())
        return false;
    for (wchar_t c : name)
        if (!(std::iswalnum(c) || c == L'-' || c == L'_' || c == L':' || c == L'.'))
            return false;
    return true;
}

std::wstring trimmed(const std::wstring& s) {
    // Trims spaces, tabs and CR only. Lines are split on LF, so this is what removes the CR that
    // CR LF text leaves.
    size_t first = s.find_first_not_of(L" \t\r");
    if (first == std::wstring::npos)
        return std::wstring();
    size_t last = s.find_last_not_of(L" \t\r");
    return s.substr(first, last - first + 1);
}

std::wstring unquoted(const std::wstring& value) {
    // Drops one matching pair only: 'x' gives x, while a value opened with one kind of quote and
    // closed with the other, or a lone quote, stays as typed.
    if (value.size() >= 2 && (value.front() == L'"' || value.front() == L'\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

bool parseAttributeLines(const CString& text, std::vector<Zelopp::eDom::AttrNameValue>& out, int* badLine) {
    out.clear();
    const std::wstring& all = text.str();
    int number = 0;
    size_t start = 0;
    // The <= makes sure the text after the last LF is read even when it is empty; an empty text
    // yields one blank line and an empty list.
    while (start <= all.size()) {
        size_t end = all.find(L'\n', start);
        if (end == std::wstring::npos)
            end = all.size();
        std::wstring line = trimmed(all.substr(start, end - start));
        // number counts every line, blank ones included, so the reported line matches what the
        // user sees.
        ++number;
        start = end + 1;
        if (line.empty())
            continue;
        size_t eq = line.find(L'=');
        Zelopp::eDom::AttrNameValue pair;
        // Without '=', substr(0, npos) takes the whole line as the name and hasValue stays false.
        pair.name = trimmed(line.substr(0, eq));
        pair.hasValue = eq != std::wstring::npos;
        if (pair.hasValue)
            pair.value = unquoted(trimmed(line.substr(eq + 1)));
        // The first bad name stops the read; out keeps the pairs read before it.
        if (!isPlainName(pair.name)) {
            if (badLine)
                *badLine = number;
            return false;
        }
        out.push_back(std::move(pair));
    }
    return true;
}

CString formatAttributeLines(const Element* el) {
    CString text;
    for (const auto& pair : Zelopp::eDom::GetAllAttrNamesValues(el)) {
        if (!text.IsEmpty())
            text += L"\r\n";
        text += CString(pair.name);
        // Always quoted, so that a value that begins and ends with a quote
        // of its own comes back as it was.
        if (pair.hasValue)
            text += L"=\"" + CString(pair.value) + L"\"";
    }
    return text;
}

HostAttributesDlg::HostAttributesDlg(Element* el, CWnd* parent, UINT caption)
    : CDialog(IDD_HOST_ATTRIBUTES, parent), element_(el), caption_(caption) {}

BOOL HostAttributesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (caption_) {
        CString caption;
        if (caption.LoadString(caption_))
            SetWindowText(caption);
    }
    // A null element shows an empty tag label.
    SetDlgItemText(IDC_HOST_ATTR_TAG, element_ ? (L"<" + CString(element_->getTagName()) + L">").GetString() : L"");
    SetDlgItemText(IDC_HOST_ATTR_LIST, formatAttributeLines(element_));
    return TRUE;
}

void HostAttributesDlg::OnOK() {
    CString text;
    GetDlgItemText(IDC_HOST_ATTR_LIST, text);
    std::vector<Zelopp::eDom::AttrNameValue> list;
    int bad = 0;
    if (!parseAttributeLines(text, list, &bad)) {
        CString message;
        message.Format(IDS_HOST_ATTR_BAD_LINE, bad);
        zel::afxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* edit = GetDlgItem(IDC_HOST_ATTR_LIST))
            GotoDlgCtrl(edit);
        return;
    }
    // With no element the dialog still ends with IDOK, but changed_ stays false.
    if (element_)
        changed_ = Zelopp::eDom::SetAllAttrNamesValues(list, element_);
    EndDialog(IDOK);
}

}  // namespace host
