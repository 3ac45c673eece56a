#include "pages/html/mobile/EzwebPages.h"

#include <cwchar>

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "resources/ids/mobile.h"
#include "toolkit/DataExchange.h"

namespace {

/// The file chooser's kind for sounds.
constexpr int kChooseSound = 3;

// A null page gives a null element, and the text pages then skip both reading and writing because
// they test element_ first.
Element* elementOf(eAttr::Ai::Page* page) { return page ? page->getElement() : nullptr; }

}  // namespace

// --- One text attribute ---

CZelEzwebTextDlg::CZelEzwebTextDlg(UINT templateId, int fieldId, const wchar_t* attribute, Element* el)
    : CZelElementPropPage(templateId, el), fieldId_(fieldId), attribute_(attribute) {}

// An empty or absent attribute leaves the field as the template has it. initialised_ is set after
// SetDlgItemText so that the EN_CHANGE this causes does not mark the page changed.
BOOL CZelEzwebTextDlg::initPage() {
    CZelPropPage::initPage();
    if (element_) {
        std::wstring text = element_->getAttribute(attribute_);
        if (!text.empty())
            SetDlgItemText(fieldId_, text.c_str());
    }
    initialised_ = true;
    return TRUE;
}

// The field's EN_CHANGE is consumed even before initialisation, but only afterwards does it set
// changed_ and enable Apply.
bool CZelEzwebTextDlg::OnUnhandledMessage(const Message& m) {
    if (m.message == WM_COMMAND && m.id == fieldId_ && m.code == EN_CHANGE) {
        if (initialised_) {
            changed_ = true;
            SetModified();
        }
        return true;
    }
    return CZelElementPropPage::OnUnhandledMessage(m);
}

// The field is read at apply time and written only when it was edited since the last apply.
// Clearing changed_ means a second apply without an edit writes nothing.
BOOL CZelEzwebTextDlg::OnApply() {
    if (changed_ && element_) {
        CString text;
        GetDlgItemText(fieldId_, text);
        writeAttr(attribute_, text.str());
        changed_ = false;
    }
    return CZelPropPage::OnApply();
}

CZelEzwebTitleDlg::CZelEzwebTitleDlg(eAttr::Ai::Page* page, int)
    : CZelEzwebTextDlg(IDD_EZWEB_TITLE, IDC_EZWEB_TITLE, L"title", elementOf(page)) {}

// With no option engine the page is always wanted; otherwise the link or image option decides,
// with false as its default. Example: an image (flag 0) with the image-title option off gets no
// page, and null is returned.
std::unique_ptr<CPropertyPage> makeEzwebTitlePage(eAttr::Ai::Page& page, int flag) {
    bool wanted = !COptionEngineer::getInstance() ||
                  COptionEngineer::flag(flag ? OptionKey::kLinkTitle : OptionKey::kImageTitle, false);
    // A link always has its title page in the EZweb mode.
    if (flag && page.getAdapter() && page.getAdapter()->isEzwebMode(0))
        wanted = true;
    if (!wanted)
        return nullptr;
    return std::make_unique<CZelEzwebTitleDlg>(&page, flag);
}

CZelEzweb1TextFormatDlg::CZelEzweb1TextFormatDlg(eAttr::Ai::Page* page, PvcServant*)
    : CZelEzwebTextDlg(IDD_EZWEB_FORMAT, IDC_EZWEB_FORMAT, L"format", elementOf(page)) {}

CZelEzwebMTextFormatDlg::CZelEzwebMTextFormatDlg(eAttr::Ai::Page* page, PvcServant*)
    : CZelEzwebTextDlg(IDD_EZWEB_FORMAT, IDC_EZWEB_FORMAT, L"format", elementOf(page)) {}

// --- Copyright of an image ---

CZelEzwebImgCopyrightDlg::CZelEzwebImgCopyrightDlg(Element* el)
    : CZelElementPropPage(IDD_EZWEB_IMG_COPYRIGHT, el) {}

// Only "yes" in any letter case checks Yes; an absent attribute or any other value checks No.
BOOL CZelEzwebImgCopyrightDlg::initPage() {
    CZelPropPage::initPage();
    bool yes = element_ && zel::equalsNoCase(element_->getAttribute(L"copyright"), L"yes");
    CheckRadioButton(IDC_COPYRIGHT_YES, IDC_COPYRIGHT_NO, yes ? IDC_COPYRIGHT_YES : IDC_COPYRIGHT_NO);
    initialised_ = true;
    return TRUE;
}

// When neither button is checked nothing is written; Yes writes "yes" whatever the attribute held
// before.
BOOL CZelEzwebImgCopyrightDlg::OnApply() {
    if (element_) {
        int chosen = GetCheckedRadioButton(IDC_COPYRIGHT_YES, IDC_COPYRIGHT_NO);
        // An absent attribute read as "no" stays absent while "no" is kept,
        // so that OK without a change writes nothing.
        bool absent = element_->getAttributeNode(L"copyright") == nullptr;
        if (chosen == IDC_COPYRIGHT_YES)
            writeAttr(L"copyright", L"yes");
        else if (chosen == IDC_COPYRIGHT_NO && !absent)
            writeAttr(L"copyright", L"no");
    }
    return CZelPropPage::OnApply();
}

// --- Background sound ---

CZelEzwebBgsoundDlg::CZelEzwebBgsoundDlg(Element* el) : CZelElementPropPage(IDD_EZWEB_BGSOUND, el) {}

CString CZelEzwebBgsoundDlg::normalLoop(const CString& text) {
    return zel::equalsNoCase(text.str(), L"infinite") ? CString(L"infinite") : text;
}

// Example: " 12 " trims to "12", which wcstod consumes fully, so it passes. "2.5" fails on the dot
// before any parsing, and "3x" fails because wcstod stops at "x".
bool CZelEzwebBgsoundDlg::isLoopCount(const CString& text) {
    CString t = text;
    t.Trim();
    if (t.IsEmpty() || t.Find(L'.') >= 0)
        return false;
    wchar_t* end = nullptr;
    std::wcstod(t.GetString(), &end);
    return end && *end == 0;
}

void CZelEzwebBgsoundDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_BGSOUND_LOOP, loop_);
    DDX_Text(pDX, IDC_BGSOUND_SRC, src_);
}

// The first UpdateData binds loop_ to its control through DDX_Control so the four choices can be
// added; the second shows src_ once it has been read. A loop found in the list is selected, and
// any other, such as "7", is put into the edit part as text.
BOOL CZelEzwebBgsoundDlg::initPage() {
    CZelPropPage::initPage();
    UpdateData(FALSE);
    for (const wchar_t* item : {L"1", L"2", L"3", L"infinite"})
        loop_.AddString(item);
    if (element_) {
        src_ = element_->getAttribute(L"src");
        lastLoop_ = normalLoop(CString(element_->getAttribute(L"loop")));
    }
    // shownLoop_ keeps the normalised starting loop so that OnApply can tell whether the user
    // changed it.
    shownLoop_ = lastLoop_;
    UpdateData(FALSE);
    int index = lastLoop_.IsEmpty() ? -1 : loop_.FindStringExact(-1, lastLoop_);
    if (index >= 0)
        loop_.SetCurSel(index);
    else
        loop_.SetWindowText(lastLoop_);
    initialised_ = true;
    return TRUE;
}

void CZelEzwebBgsoundDlg::markChanged() {
    if (!initialised_)
        return;
    changed_ = true;
    SetModified();
}

// Runs for typing in the edit part. lastLoop_ holds the last non-empty text, and that is what an
// emptied box shows again: "3" erased to "" shows "3".
void CZelEzwebBgsoundDlg::onLoopEdit() {
    if (!initialised_)
        return;
    markChanged();
    CString text;
    loop_.GetWindowText(text);
    // An emptied loop falls back to the last value it had.
    if (text.IsEmpty())
        loop_.SetWindowText(lastLoop_);
    else
        lastLoop_ = text;
}

// Nothing changes without a file service, on cancel, or with an empty choice. The normalised path
// goes into the source field, whose EN_CHANGE then marks the page changed through
// OnUnhandledMessage.
void CZelEzwebBgsoundDlg::onBrowse() {
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    if (!files)
        return;
    CString chosen;
    if (!files->chooseFile(chosen, kChooseSound, files->getSite(), files->getDocumentLocation(1), CString(),
                           CString(), this) ||
        chosen.IsEmpty())
        return;
    zel::sheet::normalizeFilePath(chosen);
    SetDlgItemText(IDC_BGSOUND_SRC, chosen);
}

// Each handled notification returns true after its action; selection and source edits only mark
// the page changed.
bool CZelEzwebBgsoundDlg::OnUnhandledMessage(const Message& m) {
    if (m.message == WM_COMMAND) {
        if (m.id == IDC_BGSOUND_LOOP && m.code == CBN_EDITCHANGE)
            return onLoopEdit(), true;
        if (m.id == IDC_BGSOUND_LOOP && m.code == CBN_SELCHANGE)
            return markChanged(), true;
        if (m.id == IDC_BGSOUND_SRC && m.code == EN_CHANGE)
            return markChanged(), true;
        if (m.id == IDC_BGSOUND_BROWSE && m.code == BN_CLICKED)
            return onBrowse(), true;
    }
    return CZelElementPropPage::OnUnhandledMessage(m);
}

// Nothing is written without an edit since the last apply. After any change src is written, even
// when only the loop was edited. Example: shown "2" and typed "2.5" writes src alone, because
// isLoopCount rejects "2.5".
BOOL CZelEzwebBgsoundDlg::OnApply() {
    if (!changed_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    CString typed;
    loop_.GetWindowText(typed);
    CString loop = normalLoop(typed);
    writeAttr(L"src", src_.str());
    // The loop as it was shown ("INFINITE" shown as "infinite") stays as written.
    if (typed != shownLoop_ && (loop == L"infinite" || isLoopCount(loop)))
        writeAttr(L"loop", loop.str());
    changed_ = false;
    return CZelPropPage::OnApply();
}

namespace eAttr::Ai {

void EzwebBgsoundPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(ElementKind::BGSOUND); }

// Nothing is appended when beginAppend refuses; otherwise one sound page over the page's element
// is added.
void EzwebBgsoundPage::appendDialogPages(DialogPageList& list) {
    if (!beginAppend(IDS_TITLE_BGSOUND))
        return;
    list.push_back(std::make_unique<CZelEzwebBgsoundDlg>(element_));
}

}  // namespace eAttr::Ai
