#pragma once
// host::HostScriptDlg: the reference host's script editor (host dialog
// 100): the script's TYPE, its SRC and its code.

#include "toolkit/CDialog.h"

class Element;

namespace host {

class HostScriptDlg : public CDialog {
public:
    /// el is not owned.
    HostScriptDlg(Element* el, CWnd* parent);

    BOOL OnInitDialog() override;
    /// Writes what changed and ends with IDOK.
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool changed() const { return changed_; }

private:
    Element* element_;
    CString type_, src_, code_;
    bool changed_ = false;
};

}  // namespace host
