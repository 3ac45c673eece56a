/*
 * Edits a DL's COMPACT flag. initPage hides and disables the check box and reads whether the
 * attribute exists into compact_; OnApply writes that flag back before the base apply.
 */
#include "pages/html/lists/ObjPropPageDL.h"

#include "platform/dom/Element.h"
#include "resources/ids/lists.h"
#include "toolkit/DataExchange.h"

CZelObjPropPageDL::CZelObjPropPageDL(Element* dl) : CZelElementPropPage(IDD_OBJPROP_DL, dl) {}

void CZelObjPropPageDL::DoDataExchange(CDataExchange* pDX) { DDX_Check(pDX, IDC_DL_COMPACT, compact_); }

BOOL CZelObjPropPageDL::initPage() {
    CZelPropPage::initPage();
    enableControl(IDC_DL_COMPACT, false);
    showControl(IDC_DL_COMPACT, false);
    compact_ = element_ && element_->getAttributeNode(L"COMPACT") ? 1 : 0;
    enableCommonButtons();
    UpdateData(FALSE);
    initialised_ = true;
    return TRUE;
}

BOOL CZelObjPropPageDL::OnApply() {
    UpdateData(TRUE);
    setBoolAttr(L"COMPACT", compact_ != 0);
    return CZelPropPage::OnApply();
}
