/*
 * Lists the host's link services and runs the chosen one on OK. initPage fills the list with
 * service names and stores each id as item data. OnSetActive marks this as the active address
 * page, and OnApply acts only then and only with a selection. The confirmation and the run are
 * bracketed by busy_ and a disabled OK button.
 */
#include "pages/html/links/ObjPropPageA6.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "pages/html/links/LinkPage.h"
#include "platform/services/links/LinkServices.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/links.h"
#include "toolkit/MessageBox.h"

CZelObjPropPageA6::CZelObjPropPageA6(eAttr::Ai::LinkPage* link) : CZelPropPage(IDD_LINK_SERVICE), link_(link) {}

const MessageMap* CZelObjPropPageA6::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CZelObjPropPageA6::OnAdvanced},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CZelObjPropPageA6::OnElementDialog},
    });
    return &map;
}

BOOL CZelObjPropPageA6::initPage() {
    list_.SubclassDlgItem(IDC_LINK_SERVICE_LIST, this);
    CZelPropPage::initPage();
    if (CZelLinkServicesIF* services = getLinkServices(link_->getAdapter())) {
        // Id 0 is skipped, and a failed AddString leaves that service out.
        for (int id : link_->getServiceIds()) {
            if (id == 0)
                continue;
            int index = list_.AddString(services->getServiceName(id));
            if (index >= 0)
                list_.SetItemData(index, static_cast<DWORD_PTR>(id));
        }
    }
    if (CZelObjPropDlg* sheet = getSheet()) {
        sheet->enableIfDefined(&list_, link_->getElement(), L"HREF");
        sheet->enableCommonButtons(this, link_->getElement());
    }
    initialised_ = true;
    return TRUE;
}

BOOL CZelObjPropPageA6::OnSetActive() {
    link_->setActiveLinkPage(eAttr::Ai::LinkPage::kServicePage);
    return CZelPropPage::OnSetActive();
}

void CZelObjPropPageA6::enableOk(bool enable) {
    if (CWnd* sheet = GetParent())
        if (CWnd* ok = sheet->GetDlgItem(IDOK))
            ok->EnableWindow(enable);
}

BOOL CZelObjPropPageA6::OnApply() {
    // An Apply that arrives while the confirmation or the service is still running is refused, so
    // no second run starts.
    if (busy_)
        return FALSE;
    int index = list_.GetCurSel();
    CZelLinkServicesIF* services = getLinkServices(link_->getAdapter());
    Element* el = link_->getElement();
    if (link_->activeLinkPage != eAttr::Ai::LinkPage::kServicePage || index < 0 || !services || !el)
        return CZelPropPage::OnApply();
    int id = static_cast<int>(list_.GetItemData(index));
    CString name = services->getServiceName(id);

    busy_ = true;
    enableOk(false);
    CString question;
    // The service name is passed to the format string twice.
    question.Format(IDS_LINK_SERVICE_CONFIRM, name, name);
    CString address;
    // runService is called only after the user confirms. A cancel or a false result returns FALSE,
    // which keeps the sheet open.
    bool ran = zel::afxMessageBox(question, MB_OKCANCEL | MB_ICONQUESTION) == IDOK &&
               services->runService(id, el, address, this);
    // OK comes back whatever happened: another page may still refuse.
    enableOk(true);
    busy_ = false;
    if (!ran)
        return FALSE;
    // An empty address from a successful run leaves HREF as it was.
    if (!address.IsEmpty())
        if (CZelObjPropDlg* sheet = getSheet())
            sheet->writeAttr(el, L"HREF", address.str());
    return CZelPropPage::OnApply();
}

// Changes made through the common buttons mark the page with the base SetModified, not with a flag
// of its own.
void CZelObjPropPageA6::OnAdvanced() {
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 0) == IDOK)
        SetModified();
}

void CZelObjPropPageA6::OnElementDialog() {
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 1) == IDOK)
        SetModified();
}
