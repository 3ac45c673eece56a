#pragma once
// CVJSPExpFrmDlg: asks which of three forms a JSP expression the host
// inserts should take. It edits nothing; the host reads the choice.

#include "toolkit/CDialog.h"

class CVJSPExpFrmDlg : public CDialog {
public:
    explicit CVJSPExpFrmDlg(CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

    /// 0, 1 or 2; the first form until the user chooses with OK.
    int choice = 0;
};
