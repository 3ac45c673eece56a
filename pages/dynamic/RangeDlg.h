#pragma once
// CRangeDlg: the loop range dialog. It edits a copy of a loop's variables
// and writes them back only when the user confirms a valid range size.

#include "pages/dynamic/LoopVariables.h"
#include "toolkit/CDialog.h"

namespace Zelopp {

class CRangeDlg : public CDialog {
public:
    /// vars (not owned) receives the values on OK.
    CRangeDlg(LoopVariables& vars, CWnd* parent);

    BOOL OnInitDialog() override;
    /// An invalid range size shows message 1835 and keeps the dialog open.
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnSetSize();
    void OnCurrentSize();
    void enableEdits();

    LoopVariables& vars_;
    CString rangeStart_, rangeSize_, setSizeVariable_, currentSizeVariable_;
    int setSize_ = 0, currentSize_ = 0;
};

}  // namespace Zelopp
