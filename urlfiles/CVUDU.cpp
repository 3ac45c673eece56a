/*
 * Link-sheet page that lists the user's URLs through the UserUrlList helpers and makes the chosen
 * row's URL (column 1) the link element's HREF. initPage registers the page as
 * urlFiles().openUserUrlPage. OnDestroy and the destructor clear that registration only while it
 * still points here. OnSetActive and OnKillActive keep the shared LinkPage in step, selecting the
 * row that matches its href and handing back a changed URL and the target. OnApply writes
 * attributes only when this page was the last active link page; otherwise it leaves them to the
 * base class.
 */
#include "urlfiles/CVUDU.h"

#include <string>

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "pages/html/links/LinkPage.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/urlfiles.h"
#include "urlfiles/CVUDUEdit.h"
#include "urlfiles/UserUrlList.h"

using namespace Zelopp;

CVUDU::CVUDU(eAttr::Ai::LinkPage* link) : CZelPropPage(IDD_LINK_USERURL), link_(link) {}

// registered_ is set in initPage and cleared in OnDestroy, so a page whose window never existed
// leaves the registration alone.
CVUDU::~CVUDU() {
    if (registered_ && urlFiles().openUserUrlPage == this)
        urlFiles().openUserUrlPage = nullptr;
}

const MessageMap* CVUDU::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_USERURL_EDIT_LIST, &CVUDU::OnEditList},
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CVUDU::OnAdvanced},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CVUDU::OnElementDialog},
    });
    return &map;
}

// The row matching the element's current HREF attribute is selected, and the TARGET combo is
// handed to the sheet for enabling.
BOOL CVUDU::initPage() {
    CZelPropPage::initPage();
    list_.SubclassDlgItem(IDC_USERURL_LIST, this);
    target_.SubclassDlgItem(IDC_USERURL_TARGET, this);
    UserUrlList::initColumns(list_);
    UserUrlList::fillRows(list_);
    urlFiles().openUserUrlPage = this;
    registered_ = true;
    link_->fillTargetCombo(&target_);
    Element* el = link_->getElement();
    UserUrlList::selectRowByUrl(list_, CString(eDom::GetAttrValue(el, L"HREF")));
    if (CZelObjPropDlg* sheet = getSheet()) {
        sheet->enableIfDefined(&target_, el, L"TARGET");
        sheet->enableCommonButtons(this, el);
    }
    UpdateData(FALSE);
    return TRUE;
}

// The row is chosen from the LinkPage's href rather than the attribute, so an address set on
// another link page shows up here.
BOOL CVUDU::OnSetActive() {
    BOOL shown = CZelPropPage::OnSetActive();
    link_->setActiveLinkPage(IDD_LINK_USERURL);
    UserUrlList::selectRowByUrl(list_, link_->getHref());
    link_->showTarget(&target_);
    return shown;
}

// Column 0 is the entry's name and column 1 its URL. With no row selected, the result is an empty
// string.
CString CVUDU::selectedText(int column) const {
    int row = UserUrlList::selectedRow(list_);
    return row >= 0 ? list_.GetItemText(row, column) : CString();
}

// An empty selection leaves the href alone, while the target is taken back on every leave.
BOOL CVUDU::OnKillActive() {
    // The entry of the link's own address, written with other escapes,
    // leaves the address as the page has it.
    CString url = selectedText(1);
    if (!url.IsEmpty() && !UserUrlList::sameUrl(url, link_->getHref()))
        link_->setHref(url);
    link_->takeTarget(&target_);
    return CZelPropPage::OnKillActive();
}

// HREF is written when the chosen URL differs by sameUrl or when the attribute is missing. For an
// AREA element, NOHREF is also removed.
BOOL CVUDU::OnApply() {
    if (link_->activeLinkPage != static_cast<int>(IDD_LINK_USERURL))
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    link_->takeTarget(&target_);
    Element* el = link_->getElement();
    CZelObjPropDlg* sheet = getSheet();
    if (el && sheet) {
        CString url = selectedText(1);
        // No entry chosen (an empty list, say): the link keeps its address
        // rather than losing it to a look at this page.
        if (!url.IsEmpty()) {
            CString href(eDom::GetAttrValue(el, L"HREF"));
            if (!UserUrlList::sameUrl(url, href) || !eDom::IsAttrExist(el, L"HREF"))
                sheet->setAttr(el, L"HREF", url.str());
            if (el->getElementID() == ElementKind::AREA) {
                sheet->removeAttr(el, L"NOHREF");
                // A new area takes the entry's name as its text, unless it has one.
                CString name = selectedText(0);
                if ((el->getUpdateFlags() & Node::UPDATE_CREATED) && eDom::GetAttrValue(el, L"ALT").empty() &&
                    !name.IsEmpty())
                    sheet->setAttr(el, L"ALT", name.str());
            }
        }
    }
    return CZelPropPage::OnApply();
}

void CVUDU::OnDestroy() {
    if (urlFiles().openUserUrlPage == this)
        urlFiles().openUserUrlPage = nullptr;
    registered_ = false;
    CZelPropPage::OnDestroy();
}

// The selection is found again by name first and by URL second. If entry "Docs" was renamed to
// "Manual" but kept its URL, the name search fails and the URL finds it.
void CVUDU::refillUserUrls() {
    CString name = selectedText(0), url = selectedText(1);
    list_.DeleteAllItems();
    UserUrlList::fillRows(list_);
    if (UserUrlList::selectRowByName(list_, name) < 0)
        UserUrlList::selectRowByPrefix(list_, url);
}

// The dialog opens in edit mode, seeded with the selected name and URL, and its result is not read
// here.
void CVUDU::OnEditList() {
    CVUDUEdit dialog(selectedText(0), selectedText(1), this, false);
    dialog.DoModal();
}

// Only an IDOK result marks the page modified. OnElementDialog differs only in the last argument
// passed.
void CVUDU::OnAdvanced() {
    if (zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 0) == IDOK)
        SetModified();
}

void CVUDU::OnElementDialog() {
    if (zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 1) == IDOK)
        SetModified();
}
