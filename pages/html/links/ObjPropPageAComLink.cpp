/*
 * Edits a link whose HREF names a component of the open site. The base address page drives it
 * through the overrides. fillFromElement takes HREF into address_, makeAddressObject wraps that
 * same member, and the chooser button replaces it with the path of the picked site record.
 */
#include "pages/html/links/ObjPropPageAComLink.h"

#include "content/TextObject.h"
#include "platform/domutil/eDom.h"
#include "platform/services/PathUtil.h"
#include "platform/services/links/SiteManager.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"

CZelObjPropPageAComLink::CZelObjPropPageAComLink(eAttr::Ai::LinkPage* link)
    : CZelLinkAddressPage(IDD_LINK_COMPONENT, link) {}

void CZelObjPropPageAComLink::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_LINK_ADDRESS, address_);
    DDX_Text(pDX, IDC_LINK_REG_NAME, regName_);
}

const MessageMap* CZelObjPropPageAComLink::GetMessageMap() const {
    static const MessageMap map(CZelLinkAddressPage::GetMessageMap(), {
        {EN_CHANGE, IDC_LINK_ADDRESS, &CZelObjPropPageAComLink::OnAddressChange},
        {BN_CLICKED, IDC_LINK_COMPONENT_BUTTON, &CZelObjPropPageAComLink::OnChooseComponent},
        {BN_CLICKED, IDC_LINK_REGISTER, &CZelObjPropPageAComLink::OnRegister},
        {BN_CLICKED, IDC_LINK_EDIT_PARAMS, &CZelObjPropPageAComLink::OnEditParams},
    });
    return &map;
}

void CZelObjPropPageAComLink::subclassControls() { addressEdit_.SubclassDlgItem(IDC_LINK_ADDRESS, this); }

void CZelObjPropPageAComLink::fillFromElement(Element* el) { address_ = Zelopp::eDom::GetAttrValue(el, L"HREF"); }

void CZelObjPropPageAComLink::enableControls(CZelObjPropDlg* sheet, Element* el) {
    enableByHref(sheet, el, {IDC_LINK_ADDRESS, IDC_LINK_COMPONENT_BUTTON});
}

std::unique_ptr<Zelopp::Impl::TextObject> CZelObjPropPageAComLink::makeAddressObject() {
    return std::make_unique<Zelopp::Impl::MyTextObject>(&address_);
}

// UpdateData(TRUE) first takes the typed fields into the members. Nothing changes without an open
// site, on cancel, or when the manager has no record for the chosen id. Otherwise showMembers and
// addressChanged follow the new address.
void CZelObjPropPageAComLink::OnChooseComponent() {
    if (!initialised_ || !ZelSiteMgr::isSiteOpened() || !UpdateData(TRUE))
        return;
    CZelOpenComLinkDlg chooser(this);
    if (chooser.DoModal() != IDOK)
        return;
    SiteMgr50* manager = ZelSiteMgr::getSiteMgr();
    SiteRecCell cell;
    if (!manager || !manager->GetRecCellByUrlID(chooser.getUrlID(), cell))
        return;
    address_ = conv_std_path(cat_file_colon(cell.path));
    showMembers();
    addressChanged();
}

// Registration runs through the base helper, given the message id and the address control.
void CZelObjPropPageAComLink::OnRegister() { registerAddress(IDS_LINK_ADDRESS_REQUIRED, IDC_LINK_ADDRESS, false); }

void CZelObjPropPageAComLink::OnEditParams() { editUserUrls(); }
