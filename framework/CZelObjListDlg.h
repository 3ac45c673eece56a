#pragma once
// CZelObjListDlg: the object-list bar above the sheet's tabs, one combo box
// (20793) listing the rows; picking an entry switches the sheet's row.

#include "toolkit/CDialog.h"

class CZelObjPropDlg;

class CZelObjListDlg : public CDialog {
public:
    CZelObjListDlg();

    /// Creates the bar as a child of sheet and fills it from the sheet's rows.
    bool createFor(CZelObjPropDlg* sheet);
    /// The bar's combo box, or null before the bar exists.
    CWnd* combo() const;
    /// The selected entry, 0 when the bar does not exist.
    int selectedRow() const;

    BOOL OnInitDialog() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelChange();

    CZelObjPropDlg* sheet_ = nullptr;
};
