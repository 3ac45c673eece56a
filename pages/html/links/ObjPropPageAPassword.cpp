/*
 * Edits a link that opens a password-protected page: the protected page, the address and the
 * password. fillFromElement spots an existing protection through a script whose SRC holds the
 * password script name. It then reads page and password back from that script and the link's
 * ONCLICK. applyAddress checks the fields and hands them to SetOrReplacePassword. The
 * protected-page field has its own file and URL buttons, which write into protectedPage_ through
 * protectedObject_.
 */
#include "pages/html/links/ObjPropPageAPassword.h"

#include "content/FileButton.h"
#include "content/GetUrlButton.h"
#include "content/TextObject.h"
#include "framework/CZelObjPropDlg.h"
#include "pages/html/links/LinkPage.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/links/LinkPassword.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {
// Accepted password lengths, both ends included: 3 is refused, 4 and 20 pass, 21 is refused.
constexpr int kShortestPassword = 4;
constexpr int kLongestPassword = 20;
}  // namespace

CZelObjPropPageAPassword::CZelObjPropPageAPassword(eAttr::Ai::LinkPage* link)
    : CZelLinkAddressPage(IDD_LINK_PASSWORD, link) {}

CZelObjPropPageAPassword::~CZelObjPropPageAPassword() = default;

void CZelObjPropPageAPassword::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_LINK_PROTECTED, protectedPage_);
    DDX_Text(pDX, IDC_LINK_ADDRESS, address_);
    DDX_Text(pDX, IDC_LINK_PASSWORD, password_);
}

const MessageMap* CZelObjPropPageAPassword::GetMessageMap() const {
    static const MessageMap map(CZelLinkAddressPage::GetMessageMap(), {
        {EN_CHANGE, IDC_LINK_ADDRESS, &CZelObjPropPageAPassword::OnAddressChange},
        {EN_CHANGE, IDC_LINK_PROTECTED, &CZelObjPropPageAPassword::OnProtectedChange},
        {EN_CHANGE, IDC_LINK_PASSWORD, &CZelObjPropPageAPassword::OnProtectedChange},
        {BN_CLICKED, IDC_LINK_PROTECTED_FILE, &CZelObjPropPageAPassword::OnProtectedFile},
        {BN_CLICKED, IDC_LINK_PROTECTED_URL, &CZelObjPropPageAPassword::OnProtectedUrl},
    });
    return &map;
}

void CZelObjPropPageAPassword::subclassControls() {
    protectedEdit_.SubclassDlgItem(IDC_LINK_PROTECTED, this);
    addressEdit_.SubclassDlgItem(IDC_LINK_ADDRESS, this);
    // protectedObject_ is built first because both buttons take its raw pointer; the page owns all
    // three.
    protectedObject_ = std::make_unique<Zelopp::Impl::MyTextObject>(&protectedPage_);
    protectedFileButton_ =
        std::make_unique<Zelopp::Impl::FButtonHtml>(link_->getAdapter(), protectedObject_.get(), this);
    protectedUrlButton_ = std::make_unique<Zelopp::Impl::GetUrlButton>(protectedObject_.get());
}

CString CZelObjPropPageAPassword::documentUrl() const {
    CZelAdapterFileIF* files = getAdapterFiles(link_->getAdapter());
    return files ? files->getDocumentLocation(0) : CString();
}

void CZelObjPropPageAPassword::fillFromElement(Element* el) {
    address_ = Zelopp::eDom::GetAttrValue(el, L"HREF");
    CString onclick = Zelopp::eDom::GetAttrValue(el, L"ONCLICK");
    Document* doc = el ? el->getOwnerDocument() : nullptr;
    // Without ONCLICK or a document the link is treated as unprotected, and protected_ is not set.
    if (onclick.IsEmpty() || !doc)
        return;
    std::vector<Element*> scripts;
    Zelopp::eDom::FindElementsInChildren(scripts, doc->getHTMLElement(), ElementKind::SCRIPT);
    CString docUrl = documentUrl();
    for (Element* script : scripts) {
        CString src = Zelopp::eDom::GetAttrValue(script, L"SRC");
        if (src.Find(kPasswordScriptName) < 0)
            continue;
        CString page, password;
        // A result of 0 means a page and a password were read. The first such script wins and the
        // scan stops.
        if (CZelBPassword::GetProtectedPathAndPassword(docUrl, src, onclick, page, password) == 0) {
            protectedPage_ = page;
            password_ = password;
            protected_ = true;
            break;
        }
    }
}

void CZelObjPropPageAPassword::enableControls(CZelObjPropDlg* sheet, Element* el) {
    enableByHref(sheet, el,
                 {IDC_LINK_PROTECTED, IDC_LINK_PROTECTED_FILE, IDC_LINK_PROTECTED_URL, IDC_LINK_ADDRESS,
                  IDC_LINK_FILE_BUTTON, IDC_LINK_CHOOSER_BUTTON});
    // A kept password is not shown; the note says an empty field keeps it.
    if (CWnd* note = GetDlgItem(IDC_LINK_PASSWORD_NOTE))
        note->ShowWindow(protected_ ? SW_SHOW : SW_HIDE);
}

std::unique_ptr<Zelopp::Impl::TextObject> CZelObjPropPageAPassword::makeAddressObject() {
    return std::make_unique<Zelopp::Impl::MyTextObject>(&address_);
}

void CZelObjPropPageAPassword::OnProtectedChange() {
    if (initialised_ && !showing_)
        SetModified();
}

// UpdateData(TRUE) takes the typed fields first. The fields are refreshed and the page marked
// modified only when the button reports success.
void CZelObjPropPageAPassword::OnProtectedFile() {
    if (!initialised_ || !UpdateData(TRUE) || !protectedFileButton_->press())
        return;
    showMembers();
    SetModified();
}

void CZelObjPropPageAPassword::OnProtectedUrl() {
    if (!initialised_ || !UpdateData(TRUE) || !protectedUrlButton_->fetchBrowserUrl())
        return;
    showMembers();
    SetModified();
}

// Returning FALSE keeps the sheet open with focus on the field at fault. Example: a protected link
// with an empty password field passes, as the kept case. An unprotected link with an empty field
// fails, because 0 is under 4.
BOOL CZelObjPropPageAPassword::applyAddress(CZelObjPropDlg* sheet, Element* el) {
    if (protectedPage_.IsEmpty()) {
        zel::afxMessageBox(IDS_LINK_PROTECTED_REQUIRED, MB_OK);
        GotoDlgCtrl(&protectedEdit_);
        return FALSE;
    }
    // An empty field keeps the password the link has; it cannot be shown.
    int length = password_.GetLength();
    bool keep = protected_ && length == 0;
    if (!keep && (length < kShortestPassword || length > kLongestPassword)) {
        zel::afxMessageBox(IDS_LINK_PASSWORD_LENGTH, MB_OK);
        GotoDlgCtrl(GetDlgItem(IDC_LINK_PASSWORD));
        return FALSE;
    }
    // In the kept case the empty password_ is passed as it is. The document URL is the one
    // fillFromElement read against.
    CZelAPassword::SetOrReplacePassword(el->getOwnerDocument(), el, address_, protectedPage_, password_,
                                        documentUrl());
    return TRUE;
}
