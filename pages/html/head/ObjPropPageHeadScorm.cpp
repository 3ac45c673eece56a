/*
 * Reads whether SCORM is enabled for the document into a check box on init, and on apply writes
 * the box's state back through CZelElbSvc when a document is present.
 */
#include "pages/html/head/ObjPropPageHeadScorm.h"

#include "platform/domutil/CZelElbSvc.h"
#include "resources/ids/head.h"

CZelObjPropPageHeadScorm::CZelObjPropPageHeadScorm(Document* doc) : CZelPropPage(IDD_OBJPROP_HEAD_SCORM), doc_(doc) {}

BOOL CZelObjPropPageHeadScorm::initPage() {
    CZelPropPage::initPage();
    CheckDlgButton(IDC_HEAD_SCORM, CZelElbSvc(doc_).isSCORMEnabled() ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

BOOL CZelObjPropPageHeadScorm::OnApply() {
    if (doc_)
        CZelElbSvc(doc_).enableSCORM(IsDlgButtonChecked(IDC_HEAD_SCORM) == BST_CHECKED, false);
    return CZelPropPage::OnApply();
}
