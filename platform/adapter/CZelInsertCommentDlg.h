#pragma once
// CZelInsertCommentDlg: the host's dialog that edits the text of a comment
// or a processing instruction. Set text before DoModal and read text and
// jspFormat after IDOK.

#include "toolkit/CDialog.h"

class CZelInsertCommentDlg : public CDialog {
public:
    /// jspAllowed: the JSP comment form may be chosen; jspFormat: it is the
    /// form the comment has now.
    CZelInsertCommentDlg(CWnd* parent, bool jspAllowed, bool jspFormat);

    /// The text, as written between the comment's delimiters.
    CString text;
    /// 1 when the JSP comment form is chosen.
    int jspFormat = 0;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    bool jspAllowed_;
};
