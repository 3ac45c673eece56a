/*
 * The URL link page offers a combo of the document's HREF values, radios for the scheme and the
 * registration name. Every change to the URL text goes through schemeOf to keep the checked radio
 * in step, and a radio click rewrites the text's prefix through rewriteScheme. A bare prefix is
 * kept in remembered_ across visits to the page, but storeHref and applyAddress keep it out of the
 * shared address and HREF.
 */
#include "pages/html/links/ObjPropPageA2.h"

#include "content/TextObject.h"
#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "pages/html/links/LinkPage.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"

using namespace Zelopp::links;

CZelObjPropPageA2::CZelObjPropPageA2(eAttr::Ai::LinkPage* link) : CZelLinkAddressPage(IDD_LINK_URL, link) {}

void CZelObjPropPageA2::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_LINK_URL, url_);
    DDX_Radio(pDX, IDC_LINK_SCHEME_HTTP, scheme_);
    DDX_Text(pDX, IDC_LINK_REG_NAME, regName_);
}

const MessageMap* CZelObjPropPageA2::GetMessageMap() const {
    static const MessageMap map(CZelLinkAddressPage::GetMessageMap(), {
        {CBN_EDITCHANGE, IDC_LINK_URL, &CZelObjPropPageA2::OnAddressChange},
        {CBN_SELCHANGE, IDC_LINK_URL, &CZelObjPropPageA2::OnAddressChange},
        {BN_CLICKED, IDC_LINK_SCHEME_HTTP, IDC_LINK_SCHEME_OTHER, &CZelObjPropPageA2::OnScheme},
        {BN_CLICKED, IDC_LINK_REGISTER, &CZelObjPropPageA2::OnRegister},
        {BN_CLICKED, IDC_LINK_EDIT_PARAMS, &CZelObjPropPageA2::OnEditParams},
    });
    return &map;
}

void CZelObjPropPageA2::subclassControls() { urlCombo_.SubclassDlgItem(IDC_LINK_URL, this); }

bool CZelObjPropPageA2::telAllowed() const {
    CZelObjPropDlg* sheet = getSheet();
    // Tel counts in fewer modes than those that show its radio in enableControls: in modes C and D
    // a "tel:" address checks the other radio.
    return sheet && (sheet->isTargetModeA() || sheet->isTargetModeB() || sheet->isEzwebMode());
}

void CZelObjPropPageA2::fillFromElement(Element* el) {
    CZelObjPropDlg* sheet = getSheet();
    zel::sheet::fillAttrValues(sheet ? sheet->getDomUtBase() : nullptr, {L"HREF"}, {}, &urlCombo_, true, 1);
    url_ = Zelopp::eDom::GetAttrValue(el, L"HREF");
    if (!Zelopp::eDom::IsAttrExist(el, L"HREF"))
        remembered_ = L"http://";
    scheme_ = schemeOf(url_, telAllowed());
}

void CZelObjPropPageA2::enableControls(CZelObjPropDlg* sheet, Element* el) {
    enableByHref(sheet, el,
                 {IDC_LINK_URL, IDC_LINK_SCHEME_HTTP, IDC_LINK_SCHEME_FILE, IDC_LINK_SCHEME_FTP, IDC_LINK_SCHEME_MAILTO,
                  IDC_LINK_SCHEME_TEL, IDC_LINK_SCHEME_OTHER, IDC_LINK_CHOOSER_BUTTON, IDC_LINK_FILE_BUTTON});
    bool tel = sheet && (sheet->isTargetModeA() || sheet->isTargetModeB() || sheet->isEzwebMode() ||
                         sheet->isTargetModeC() || sheet->isTargetModeD());
    if (!tel)
        zel::sheet::showControl(GetDlgItem(IDC_LINK_SCHEME_TEL), false);
}

std::unique_ptr<Zelopp::Impl::TextObject> CZelObjPropPageA2::makeAddressObject() {
    return std::make_unique<Zelopp::Impl::TObjUrl>(&urlCombo_);
}

void CZelObjPropPageA2::setAddressText(const CString& text) {
    // A bare prefix the user left here comes back while there is no address.
    url_ = text.IsEmpty() && isBarePrefix(remembered_) ? remembered_ : text;
    scheme_ = schemeOf(url_, telAllowed());
}

void CZelObjPropPageA2::storeHref() {
    remembered_ = url_;
    // A bare prefix leaves the shared address as the previous page set it.
    if (!isBarePrefix(url_))
        link_->setHref(url_);
}

void CZelObjPropPageA2::onAddressReplaced() {
    scheme_ = schemeOf(url_, telAllowed());
    showMembers();
}

BOOL CZelObjPropPageA2::applyAddress(CZelObjPropDlg* sheet, Element* el) {
    // A bare prefix is no address: the link keeps none rather than "http://".
    writeHref(sheet, el, isBarePrefix(url_) ? CString() : url_, true);
    return TRUE;
}

void CZelObjPropPageA2::OnScheme(UINT id) {
    if (!initialised_ || !UpdateData(TRUE))
        return;
    // UpdateData took the radio the user checked.
    url_ = rewriteScheme(url_, static_cast<Scheme>(scheme_));
    showMembers();
    addressChanged();
}

void CZelObjPropPageA2::OnRegister() { registerAddress(IDS_LINK_URL_REQUIRED, IDC_LINK_URL, true); }

void CZelObjPropPageA2::OnEditParams() { editUserUrls(); }
