#pragma once
// host::HostMobileWebDlg: the reference host's mobile-web tag dialog (host
// dialog 109): shows what the tag captures and edits its click action.

#include "toolkit/CDialog.h"

namespace host {

class HostMobileWebDlg : public CDialog {
public:
    HostMobileWebDlg(const CString& capture, const CString& img, const CString& onclick, CWnd* parent);

    void DoDataExchange(CDataExchange* pDX) override;

    CString capture, img, onclick;
};

}  // namespace host
