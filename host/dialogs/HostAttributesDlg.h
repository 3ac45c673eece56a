#pragma once
// host::HostAttributesDlg: the reference host's element dialog. It lists
// every attribute of an element, one NAME=value per line (a name alone for
// an attribute without value), and on OK writes the list back. It stands
// for the host's element dialog, its DTC and ActiveX editors and its
// rollover dialogs.

#include <vector>

#include "platform/domutil/eDom.h"
#include "toolkit/CDialog.h"

class Element;

namespace host {

/// Reads the lines of the attribute list. A value may be quoted; one pair
/// of quotes around it is dropped. False, with the 1-based number of the first bad line,
/// when a name is not a plain attribute name.
bool parseAttributeLines(const CString& text, std::vector<Zelopp::eDom::AttrNameValue>& out, int* badLine);
/// The lines of el's attributes, separated by CR LF.
CString formatAttributeLines(const Element* el);

class HostAttributesDlg : public CDialog {
public:
    /// el is not owned; caption 0 keeps the template's caption.
    HostAttributesDlg(Element* el, CWnd* parent, UINT caption = 0);

    BOOL OnInitDialog() override;
    /// Refuses a bad line; otherwise writes the attributes and ends with IDOK.
    void OnOK() override;

    /// Whether OK changed the element.
    bool changed() const { return changed_; }

private:
    Element* element_;
    UINT caption_;
    bool changed_ = false;
};

}  // namespace host
