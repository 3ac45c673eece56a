#include "platform/adapter/CZelInsertCommentDlg.h"

#include "resources/ids/hostdialogs.h"
#include "toolkit/DataExchange.h"

// The document model keeps whatever the user types from ending the comment
// or instruction early, so the text is taken as it stands.

CZelInsertCommentDlg::CZelInsertCommentDlg(CWnd* parent, bool jspAllowed, bool jspFormat)
    : CDialog(IDD_HOST_COMMENT, parent), jspFormat(jspFormat ? 1 : 0), jspAllowed_(jspAllowed) {}

BOOL CZelInsertCommentDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A comment already in the JSP form keeps the choice even where the
    // page's JSP version would not offer it.
    if (CWnd* check = GetDlgItem(IDC_HOST_COMMENT_JSP))
        check->EnableWindow(jspAllowed_ || jspFormat == 1);
    return TRUE;
}

void CZelInsertCommentDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_HOST_COMMENT_TEXT, text);
    DDX_Check(pDX, IDC_HOST_COMMENT_JSP, jspFormat);
}
