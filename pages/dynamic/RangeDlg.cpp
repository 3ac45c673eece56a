/*
 * Implements the range dialog over a LoopVariables it holds by reference. OnInitDialog copies the
 * variables into its own members and controls, and the check boxes enable their edits. OnOK
 * validates the size and only then copies every member back, so a cancelled dialog leaves the
 * variables untouched.
 */
#include "pages/dynamic/RangeDlg.h"

#include "resources/ids/dynamic.h"
#include "resources/ids/forms.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace Zelopp {

CRangeDlg::CRangeDlg(LoopVariables& vars, CWnd* parent) : CDialog(IDD_DYN_RANGE, parent), vars_(vars) {}

void CRangeDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_RANGE_START_VARIABLE, rangeStart_);
    DDX_Text(pDX, IDC_RANGE_SIZE, rangeSize_);
    DDX_Check(pDX, IDC_RANGE_SET_SIZE, setSize_);
    DDX_Text(pDX, IDC_RANGE_SET_SIZE_VARIABLE, setSizeVariable_);
    DDX_Check(pDX, IDC_RANGE_CURRENT_SIZE, currentSize_);
    DDX_Text(pDX, IDC_RANGE_CURRENT_SIZE_VARIABLE, currentSizeVariable_);
}

const MessageMap* CRangeDlg::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        {BN_CLICKED, IDC_RANGE_SET_SIZE, &CRangeDlg::OnSetSize},
        {BN_CLICKED, IDC_RANGE_CURRENT_SIZE, &CRangeDlg::OnCurrentSize},
    });
    return &map;
}

BOOL CRangeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    rangeStart_ = vars_.rangeStartVariable;
    // An empty stored size is shown as 10, so confirming without editing writes 10 back.
    rangeSize_ = vars_.rangeSize.IsEmpty() ? CString(L"10") : vars_.rangeSize;
    setSize_ = vars_.setSize ? 1 : 0;
    setSizeVariable_ = vars_.setSizeVariable;
    currentSize_ = vars_.setCurrentSize ? 1 : 0;
    currentSizeVariable_ = vars_.setCurrentSizeVariable;
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_RANGE_SIZE_SPIN)))
        spin->SetRange32(1, 2147483647);
    UpdateData(FALSE);
    // Runs after UpdateData so the edits follow the loaded tick states.
    enableEdits();
    return TRUE;
}

void CRangeDlg::enableEdits() {
    if (CWnd* edit = GetDlgItem(IDC_RANGE_SET_SIZE_VARIABLE))
        edit->EnableWindow(setSize_ ? TRUE : FALSE);
    if (CWnd* edit = GetDlgItem(IDC_RANGE_CURRENT_SIZE_VARIABLE))
        edit->EnableWindow(currentSize_ ? TRUE : FALSE);
}

void CRangeDlg::OnSetSize() {
    // Reads the tick state into setSize_ before enabling the edit from it.
    UpdateData(TRUE);
    enableEdits();
}

void CRangeDlg::OnCurrentSize() {
    UpdateData(TRUE);
    enableEdits();
}

void CRangeDlg::OnOK() {
    UpdateData(TRUE);
    // On a bad size the focus moves to the field and the dialog stays open with nothing written.
    if (!isValidRangeSize(rangeSize_)) {
        if (CWnd* field = GetDlgItem(IDC_RANGE_SIZE))
            GotoDlgCtrl(field);
        zel::afxMessageBox(IDS_INVALID_COUNT, MB_OK);
        return;
    }
    vars_.rangeStartVariable = rangeStart_;
    vars_.rangeSize = rangeSize_;
    vars_.setSize = setSize_ != 0;
    vars_.setSizeVariable = setSizeVariable_;
    vars_.setCurrentSize = currentSize_ != 0;
    vars_.setCurrentSizeVariable = currentSizeVariable_;
    CDialog::OnOK();
}

}  // namespace Zelopp
