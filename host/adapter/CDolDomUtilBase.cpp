#include "platform/adapter/CDolDomUtilBase.h"

#include "host/dialogs/HostAttributesDlg.h"

// The reference host's advanced editor is its element dialog: every
// attribute of the element as text.
int CDolDomUtilBase::OpenAdvancedPropPage(Element* el, CZelCoreAdapterIF*, CWnd* parent) {
    if (!el)
        return IDCANCEL;
    host::HostAttributesDlg dlg(el, parent);
    return static_cast<int>(dlg.DoModal());
}
