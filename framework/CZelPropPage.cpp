/*
 * CZelPropPage's dialog initialisation runs the page's own initPage first, and then lets the
 * owning attribute sheet restore the control states it kept for the page.
 */
#include "framework/CZelPropPage.h"

#include "framework/CZelObjPropDlg.h"

CZelPropPage::CZelPropPage(UINT templateId, UINT captionId) : CPropertyPage(templateId, captionId) {}

BOOL CZelPropPage::initPage() { return CPropertyPage::OnInitDialog(); }

// dynamic_cast yields null when the parent is some other kind of window, so restoring is then
// skipped.
CZelObjPropDlg* CZelPropPage::getSheet() const { return dynamic_cast<CZelObjPropDlg*>(GetParent()); }

// Restoring comes after initPage, so the kept states override whatever the page's own
// initialisation set.
BOOL CZelPropPage::OnInitDialog() {
    BOOL result = initPage();
    if (CZelObjPropDlg* sheet = getSheet())
        sheet->restoreControls(this);
    return result;
}
