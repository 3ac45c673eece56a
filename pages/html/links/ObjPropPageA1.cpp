/*
 * The file link page of the link sheet keeps one address text, exchanged with the address edit,
 * and the registration name, while the CZelLinkAddressPage base does the work around them. Its
 * hooks read HREF into that text and name the controls that HREF governs. The address object and
 * the register button act on the same text.
 */
#include "pages/html/links/ObjPropPageA1.h"

#include "content/TextObject.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"

CZelObjPropPageA1::CZelObjPropPageA1(eAttr::Ai::LinkPage* link) : CZelLinkAddressPage(IDD_LINK_FILE, link) {}

void CZelObjPropPageA1::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_LINK_ADDRESS, address_);
    DDX_Text(pDX, IDC_LINK_REG_NAME, regName_);
}

const MessageMap* CZelObjPropPageA1::GetMessageMap() const {
    static const MessageMap map(CZelLinkAddressPage::GetMessageMap(), {
        {EN_CHANGE, IDC_LINK_ADDRESS, &CZelObjPropPageA1::OnAddressChange},
        {BN_CLICKED, IDC_LINK_REGISTER, &CZelObjPropPageA1::OnRegister},
        {BN_CLICKED, IDC_LINK_EDIT_PARAMS, &CZelObjPropPageA1::OnEditParams},
    });
    return &map;
}

void CZelObjPropPageA1::subclassControls() { addressEdit_.SubclassDlgItem(IDC_LINK_ADDRESS, this); }

void CZelObjPropPageA1::fillFromElement(Element* el) { address_ = Zelopp::eDom::GetAttrValue(el, L"HREF"); }

void CZelObjPropPageA1::enableControls(CZelObjPropDlg* sheet, Element* el) {
    enableByHref(sheet, el, {IDC_LINK_ADDRESS, IDC_LINK_FILE_BUTTON, IDC_LINK_CHOOSER_BUTTON});
}

std::unique_ptr<Zelopp::Impl::TextObject> CZelObjPropPageA1::makeAddressObject() {
    // The object holds a pointer to address_, so what it changes is the page's own text.
    return std::make_unique<Zelopp::Impl::MyTextObject>(&address_);
}

void CZelObjPropPageA1::OnRegister() { registerAddress(IDS_LINK_ADDRESS_REQUIRED, IDC_LINK_ADDRESS, true); }

void CZelObjPropPageA1::OnEditParams() { editUserUrls(); }
