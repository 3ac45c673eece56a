/*
 * Offers three radio buttons for the form of a JSP expression. The button at choice is checked on
 * opening, and OK stores the checked button's index back into choice.
 */
#include "urlfiles/CVJSPExpFrmDlg.h"

#include "resources/ids/urlfiles.h"
#include "toolkit/CButton.h"

namespace {
constexpr int kRadios[] = {IDC_JSP_EXPR_FORM_EXPR, IDC_JSP_EXPR_FORM_XML, IDC_JSP_EXPR_FORM_PRINT};
}

CVJSPExpFrmDlg::CVJSPExpFrmDlg(CWnd* parent) : CDialog(IDD_JSP_EXPR_FORM, parent) {}

BOOL CVJSPExpFrmDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A choice outside 0 to 2 leaves all three buttons unchecked.
    if (choice >= 0 && choice < 3)
        CheckDlgButton(kRadios[choice], BST_CHECKED);
    return TRUE;
}

void CVJSPExpFrmDlg::OnOK() {
    // Neither of the first two checked means the third.
    choice = IsDlgButtonChecked(kRadios[0]) ? 0 : IsDlgButtonChecked(kRadios[1]) ? 1 : 2;
    EndDialog(IDOK);
}
