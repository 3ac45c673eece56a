/*
 * Shows the object-list bar, a child dialog of the sheet. Its combo box is filled with the sheet's
 * row titles and set to the sheet's current row, and a selection change asks the sheet to switch
 * to the chosen row.
 */
#include "framework/CZelObjListDlg.h"

#include "framework/CZelObjPropDlg.h"
#include "resources/ids/framework.h"
#include "toolkit/CComboBox.h"

CZelObjListDlg::CZelObjListDlg() : CDialog(IDD_OBJLIST_BAR) {}

bool CZelObjListDlg::createFor(CZelObjPropDlg* sheet) {
    // sheet_ must be set before Create, because OnInitDialog runs during creation and fills the
    // combo from it.
    sheet_ = sheet;
    return Create(IDD_OBJLIST_BAR, sheet) != FALSE;
}

CWnd* CZelObjListDlg::combo() const { return IsWindow() ? GetDlgItem(IDC_OBJLIST_COMBO) : nullptr; }

int CZelObjListDlg::selectedRow() const {
    auto* box = dynamic_cast<CComboBox*>(combo());
    // GetCurSel may give -1 when nothing is selected; OnSelChange drops that case.
    return box ? box->GetCurSel() : 0;
}

BOOL CZelObjListDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* box = dynamic_cast<CComboBox*>(combo());
    if (!box || !sheet_)
        return TRUE;
    box->ResetContent();
    for (const tagZelObjInfo& row : sheet_->rows()) {
        box->AddString(rowTitle(row));
    }
    // currentRow() indexes the same rows just added, so the entry shown matches the tabs on show.
    box->SetCurSel(sheet_->currentRow());
    return TRUE;
}

const MessageMap* CZelObjListDlg::GetMessageMap() const {
    static const MessageMap map(nullptr, {
        {CBN_SELCHANGE, IDC_OBJLIST_COMBO, &CZelObjListDlg::OnSelChange},
    });
    return &map;
}

void CZelObjListDlg::OnSelChange() {
    int row = selectedRow();
    if (sheet_ && row >= 0)
        sheet_->switchRow(row);
}
