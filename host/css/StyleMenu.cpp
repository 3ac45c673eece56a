// The host's style menu: the element's STYLE attribute edited as a list of
// declarations, one per line.

#include <cwctype>

#include "host/css/StyleSheet.h"
#include "platform/adapter/CDolDomUtilBase.h"
#include "platform/dom/Element.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "platform/services/CCSSDataManager.h"
#include "resources/ids/text.h"
#include "toolkit/CDialog.h"

namespace {

// Lists the element's declarations one per line. On OK it rebuilds them into style_ as STYLE text,
// which showPopupMenu then reads.
class StyleMenuDlg : public CDialog {
public:
    StyleMenuDlg(Element* el, CWnd* parent) : CDialog(IDD_HOST_STYLE_MENU, parent), element_(el) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CString lines;
        // Parsing lower-cases property names and trims values, so the lines shown are a normalized
        // form of the attribute.
        for (const host::css::Declaration& d : host::css::parseDeclarations(element_->getAttribute(L"style"))) {
            if (!lines.IsEmpty())
                lines += L"\r\n";
            lines += CString(d.property + L": " + d.value + (d.important ? L" !important" : L""));
        }
        SetDlgItemText(IDC_HOST_STYLE_TEXT, lines);
        return TRUE;
    }

    void OnOK() override {
        CString text;
        GetDlgItemText(IDC_HOST_STYLE_TEXT, text);
        style_.Empty();
        // Each line (or ';'-separated part) that reads as a declaration is
        // kept; the rest cannot be written into the attribute.
        text.Replace(L"\r\n", L";");
        // Runs after the CRLF pass so lone line feeds also end a declaration.
        text.Replace(L'\n', L';');
        for (const host::css::Declaration& d : host::css::parseDeclarations(text.str())) {
            if (!style_.IsEmpty())
                style_ += L" ";
            // Each part is written as "prop: value;", with parts joined by a space, for example
            // "color: red; margin: 0 !important;".
            style_ += CString(d.property + L": " + d.value + (d.important ? L" !important" : L"") + L";");
        }
        EndDialog(IDOK);
    }

    const CString& style() const { return style_; }

private:
    Element* element_;
    CString style_;
};

/// Whether two STYLE texts say the same.
bool sameDeclarations(const std::wstring& a, const std::wstring& b) {
    // Both texts are parsed, so spacing and property-name case don't matter. The order of the
    // declarations does matter, because they are compared by position.
    auto x = host::css::parseDeclarations(a), y = host::css::parseDeclarations(b);
    if (x.size() != y.size())
        return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i].property != y[i].property || x[i].value != y[i].value || x[i].important != y[i].important)
            return false;
    return true;
}

}  // namespace

// Returns 1 only when the dialog was accepted and the attribute's declarations changed. A null
// element, a cancel or identical declarations return 0 and leave the element untouched.
int CDolDomUtilBase::showPopupMenu(int, int, Element* el, CCSSDataManager* css, CZelCoreAdapterIF*, bool, int, int,
                                   bool, CWnd* parent) {
    if (!el)
        return 0;
    StyleMenuDlg dlg(el, parent);
    if (dlg.DoModal() != IDOK)
        return 0;
    std::wstring before = el->getAttribute(L"style");
    if (sameDeclarations(before, dlg.style().str()))
        return 0;
    DomUtBaseCore::setOrRemoveAttr(el, L"style", dlg.style().str());
    // Refreshing makes the style data read the changed attribute again.
    if (css)
        css->refresh();
    return 1;
}
