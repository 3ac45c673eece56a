#pragma once
// CZelPropPage: the base of the dialog pages of the attribute sheet. Its
// dialog initialisation runs the page's own initPage and then, when the
// page comes back after a row switch, restores the control states the sheet
// kept for it.

#include "toolkit/CPropertyPage.h"

class CZelObjPropDlg;

class CZelPropPage : public CPropertyPage {
public:
    /// templateId: the page's dialog template; captionId: its tab caption
    /// string (0: the template's caption).
    explicit CZelPropPage(UINT templateId, UINT captionId = 0);

    /// The page's own dialog initialisation; the default runs the toolkit's.
    virtual BOOL initPage();

    /// The attribute sheet the page is in, or null when it is in another sheet.
    CZelObjPropDlg* getSheet() const;

    BOOL OnInitDialog() override;
};
