#include "pages/html/objects/EzwebObjCopyrightDlg.h"

#include "platform/dom/Element.h"
#include "resources/ids/objects.h"

CZelEzwebObjCopyrightDlg::CZelEzwebObjCopyrightDlg(Element* el) : CZelElementPropPage(IDD_EZWEB_OBJ_COPYRIGHT, el) {}

BOOL CZelEzwebObjCopyrightDlg::initPage() {
    CZelPropPage::initPage();
    bool yes = element_ && zel::equalsNoCase(element_->getAttribute(L"copyright"), L"yes");
    CheckRadioButton(IDC_COPYRIGHT_YES, IDC_COPYRIGHT_NO, yes ? IDC_COPYRIGHT_YES : IDC_COPYRIGHT_NO);
    initialised_ = true;
    return TRUE;
}

// Unlike the image page, No is written even when the attribute was absent. With neither button
// checked nothing is written.
BOOL CZelEzwebObjCopyrightDlg::OnApply() {
    if (element_) {
        int chosen = GetCheckedRadioButton(IDC_COPYRIGHT_YES, IDC_COPYRIGHT_NO);
        if (chosen == IDC_COPYRIGHT_YES || chosen == IDC_COPYRIGHT_NO)
            writeAttr(L"copyright", chosen == IDC_COPYRIGHT_YES ? L"yes" : L"no");
    }
    return CZelPropPage::OnApply();
}
