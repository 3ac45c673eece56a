/*
 * Edits a script element's TYPE, SRC and code. OnInitDialog reads the three before the base call,
 * whose data exchange fills the controls. OnOK writes them back with SetOrRemoveAttr and replaces
 * the code only when it differs.
 */
#include "host/dialogs/HostScriptDlg.h"

#include "platform/domutil/eDom.h"
#include "resources/ids/hostdialogs.h"
#include "toolkit/DataExchange.h"

namespace host {

using namespace Zelopp;

HostScriptDlg::HostScriptDlg(Element* el, CWnd* parent) : CDialog(IDD_HOST_SCRIPT, parent), element_(el) {}

BOOL HostScriptDlg::OnInitDialog() {
    type_ = eDom::GetAttrValue(element_, L"TYPE");
    src_ = eDom::GetAttrValue(element_, L"SRC");
    code_ = eDom::CGetChildCDATA(element_);
    return CDialog::OnInitDialog();
}

void HostScriptDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_HOST_SCRIPT_TYPE, type_);
    DDX_Text(pDX, IDC_HOST_SCRIPT_SRC, src_);
    DDX_Text(pDX, IDC_HOST_SCRIPT_CODE, code_);
}

void HostScriptDlg::OnOK() {
    if (!UpdateData(TRUE))
        return;
    if (element_) {
        changed_ |= eDom::SetOrRemoveAttr(element_, L"TYPE", type_);
        changed_ |= eDom::SetOrRemoveAttr(element_, L"SRC", src_);
        // changed_ accumulates with |=, so a single change keeps it true.
        if (code_.str() != eDom::CGetChildCDATA(element_))
            changed_ |= eDom::ReplaceChildCDATA(element_, code_);
    }
    EndDialog(IDOK);
}

}  // namespace host
