/*
 * Implements the behaviour shared by the address-editing link pages. initPage builds the address
 * text object and its buttons, fills the controls from the element and enables them. Each
 * activation then either re-reads the page's own controls, when it was already the last address
 * page shown, or loads the LinkPage's shared href and target. Leaving the page hands both back. On
 * OK only the active address page writes HREF. showing_ marks the page's own control updates so
 * the change handlers ignore them, and initialised_ keeps every handler idle until initPage has
 * finished.
 */
#include "pages/html/links/LinkAddressPage.h"

#include "content/FileButton.h"
#include "content/GetUrlButton.h"
#include "content/TextObject.h"
#include "framework/CZelObjPropDlg.h"
#include "framework/PageRegistry.h"
#include "framework/SheetServices.h"
#include "pages/html/links/LinkPage.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelAppEngineer.h"
#include "platform/adapter/CZelDllFunctionEngineer.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"
#include "platform/services/links/FrameBorder.h"
#include "platform/services/links/LinkElements.h"
#include "platform/services/links/LinkOptions.h"
#include "platform/services/links/SiteChooser.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/links.h"
#include "toolkit/MessageBox.h"

CZelLinkAddressPage::CZelLinkAddressPage(UINT templateId, eAttr::Ai::LinkPage* link)
    : CZelPropPage(templateId), link_(link) {}

CZelLinkAddressPage::~CZelLinkAddressPage() = default;

// --- First display ---

BOOL CZelLinkAddressPage::initPage() {
    // The target combo and the diagram are subclassed before subclassControls and
    // makeAddressObject, so a text object made over a control finds its window in place.
    target_.SubclassDlgItem(IDC_LINK_TARGET, this);
    diagram_.SubclassDlgItem(IDC_LINK_FRAME_DIAGRAM, this);
    subclassControls();
    Element* el = link_->getElement();
    // The text object is made before both buttons, which take its raw pointer. Members are
    // destroyed in reverse order of declaration, so both buttons go before the object they point
    // to.
    addressObject_ = makeAddressObject();
    fileButton_ = std::make_unique<Zelopp::Impl::FButtonHtml>(link_->getAdapter(), addressObject_.get(), this);
    urlButton_ = std::make_unique<Zelopp::Impl::GetUrlButton>(addressObject_.get());

    fillFromElement(el);
    // With showing_ set, any change notification raised while the base class fills the controls is
    // ignored by OnAddressChange and OnTargetChange.
    showing_ = true;
    CZelPropPage::initPage();
    showing_ = false;

    CZelObjPropDlg* sheet = getSheet();
    if (sheet)
        sheet->enableIfDefined(&target_, el, L"TARGET");
    enableControls(sheet, el);
    // The combo is filled after enabling, so the current target is added and selected even when it
    // is neither a reserved target nor a frame.
    link_->fillTargetCombo(&target_);
    bool frames = link_->hasFrames();
    zel::sheet::showControl(&diagram_, frames);
    if (frames && sheet)
        sheet->enableIfDefined(&diagram_, el, L"TARGET");
    // Without a frame manager frameBorder_ stays null, and drawing and diagram clicks are skipped
    // everywhere else.
    if (link_->getFrameManager())
        frameBorder_ = std::make_unique<FrameBorder>(link_->getFrameManager(), this, &diagram_, &target_);
    DragAcceptFiles(TRUE);
    if (sheet) {
        sheet->enableCommonButtons(this, el);
        // The list editor is there only when a family gives the list.
        if (CWnd* edit = GetDlgItem(IDC_LINK_EDIT_PARAMS))
            edit->EnableWindow(eAttr::Ai::pageRegistry().userUrls.editUserUrls != nullptr);
    }
    // Set last, so handlers fired by any of the setup above return at once.
    initialised_ = true;
    return TRUE;
}

// --- Moving between the pages ---

BOOL CZelLinkAddressPage::OnSetActive() {
    showing_ = true;
    BOOL shown = CZelPropPage::OnSetActive();
    showing_ = false;
    int id = static_cast<int>(templateId());
    // The same id means this page was the last address page shown. A different id means another
    // address page may have changed the shared href, so it is loaded in. setActiveLinkPage records
    // the id only when it is one of LinkPage's address pages.
    if (link_->activeLinkPage == id) {
        // No other address page came in between: the page's own fields are
        // the address (after a row switch they are the ones the sheet kept).
        UpdateData(TRUE);
    } else {
        link_->setActiveLinkPage(id);
        setAddressText(link_->getHref());
        link_->showTarget(&target_);
    }
    // Pushes the members to the controls, whichever branch filled them.
    showMembers();
    if (frameBorder_)
        frameBorder_->draw();
    return shown;
}

BOOL CZelLinkAddressPage::OnKillActive() {
    // When the base class refuses to leave, nothing is handed back and the shared href and target
    // keep their earlier values.
    if (!CZelPropPage::OnKillActive())
        return FALSE;
    storeHref();
    link_->takeTarget(&target_);
    return TRUE;
}

void CZelLinkAddressPage::storeHref() { link_->setHref(getAddressText()); }

// --- OK ---

BOOL CZelLinkAddressPage::OnApply() {
    // Address pages that are not the active one do not write, so HREF comes from the last address
    // page shown.
    if (link_->activeLinkPage != static_cast<int>(templateId()))
        return CZelPropPage::OnApply();
    // The combo is read into LinkPage here, before its commit writes TARGET.
    link_->takeTarget(&target_);
    CZelObjPropDlg* sheet = getSheet();
    Element* el = link_->getElement();
    if (sheet && el && !applyAddress(sheet, el))
        return FALSE;
    return CZelPropPage::OnApply();
}

BOOL CZelLinkAddressPage::applyAddress(CZelObjPropDlg* sheet, Element* el) {
    // The default never refuses. Pages that must validate override applyAddress and return FALSE.
    writeHref(sheet, el, getAddressText(), usesRolloverRule());
    return TRUE;
}

// Example: an empty text on a rollover image or rollover source becomes "#". If the element's HREF
// already reads the resulting text, nothing is written.
void CZelLinkAddressPage::writeHref(CZelObjPropDlg* sheet, Element* el, CString text, bool rolloverRule) {
    // A rollover needs a link to hang its handlers on.
    if (text.IsEmpty() && rolloverRule && (RollOverUtility::isRollover(el) || RollOverUtility::isRolloverSource(el)))
        text = L"#";
    // An untouched address is not rewritten (an empty HREF stays as it is).
    if (text.str() == Zelopp::eDom::GetAttrValue(el, L"HREF"))
        return;
    sheet->writeAttr(el, L"HREF", text.str());
}

// --- Shared steps ---

void CZelLinkAddressPage::showMembers() {
    // showing_ is saved and restored, so a call made while initPage or OnSetActive already holds
    // it leaves it set.
    bool was = showing_;
    showing_ = true;
    UpdateData(FALSE);
    showing_ = was;
}

void CZelLinkAddressPage::addressChanged() {
    SetModified();
    if (frameBorder_)
        frameBorder_->draw();
}

// Without a sheet nothing is enabled. Ids with no control on this page are skipped.
void CZelLinkAddressPage::enableByHref(CZelObjPropDlg* sheet, Element* el, std::initializer_list<int> ids) {
    if (!sheet)
        return;
    for (int id : ids)
        if (CWnd* control = GetDlgItem(id))
            sheet->enableIfDefined(control, el, L"HREF");
}

bool CZelLinkAddressPage::runChooser() {
    CZelCoreAdapterIF* adapter = link_->getAdapter();
    const CZelAppEngineer* app = CZelAppEngineer::getInstance();
    // The site chooser is used when the option is set or the application is in site mode.
    // Otherwise, or without an adapter, the browser URL button fills the address.
    bool siteChooser = COptionEngineer::flag(OptionKey::kSiteChooser, false) || (app && app->isSiteMode());
    if (!adapter || !siteChooser)
        return urlButton_ && urlButton_->fetchBrowserUrl();

    CZelDllFunctionEngineer* registry = CZelDllFunctionEngineer::getInstance();
    auto* chooser = registry ? registry->GetFunctionAddr<HostEntry::SiteChooserFunction>(
                                   HostEntry::kSiteChooserFunction)
                             : nullptr;
    // A host without the chooser entry leaves the address unchanged and reports no change.
    if (!chooser)
        return false;
    CZelAdapterFileIF* files = getAdapterFiles(adapter);
    SiteIF* site = files ? files->getSite() : nullptr;
    // Both document locations stay empty when the adapter gives no file interface.
    CString location = files ? files->getDocumentLocation(0) : CString();
    CString location2 = files ? files->getDocumentLocation(1) : CString();
    CString address = addressObject_->getText();
    BasePropertyIF* seed = SIFUtil::getPropertyIF(site, address, location, location2, this);
    // The chooser edits address in place. The seed is released whatever the outcome, and the text
    // object takes the new address only when the chooser reports a change.
    bool changed = (*chooser)(adapter, address, seed, this);
    if (seed)
        seed->release();
    if (changed)
        addressObject_->setText(address);
    return changed;
}

void CZelLinkAddressPage::registerAddress(UINT emptyMessage, int addressControl, bool nameRequired) {
    // A failed exchange has already shown its own complaint, so nothing more is done.
    if (!UpdateData(TRUE))
        return;
    CString url = getAddressText();
    if (url.IsEmpty()) {
        zel::afxMessageBox(emptyMessage, MB_OK);
        GotoDlgCtrl(GetDlgItem(addressControl));
        return;
    }
    if (nameRequired && regName_.IsEmpty()) {
        zel::afxMessageBox(IDS_NAME_REQUIRED, MB_OK);
        GotoDlgCtrl(GetDlgItem(IDC_LINK_REG_NAME));
        return;
    }
    // Without a registered hook nothing is stored once validation has passed.
    if (auto registerUserUrl = eAttr::Ai::pageRegistry().userUrls.registerUserUrl)
        registerUserUrl(regName_, url);
}

void CZelLinkAddressPage::editUserUrls() {
    if (!UpdateData(TRUE))
        return;
    if (auto editUserUrls = eAttr::Ai::pageRegistry().userUrls.editUserUrls)
        editUserUrls(this, regName_, getAddressText());
}

// --- Handlers ---

const MessageMap* CZelLinkAddressPage::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {CBN_EDITCHANGE, IDC_LINK_TARGET, &CZelLinkAddressPage::OnTargetChange},
        {CBN_SELCHANGE, IDC_LINK_TARGET, &CZelLinkAddressPage::OnTargetChange},
        {BN_CLICKED, IDC_LINK_FILE_BUTTON, &CZelLinkAddressPage::OnFileButton},
        {BN_CLICKED, IDC_LINK_CHOOSER_BUTTON, &CZelLinkAddressPage::OnChooserButton},
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CZelLinkAddressPage::OnAdvanced},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CZelLinkAddressPage::OnElementDialog},
        {WM_DROPFILES, &CZelLinkAddressPage::OnDropFile},
    });
    return &map;
}

void CZelLinkAddressPage::OnAddressChange() {
    // The page is marked modified first. The controls are then read into the members, so
    // onAddressReplaced sees the text as typed.
    if (!initialised_ || showing_)
        return;
    addressChanged();
    UpdateData(TRUE);
    onAddressReplaced();
}

void CZelLinkAddressPage::OnTargetChange() {
    if (!initialised_ || showing_)
        return;
    addressChanged();
}

void CZelLinkAddressPage::takeNewAddress() {
    // A text object on a control has changed the control, one on a member
    // the member.
    if (dynamic_cast<Zelopp::Impl::TObjCombo*>(addressObject_.get()))
        UpdateData(TRUE);
    showMembers();
    addressChanged();
    onAddressReplaced();
}

void CZelLinkAddressPage::OnFileButton() {
    // The controls are read first so the button starts from the text on screen. press returns true
    // only when it put in a new address.
    if (initialised_ && UpdateData(TRUE) && fileButton_->press())
        takeNewAddress();
}

void CZelLinkAddressPage::OnChooserButton() {
    if (initialised_ && UpdateData(TRUE) && runChooser())
        takeNewAddress();
}

void CZelLinkAddressPage::OnDropFile(HDROP drop) {
    if (!initialised_)
        return;
    CString text;
    zel::sheet::readDroppedFile(drop, text);
    if (text.IsEmpty())
        return;
    CString scheme = zel::sheet::urlScheme(text);
    // Only a text without a scheme or with the file scheme is treated as a path: the file prefix
    // is stripped, the path converted, lengthened and prefixed again. When that yields an empty
    // string the dropped text is kept, and any other scheme is taken unchanged.
    if (scheme.IsEmpty() || scheme.CompareNoCase(L"file") == 0) {
        CString path = conv_std_path(strip_file_colon(text));
        zel::sheet::toLongPath(path);
        path = cat_file_colon(path);
        if (!path.IsEmpty())
            text = path;
    }
    // The other members are brought up to date before the dropped address replaces the text
    // object's text.
    if (!UpdateData(TRUE))
        return;
    addressObject_->setText(text);
    takeNewAddress();
}

void CZelLinkAddressPage::OnLButtonDown(UINT, CPoint point) {
    // Only a click the frame diagram takes as a frame choice redraws the diagram and marks the
    // page modified.
    if (!initialised_ || !frameBorder_ || !frameBorder_->doLButtonDown(point))
        return;
    frameBorder_->draw();
    SetModified();
}

void CZelLinkAddressPage::OnAdvanced() {
    // The page is marked modified only when the element dialog closes with OK.
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 0) == IDOK)
        SetModified();
}

void CZelLinkAddressPage::OnElementDialog() {
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 1) == IDOK)
        SetModified();
}
