/*
 * Edits a single CITE box with a file chooser. Unlike the INS/DEL page it keeps no dirty flag, so
 * OnApply writes the box's text whenever there is an element, even if it was never edited.
 */
#include "pages/html/text/ObjPropPageQ.h"

#include "pages/html/text/CiteAddress.h"
#include "platform/dom/Element.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "resources/ids/text.h"

CZelObjPropPageQ::CZelObjPropPageQ(Element* el) : CZelElementPropPage(IDD_OBJPROP_Q, el) {}

const MessageMap* CZelObjPropPageQ::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_CITE_BROWSE, &CZelObjPropPageQ::OnBrowse},
        {EN_CHANGE, IDC_CITE, &CZelObjPropPageQ::OnChangeCite},
    });
    return &map;
}

BOOL CZelObjPropPageQ::initPage() {
    CZelPropPage::initPage();
    SetDlgItemText(IDC_CITE, element_ ? element_->getAttribute(L"CITE").c_str() : L"");
    enableIfDefined(IDC_CITE, L"CITE");
    enableIfDefined(IDC_CITE_BROWSE, L"CITE");
    enableCommonButtons();
    // Set last so that the EN_CHANGE raised by SetDlgItemText above does not mark the page
    // modified.
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageQ::OnChangeCite() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageQ::OnBrowse() {
    CString address;
    if (!initialised_ || !zel::pages::chooseCiteAddress(getAdapterFiles(adapter()), this, address))
        return;
    SetDlgItemText(IDC_CITE, address);
    SetModified();
}

BOOL CZelObjPropPageQ::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    CString cite;
    GetDlgItemText(IDC_CITE, cite);
    writeAttr(L"CITE", cite.str());
    return CZelPropPage::OnApply();
}
