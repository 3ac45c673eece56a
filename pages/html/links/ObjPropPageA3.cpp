/*
 * The label page splits an address into a file and a label, and getAddressText joins them back.
 * The label combo lists the anchor names of that file, read from its HTML, or of the document
 * being edited when the file is empty. listFile_ holds the file the list was built from, so
 * setAddressText reloads only when another file arrives. showing_ marks text the code itself sets,
 * so OnLabelChange reports user edits alone.
 */
#include "pages/html/links/ObjPropPageA3.h"

#include "content/TextObject.h"
#include "framework/CZelObjPropDlg.h"
#include "pages/html/links/LinkText.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/CZelTktUtil.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"
#include "platform/services/links/LinkOptions.h"
#include "platform/services/links/LinkedDocuments.h"
#include "pages/html/links/LinkPage.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"

CZelObjPropPageA3::CZelObjPropPageA3(eAttr::Ai::LinkPage* link) : CZelLinkAddressPage(IDD_LINK_LABEL_TARGET, link) {}

void CZelObjPropPageA3::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_LINK_LABEL_FILE, file_);
    DDX_CBString(pDX, IDC_LINK_LABEL, label_);
}

const MessageMap* CZelObjPropPageA3::GetMessageMap() const {
    static const MessageMap map(CZelLinkAddressPage::GetMessageMap(), {
        {EN_CHANGE, IDC_LINK_LABEL_FILE, &CZelObjPropPageA3::OnAddressChange},
        {CBN_EDITCHANGE, IDC_LINK_LABEL, &CZelObjPropPageA3::OnLabelChange},
        {CBN_SELCHANGE, IDC_LINK_LABEL, &CZelObjPropPageA3::OnLabelChange},
    });
    return &map;
}

void CZelObjPropPageA3::subclassControls() {
    fileEdit_.SubclassDlgItem(IDC_LINK_LABEL_FILE, this);
    labelCombo_.SubclassDlgItem(IDC_LINK_LABEL, this);
}

void CZelObjPropPageA3::fillFromElement(Element* el) {
    // setAddressText loads labels only once initialised_ is set, so filling loads them itself.
    setAddressText(CString(Zelopp::eDom::GetAttrValue(el, L"HREF")));
    loadLabels();
    // A mail address is no file to look for labels in.
    if (Url(file_).get_element(Url::Scheme).CompareNoCase(L"MAILTO") == 0)
        file_.Empty();
}

void CZelObjPropPageA3::enableControls(CZelObjPropDlg* sheet, Element* el) {
    enableByHref(sheet, el, {IDC_LINK_LABEL_FILE, IDC_LINK_LABEL, IDC_LINK_FILE_BUTTON, IDC_LINK_CHOOSER_BUTTON});
}

std::unique_ptr<Zelopp::Impl::TextObject> CZelObjPropPageA3::makeAddressObject() {
    return std::make_unique<Zelopp::Impl::MyTextObject>(&file_);
}

// Example: file "a.html" and label "top" give "a.html#top"; an empty label gives "a.html" alone.
CString CZelObjPropPageA3::getAddressText() { return Zelopp::links::joinLabel(file_, label_); }

void CZelObjPropPageA3::setAddressText(const CString& text) {
    Zelopp::links::FileAndLabel parts = Zelopp::links::splitLabel(text);
    file_ = parts.file;
    label_ = parts.label;
    // Another file came with the address: its labels are the ones to offer.
    if (initialised_ && file_ != listFile_)
        loadLabels();
}

void CZelObjPropPageA3::onAddressReplaced() { loadLabels(); }

void CZelObjPropPageA3::OnLabelChange() {
    if (!initialised_ || showing_)
        return;
    addressChanged();
}

std::vector<CString> CZelObjPropPageA3::labels() const {
    std::vector<CString> out;
    for (int i = 0; i < labelCombo_.GetCount(); ++i) {
        CString item;
        labelCombo_.GetLBText(i, item);
        out.push_back(item);
    }
    return out;
}

void CZelObjPropPageA3::loadLabels() {
    // Set before the list is built, even when the file yields no labels, so setAddressText does
    // not try the same file again on each change.
    listFile_ = file_;
    if (!file_.IsEmpty()) {
        loadLabelsFromFile(file_);
    } else if (CZelObjPropDlg* sheet = getSheet(); sheet && sheet->getDomUtBase()) {
        scanLabels(*sheet->getDomUtBase());
    }
    // Refilling the list leaves the label being typed where it was.
    if (labelCombo_.IsWindow()) {
        bool was = showing_;
        // showing_ is restored rather than cleared, so a caller that had set it keeps it.
        showing_ = true;
        labelCombo_.SetWindowText(label_);
        showing_ = was;
    }
}

bool CZelObjPropPageA3::loadLabelsFromFile(const CString& file) {
    CZelAdapterFileIF* files = getAdapterFiles(link_->getAdapter());
    SiteIF* site = files ? files->getSite() : nullptr;
    CString location = files ? files->getDocumentLocation(0) : CString();
    CString location2 = files ? files->getDocumentLocation(1) : CString();
    CString url = SIFLinkUtil::getAbsUrl(site, file, location, location2, 0, this);
    // Only HTML files give labels, and only when a DOM exists to parse them; every failure returns
    // false with the list untouched.
    if (CZelTktUtil::whatKindOfFile(url, false) != CZelTktUtil::kHtmlFile || !DOM::getDOM())
        return false;
    BasePropertyIF* prop = SIFUtil::getPropertyIF(site, url, location, this);
    if (!prop)
        return false;
    std::string buffer;
    bool read = SIFLinkUtil::getContent(prop, buffer);
    // The property is released whether or not the content was read.
    prop->release();
    if (!read)
        return false;
    TagLibsMania libs(site);
    Document* doc = CZelDomUtDoc::getDocument(buffer.data(), buffer.size(), &libs);
    if (!doc)
        return false;
    {
        DomUtil util(doc, nullptr);
        scanLabels(util);
    }
    CZelDomUtDoc::deleteDocument(doc);
    return true;
}

void CZelObjPropPageA3::scanLabels(const DomUtBase& util) {
    labelCombo_.ResetContent();
    std::vector<Element*> anchors;
    util.getElementByTagId(anchors, ElementKind::A, false, nullptr);
    // Without the option each anchor gives its NAME and ID. With it, anchors give NAME alone and
    // IDs come from every element that has one, anchors included, so no anchor ID is listed twice
    // by these loops.
    bool idsAsLabels = COptionEngineer::flag(OptionKey::kIdsAsLabels, false);
    for (Element* a : anchors) {
        labelCombo_.AddString(CString(a->getAttribute(L"NAME")), 1, 1);
        if (!idsAsLabels)
            labelCombo_.AddString(CString(a->getAttribute(L"ID")), 1, 1);
    }
    if (!idsAsLabels)
        return;
    std::vector<Element*> withId;
    util.getElementByAttributrName(withId, L"ID", nullptr);
    for (Element* e : withId)
        labelCombo_.AddString(CString(e->getAttribute(L"ID")), 1, 1);
}
