#include "host/adapter/HostElementEditors.h"

#include "host/dialogs/HostAttributesDlg.h"

namespace host {
namespace {

bool editAttributes(Element* el) {
    if (!el)
        return false;
    HostAttributesDlg dlg(el, nullptr);
    return dlg.DoModal() == IDOK && dlg.changed();
}

}  // namespace

bool HostElementEditors::editDtc(Element* el) { return editAttributes(el); }

bool HostElementEditors::editActiveX(Element* el) { return editAttributes(el); }

}  // namespace host
