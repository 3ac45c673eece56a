// PvcServant's control enabling needs the toolkit's windows.
#if __has_include("toolkit/CWnd.h")
#include "platform/domutil/PvcServant.h"
#include "toolkit/CWnd.h"

// An empty name asks whether the tag is defined, otherwise whether the attribute is. The control
// is enabled or disabled to match, and a null control still gets the answer.
bool PvcServant::enableIfDefined(CWnd* control, int kind, const std::wstring& name) const {
    bool defined = name.empty() ? isTagDefined(kind) : isAttrDefined(kind, name);
    if (control)
        control->EnableWindow(defined ? TRUE : FALSE);
    return defined;
}

// Same check for an element. A null element counts as undefined and so disables the control.
bool PvcServant::enableIfDefined(CWnd* control, const Element* el, const std::wstring& name) const {
    bool defined = el && (name.empty() ? isTagDefined(el) : isAttrDefined(el, name));
    if (control)
        control->EnableWindow(defined ? TRUE : FALSE);
    return defined;
}
#endif
