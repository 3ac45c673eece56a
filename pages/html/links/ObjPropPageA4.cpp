/*
 * Edits a link as a mail address. initPage splits the element's HREF into address, subject and
 * body, decodes the last two, and stores all three as the loaded values. Field edits and the
 * common element buttons set flags, and isModified weighs them against those loaded values.
 * OnApply writes a new HREF only when this is the active address page and something really
 * changed. The address combo is filled lazily, and the page's addresses are kept in a
 * function-static cache for each document version.
 */
#include "pages/html/links/ObjPropPageA4.h"

#include <cstdint>
#include <unordered_set>

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "pages/html/links/LinkPage.h"
#include "pages/html/links/LinkText.h"
#include "platform/adapter/CZelAppEngineer.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/DocumentVersion.h"
#include "platform/domutil/CZelDomUtForm.h"
#include "platform/domutil/eDom.h"
#include "platform/services/links/CZelRecentList.h"
#include "platform/services/links/CZelUrlEncode.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

using namespace Zelopp::links;

CZelObjPropPageA4::CZelObjPropPageA4(eAttr::Ai::LinkPage* link) : CZelPropPage(IDD_LINK_MAIL), link_(link) {}

void CZelObjPropPageA4::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_LINK_MAIL_ADDRESS, address_);
    DDX_Text(pDX, IDC_LINK_MAIL_SUBJECT, subject_);
    DDX_Text(pDX, IDC_LINK_MAIL_BODY, body_);
}

const MessageMap* CZelObjPropPageA4::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {CBN_EDITCHANGE, IDC_LINK_MAIL_ADDRESS, &CZelObjPropPageA4::OnChange},
        {CBN_SELCHANGE, IDC_LINK_MAIL_ADDRESS, &CZelObjPropPageA4::OnChange},
        {EN_CHANGE, IDC_LINK_MAIL_SUBJECT, &CZelObjPropPageA4::OnChange},
        {EN_CHANGE, IDC_LINK_MAIL_BODY, &CZelObjPropPageA4::OnChange},
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CZelObjPropPageA4::OnAdvanced},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CZelObjPropPageA4::OnElementDialog},
    });
    return &map;
}

// Site mode keeps non-ASCII characters unencoded; otherwise, or with no app instance, no flags are
// passed. The same flags decode in initPage and encode in OnApply.
int CZelObjPropPageA4::encodingFlags() {
    const CZelAppEngineer* app = CZelAppEngineer::getInstance();
    return app && app->isSiteMode() ? CZelUrlEncode::kKeepNonAscii : 0;
}

namespace {

// The mail addresses of the page's links, kept for one version of one
// page: a page of many links is read once, not at every mail tab.
struct KeptAddresses {
    std::uint64_t version = 0;
    std::vector<std::wstring> addresses;
};

// The cached list is returned only for the same nonzero version, so a version of 0 forces a fresh
// read on every call. The single static slot is overwritten on each read. HREFs that
// getSubjectAddress does not accept add nothing.
const std::vector<std::wstring>& mailAddressesOf(Document* doc) {
    static KeptAddresses kept;
    std::uint64_t version = documentVersion(doc);
    if (version != 0 && kept.version == version)
        return kept.addresses;
    std::vector<std::wstring> hrefs;
    CZelDomUtForm(doc).getLinkHref(hrefs, true, nullptr);
    std::vector<std::wstring> addresses;
    for (const std::wstring& href : hrefs) {
        std::wstring address, subject, body;
        if (!href.empty() && CZelDomUtForm::getSubjectAddress(href, address, subject, body))
            addresses.push_back(std::move(address));
    }
    kept = {version, std::move(addresses)};
    return kept.addresses;
}

}  // namespace

// The items are built by a deferred callback when the combo is first read. Offers come in this
// order: the page's addresses, then recent ones, then own. For an unsorted combo that is also the
// display order, and a duplicate keeps its first place: an own "a@x" already used on the page
// shows once, at the page's position.
void CZelObjPropPageA4::fillAddressList(const std::wstring& own) {
    addressCombo_.ResetContent();
    Element* el = link_->getElement();
    Document* doc = el ? el->getOwnerDocument() : nullptr;
    // Read when the list is first looked at, from the page as it is then:
    // the document is the host's and outlives the dialog.
    bool sorted = addressCombo_.isSorted();
    addressCombo_.addItems(zel::ItemList::pending([doc, own, sorted] {
        zel::ItemList list;
        // Each address once, as written (case kept apart), none empty.
        std::unordered_set<std::wstring> listed;
        // insert().second is false for an address already listed, so it is skipped. The comparison
        // is exact, so "A@x" and "a@x" are both offered.
        auto offer = [&](const std::wstring& address) {
            if (!address.empty() && listed.insert(address).second)
                list.add(CString(address), sorted);
        };
        if (doc)
            for (const std::wstring& address : mailAddressesOf(doc))
                offer(address);
        std::vector<CString> recent;
        CZelRecentList(CZelRecentList::kMailAddresses).ReadList(recent);
        for (const CString& address : recent)
            offer(address.str());
        offer(own);
        return list;
    }));
}

// A HREF that is not a mail link leaves all three fields empty and offers no own address.
// initialised_ is set last, so change notifications sent while the controls are filled do not
// count as edits.
BOOL CZelObjPropPageA4::initPage() {
    addressCombo_.SubclassDlgItem(IDC_LINK_MAIL_ADDRESS, this);
    Element* el = link_->getElement();
    std::wstring href = Zelopp::eDom::GetAttrValue(el, L"HREF");
    std::wstring address, subject, body;
    bool mail = !href.empty() && CZelDomUtForm::getSubjectAddress(href, address, subject, body);
    fillAddressList(mail ? address : std::wstring());
    if (mail) {
        address_ = address;
        subject_ = CZelUrlEncode::decodeUrl(CString(subject), encodingFlags());
        body_ = CZelUrlEncode::decodeUrl(CString(body), encodingFlags());
    }
    loadedAddress_ = address_;
    loadedSubject_ = subject_;
    loadedBody_ = body_;
    CZelPropPage::initPage();
    for (int id : {IDC_LINK_MAIL_BODY, IDC_LINK_MAIL_BODY_LABEL})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(SW_SHOW);
    // Address and subject are enabled only when the element can take HREF.
    if (CZelObjPropDlg* sheet = getSheet()) {
        sheet->enableIfDefined(&addressCombo_, el, L"HREF");
        sheet->enableIfDefined(GetDlgItem(IDC_LINK_MAIL_SUBJECT), el, L"HREF");
        sheet->enableCommonButtons(this, el);
    }
    initialised_ = true;
    return TRUE;
}

// showing_ brackets the base activation, so notifications raised while the page refreshes its
// fields do not set fieldsTouched_.
BOOL CZelObjPropPageA4::OnSetActive() {
    link_->setActiveLinkPage(eAttr::Ai::LinkPage::kMailPage);
    showing_ = true;
    BOOL shown = CZelPropPage::OnSetActive();
    showing_ = false;
    return shown;
}

void CZelObjPropPageA4::OnChange() {
    if (initialised_ && !showing_)
        fieldsTouched_ = true;
}

// Example: the subject is edited from "Hi" to "Hello" and back to "Hi". fieldsTouched_ is true but
// nothing differs, so there is no change unless tagChanged_ is set.
bool CZelObjPropPageA4::isModified() const {
    // Fields edited back to what they showed change nothing: the link is
    // not rewritten in another spelling of the same address.
    bool fieldsDiffer = address_ != loadedAddress_ || subject_ != loadedSubject_ || body_ != loadedBody_;
    return tagChanged_ || (fieldsTouched_ && fieldsDiffer);
}

void CZelObjPropPageA4::OnAdvanced() {
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 0) == IDOK)
        tagChanged_ = true;
}

void CZelObjPropPageA4::OnElementDialog() {
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 1) == IDOK)
        tagChanged_ = true;
}

// Returning FALSE keeps the sheet open. The base OnApply runs unchanged when another page is
// active, the element or sheet is missing, or nothing changed.
BOOL CZelObjPropPageA4::OnApply() {
    Element* el = link_->getElement();
    CZelObjPropDlg* sheet = getSheet();
    if (link_->activeLinkPage != eAttr::Ai::LinkPage::kMailPage || !el || !sheet)
        return CZelPropPage::OnApply();
    if (!UpdateData(TRUE))
        return FALSE;
    if (!isModified())
        return CZelPropPage::OnApply();
    // A nonzero character stops the apply: the message names that character and focus returns to
    // the address combo.
    if (wchar_t c = forbiddenMailCharacter(address_)) {
        CString message = CString(std::wstring(1, c)) + L"は指定することはできません";
        zel::afxMessageBox(message, MB_OK | MB_ICONSTOP);
        GotoDlgCtrl(&addressCombo_);
        return FALSE;
    }
    // Only the fields the user changed are written: the link keeps the
    // headers the page does not show and the spelling of the rest.
    MailHref mail = editMailHref(CString(Zelopp::eDom::GetAttrValue(el, L"HREF")),
                                 {address_, address_ != loadedAddress_}, {subject_, subject_ != loadedSubject_},
                                 {body_, body_ != loadedBody_}, encodingFlags());
    // When editMailHref reports remove, HREF is dropped and no address is recorded as recent.
    if (mail.remove) {
        sheet->removeAttr(el, L"HREF");
    } else {
        sheet->writeAttr(el, L"HREF", mail.href.str());
        CZelRecentList(CZelRecentList::kMailAddresses).Add(stripMailto(address_), false);
    }
    // The written values become the new baseline and both flags clear, so a second Apply with no
    // edits writes nothing.
    loadedAddress_ = address_;
    loadedSubject_ = subject_;
    loadedBody_ = body_;
    fieldsTouched_ = tagChanged_ = false;
    return CZelPropPage::OnApply();
}
