/*
 * Implements property pages for server-side include directives. One class serves include, fsize
 * and flastmod, which differ only in the Layout of template, path edit and browse button; exec
 * picks CMD or CGI, echo picks VAR from a loaded choice list, and config sets TIMEFMT and SIZEFMT.
 * Each initPage reads the element, fills the controls, records the initial values and then sets
 * initialised_, and the radio and list handlers act only after that. Each OnApply reads the
 * controls back and changes the element only when something differs from that snapshot, so an
 * untouched directive keeps its attributes as written.
 */
#include "pages/html/ssi/ObjPropPageSsi.h"

#include "framework/SheetServices.h"
#include "platform/dom/Element.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "resources/ids/ssi.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"

namespace {

// One layout per directive; the message map lists all three browse ids because the same handler
// serves whichever template is shown.
const CZelObjPropPageSsiFile::Layout kIncludeLayout{IDD_SSI_INCLUDE, IDC_SSI_INCLUDE_PATH, IDC_SSI_INCLUDE_BROWSE};
const CZelObjPropPageSsiFile::Layout kFsizeLayout{IDD_SSI_FSIZE, IDC_SSI_FSIZE_PATH, IDC_SSI_FSIZE_BROWSE};
const CZelObjPropPageSsiFile::Layout kFlastmodLayout{IDD_SSI_FLASTMOD, IDC_SSI_FLASTMOD_PATH,
                                                     IDC_SSI_FLASTMOD_BROWSE};

// Clears the list first so that a repeated initPage does not add the entries twice; a control that
// is not a combo box is left alone.
void fillChoices(CWnd* control, const std::vector<SsiChoice>& choices) {
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo)
        return;
    combo->ResetContent();
    for (const SsiChoice& c : choices)
        combo->AddString(c.label);
}

/// The first entry whose value is value (exactly), else the free-text entry.
/// found tells which.
int choiceFor(const std::vector<SsiChoice>& choices, const CString& value, bool& found) {
    // With entries valued "x" and "" (free text), "x" gives 0 and found true, while "y" gives 1
    // and found false. Without a free-text entry, "y" gives -1. An empty value never matches a
    // valued entry.
    for (size_t i = 0; i < choices.size(); ++i)
        if (!choices[i].value.IsEmpty() && choices[i].value == value) {
            found = true;
            return static_cast<int>(i);
        }
    found = false;
    for (size_t i = 0; i < choices.size(); ++i)
        if (choices[i].value.IsEmpty())
            return static_cast<int>(i);
    return -1;
}

int comboSelection(CWnd* control) {
    auto* combo = dynamic_cast<CComboBox*>(control);
    // Returns -1 when the control is not a combo box, or when GetCurSel reports that nothing is
    // selected.
    return combo ? combo->GetCurSel() : -1;
}

}  // namespace

// --- include, fsize, flastmod ----------------------------------------------------

CZelObjPropPageSsiFile::CZelObjPropPageSsiFile(const Layout& layout, Element* el)
    : CZelElementPropPage(layout.templateId, el), layout_(layout) {}

CZelObjPropPageSsiInclude::CZelObjPropPageSsiInclude(Element* el) : CZelObjPropPageSsiFile(kIncludeLayout, el) {}
CZelObjPropPageSsiFsize::CZelObjPropPageSsiFsize(Element* el) : CZelObjPropPageSsiFile(kFsizeLayout, el) {}
CZelObjPropPageSsiFlastmod::CZelObjPropPageSsiFlastmod(Element* el)
    : CZelObjPropPageSsiFile(kFlastmodLayout, el) {}

void CZelObjPropPageSsiFile::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, layout_.pathId, path_); }

const MessageMap* CZelObjPropPageSsiFile::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_SSI_FILE, &CZelObjPropPageSsiFile::OnFile},
        {BN_CLICKED, IDC_SSI_VIRTUAL, &CZelObjPropPageSsiFile::OnVirtual},
        {BN_CLICKED, IDC_SSI_INCLUDE_BROWSE, &CZelObjPropPageSsiFile::OnBrowse},
        {BN_CLICKED, IDC_SSI_FSIZE_BROWSE, &CZelObjPropPageSsiFile::OnBrowse},
        {BN_CLICKED, IDC_SSI_FLASTMOD_BROWSE, &CZelObjPropPageSsiFile::OnBrowse},
    });
    return &map;
}

BOOL CZelObjPropPageSsiFile::initPage() {
    CZelPropPage::initPage();
    // If neither attribute is present, the path is empty and FILE is selected.
    selectedRadio_ = IDC_SSI_FILE;
    // A FILE attribute wins, even an empty one; VIRTUAL is read without it.
    if (Attr* file = element_ ? element_->getAttributeNode(L"FILE") : nullptr) {
        path_ = file->getValue();
    } else if (Attr* virt = element_ ? element_->getAttributeNode(L"VIRTUAL") : nullptr) {
        path_ = virt->getValue();
        selectedRadio_ = IDC_SSI_VIRTUAL;
    }
    // CheckRadioButton checks selectedRadio_ and clears every other button whose id lies between
    // the two bounds.
    CheckRadioButton(IDC_SSI_FILE, IDC_SSI_VIRTUAL, selectedRadio_);
    UpdateData(FALSE);
    // The snapshot is taken after the controls are filled, so OnApply compares against what the
    // page first showed.
    initialPath_ = path_;
    initialRadio_ = selectedRadio_;
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageSsiFile::OnFile() {
    if (initialised_)
        selectedRadio_ = IDC_SSI_FILE;
}

void CZelObjPropPageSsiFile::OnVirtual() {
    if (initialised_)
        selectedRadio_ = IDC_SSI_VIRTUAL;
}

void CZelObjPropPageSsiFile::OnBrowse() {
    // Does nothing before initPage or without a file service; a cancelled or empty choice keeps
    // the path.
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    if (!initialised_ || !files)
        return;
    CString chosen;
    if (!files->chooseFile(chosen, kChooseInclude, files->getSite(), files->getDocumentLocation(1), CString(),
                           CString(), this) ||
        chosen.IsEmpty())
        return;
    // toLongPath runs before normalizeFilePath. Both path_ and the edit get the result, and
    // OnApply's UpdateData(TRUE) reads the edit anyway.
    zel::sheet::toLongPath(chosen);
    zel::sheet::normalizeFilePath(chosen);
    path_ = chosen;
    SetDlgItemText(layout_.pathId, path_);
}

BOOL CZelObjPropPageSsiFile::OnApply() {
    if (!element_ || !initialised_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    // Switching the radio moves the path to the other attribute: FILE="a" with VIRTUAL chosen
    // becomes VIRTUAL="a", and FILE is removed. With no change, the element is left untouched.
    if (path_ != initialPath_ || selectedRadio_ != initialRadio_) {
        bool file = selectedRadio_ == IDC_SSI_FILE;
        element_->setAttribute(file ? L"FILE" : L"VIRTUAL", path_.str());
        element_->removeAttribute(file ? L"VIRTUAL" : L"FILE");
    }
    UpdateData(FALSE);
    return CZelPropPage::OnApply();
}

// --- exec -------------------------------------------------------------------------

CZelObjPropPageSsiExec::CZelObjPropPageSsiExec(Element* el) : CZelElementPropPage(IDD_SSI_EXEC, el) {}

void CZelObjPropPageSsiExec::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_SSI_EXEC_TEXT, text_); }

const MessageMap* CZelObjPropPageSsiExec::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_SSI_CMD, &CZelObjPropPageSsiExec::OnCmd},
        {BN_CLICKED, IDC_SSI_CGI, &CZelObjPropPageSsiExec::OnCgi},
    });
    return &map;
}

BOOL CZelObjPropPageSsiExec::initPage() {
    CZelPropPage::initPage();
    selectedRadio_ = IDC_SSI_CGI;
    if (element_) {
        text_ = element_->getAttribute(L"CMD");
        // A CMD attribute, even an empty one, selects CMD; CGI is read only when CMD is absent.
        if (!text_.IsEmpty() || element_->getAttributeNode(L"CMD"))
            selectedRadio_ = IDC_SSI_CMD;
        else
            text_ = element_->getAttribute(L"CGI");
    }
    CheckRadioButton(IDC_SSI_CMD, IDC_SSI_CGI, selectedRadio_);
    UpdateData(FALSE);
    initialText_ = text_;
    initialRadio_ = selectedRadio_;
    initialised_ = true;
    return TRUE;
}

// Radio handlers only record the choice; OnApply compares it with the snapshot.
void CZelObjPropPageSsiExec::OnCmd() {
    if (initialised_)
        selectedRadio_ = IDC_SSI_CMD;
}

void CZelObjPropPageSsiExec::OnCgi() {
    if (initialised_)
        selectedRadio_ = IDC_SSI_CGI;
}

BOOL CZelObjPropPageSsiExec::OnApply() {
    if (!element_ || !initialised_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    // The chosen attribute gets the text and the other one is removed, as with include.
    if (text_ != initialText_ || selectedRadio_ != initialRadio_) {
        bool cmd = selectedRadio_ == IDC_SSI_CMD;
        element_->setAttribute(cmd ? L"CMD" : L"CGI", text_.str());
        element_->removeAttribute(cmd ? L"CGI" : L"CMD");
    }
    UpdateData(FALSE);
    return CZelPropPage::OnApply();
}

// --- echo -------------------------------------------------------------------------

CZelObjPropPageSsiEcho::CZelObjPropPageSsiEcho(Element* el) : CZelElementPropPage(IDD_SSI_ECHO, el) {}

void CZelObjPropPageSsiEcho::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_SSI_ECHO_TEXT, freeText_);
    DDX_CBIndex(pDX, IDC_SSI_ECHO_VAR, selection_);
}

const MessageMap* CZelObjPropPageSsiEcho::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_SSI_ECHO_VAR, &CZelObjPropPageSsiEcho::OnSelect},
    });
    return &map;
}

BOOL CZelObjPropPageSsiEcho::initPage() {
    CZelPropPage::initPage();
    echoList_.clear();
    loadSsiChoices(SsiFormatFile::kEchoVariables, echoList_);
    fillChoices(GetDlgItem(IDC_SSI_ECHO_VAR), echoList_);
    // With no VAR, nothing is selected, so an untouched page leaves VAR absent.
    selection_ = -1;
    bool typed = false;
    // A VAR written empty stays the typed entry, so that it is kept as it is.
    if (element_ && element_->getAttributeNode(L"VAR")) {
        freeText_ = element_->getAttribute(L"VAR");
        bool found = false;
        // freeText_ keeps the VAR value even when an entry matches. The edit is enabled only for
        // an unmatched value, which selects the free-text entry, or -1 if the list has none.
        selection_ = choiceFor(echoList_, freeText_, found);
        typed = !found;
    }
    enableControl(IDC_SSI_ECHO_TEXT, typed);
    UpdateData(FALSE);
    initialText_ = freeText_;
    initialSelection_ = selection_;
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageSsiEcho::OnSelect() {
    if (!initialised_)
        return;
    int at = comboSelection(GetDlgItem(IDC_SSI_ECHO_VAR));
    if (at < 0 || at >= static_cast<int>(echoList_.size()))
        return;
    const CString& value = echoList_[at].value;
    // A valued entry copies its value into the edit and locks it; the free-text entry unlocks the
    // edit and keeps its text.
    enableControl(IDC_SSI_ECHO_TEXT, value.IsEmpty());
    if (!value.IsEmpty())
        SetDlgItemText(IDC_SSI_ECHO_TEXT, value);
}

BOOL CZelObjPropPageSsiEcho::OnApply() {
    if (!element_ || !initialised_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (selection_ != initialSelection_ || freeText_ != initialText_) {
        // A valued entry writes its own value, the free-text entry writes the typed text, and no
        // selection removes VAR.
        if (selection_ >= 0 && selection_ < static_cast<int>(echoList_.size())) {
            const CString& value = echoList_[selection_].value;
            element_->setAttribute(L"VAR", (value.IsEmpty() ? freeText_ : value).str());
        } else {
            element_->removeAttribute(L"VAR");
        }
    }
    UpdateData(FALSE);
    return CZelPropPage::OnApply();
}

// --- config -----------------------------------------------------------------------

CZelObjPropPageSsiConfig::CZelObjPropPageSsiConfig(Element* el) : CZelElementPropPage(IDD_SSI_CONFIG, el) {}

void CZelObjPropPageSsiConfig::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_SSI_TIMEFMT_ON, timeOn_);
    DDX_CBIndex(pDX, IDC_SSI_TIMEFMT, selection_);
    DDX_Text(pDX, IDC_SSI_TIMEFMT_TEXT, freeText_);
    DDX_Check(pDX, IDC_SSI_SIZEFMT_ON, sizeOn_);
}

const MessageMap* CZelObjPropPageSsiConfig::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_SSI_TIMEFMT_ON, &CZelObjPropPageSsiConfig::OnTimeCheck},
        {BN_CLICKED, IDC_SSI_SIZEFMT_ON, &CZelObjPropPageSsiConfig::OnSizeCheck},
        {BN_CLICKED, IDC_SSI_SIZE_BYTES, &CZelObjPropPageSsiConfig::OnBytes},
        {BN_CLICKED, IDC_SSI_SIZE_ABBREV, &CZelObjPropPageSsiConfig::OnAbbrev},
        {CBN_SELCHANGE, IDC_SSI_TIMEFMT, &CZelObjPropPageSsiConfig::OnSelect},
    });
    return &map;
}

BOOL CZelObjPropPageSsiConfig::initPage() {
    CZelPropPage::initPage();
    timeList_.clear();
    loadSsiChoices(SsiFormatFile::kTimeFormats, timeList_);
    fillChoices(GetDlgItem(IDC_SSI_TIMEFMT), timeList_);
    selectedRadio_ = IDC_SSI_SIZE_ABBREV;
    // An empty TIMEFMT counts as absent and leaves the box off.
    CString timefmt = element_ ? CString(element_->getAttribute(L"TIMEFMT")) : CString();
    bool typed = false;
    if (timefmt.IsEmpty()) {
        timeOn_ = 0;
    } else {
        freeText_ = timefmt;
        timeOn_ = 1;
        bool found = false;
        selection_ = choiceFor(timeList_, timefmt, found);
        typed = !found;
    }
    enableControl(IDC_SSI_TIMEFMT, timeOn_ != 0);
    // The typed-format edit is enabled only for a loaded TIMEFMT that matches no valued entry.
    enableControl(IDC_SSI_TIMEFMT_TEXT, typed);
    CString sizefmt = element_ ? CString(element_->getAttribute(L"SIZEFMT")) : CString();
    sizeOn_ = sizefmt.IsEmpty() ? 0 : 1;
    // Only the exact, case-sensitive "bytes" selects bytes; any other non-empty value, "BYTES"
    // too, shows abbrev. SIZEFMT is rewritten only if the box or the radio changes.
    if (sizefmt == L"bytes")
        selectedRadio_ = IDC_SSI_SIZE_BYTES;
    enableControl(IDC_SSI_SIZE_BYTES, sizeOn_ != 0);
    enableControl(IDC_SSI_SIZE_ABBREV, sizeOn_ != 0);
    CheckRadioButton(IDC_SSI_SIZE_BYTES, IDC_SSI_SIZE_ABBREV, selectedRadio_);
    UpdateData(FALSE);
    // The snapshot is taken after the controls are filled, for OnApply's comparison of both
    // formats.
    initialTimeOn_ = timeOn_;
    initialSelection_ = selection_;
    initialText_ = freeText_;
    initialSizeOn_ = sizeOn_;
    initialRadio_ = selectedRadio_;
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageSsiConfig::OnTimeCheck() {
    if (!initialised_)
        return;
    // Only the format list follows the box; the typed-format edit keeps its state.
    enableControl(IDC_SSI_TIMEFMT, IsDlgButtonChecked(IDC_SSI_TIMEFMT_ON) == BST_CHECKED);
}

void CZelObjPropPageSsiConfig::OnSizeCheck() {
    if (!initialised_)
        return;
    bool on = IsDlgButtonChecked(IDC_SSI_SIZEFMT_ON) == BST_CHECKED;
    enableControl(IDC_SSI_SIZE_BYTES, on);
    enableControl(IDC_SSI_SIZE_ABBREV, on);
}

void CZelObjPropPageSsiConfig::OnBytes() {
    if (initialised_)
        selectedRadio_ = IDC_SSI_SIZE_BYTES;
}

void CZelObjPropPageSsiConfig::OnAbbrev() {
    if (initialised_)
        selectedRadio_ = IDC_SSI_SIZE_ABBREV;
}

void CZelObjPropPageSsiConfig::OnSelect() {
    if (!initialised_)
        return;
    int at = comboSelection(GetDlgItem(IDC_SSI_TIMEFMT));
    if (at < 0 || at >= static_cast<int>(timeList_.size()))
        return;
    const CString& value = timeList_[at].value;
    enableControl(IDC_SSI_TIMEFMT_TEXT, value.IsEmpty());
    if (!value.IsEmpty())
        SetDlgItemText(IDC_SSI_TIMEFMT_TEXT, value);
}

BOOL CZelObjPropPageSsiConfig::OnApply() {
    if (!element_ || !initialised_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (timeOn_ != initialTimeOn_ || selection_ != initialSelection_ || freeText_ != initialText_) {
        // With the box off or no valid selection, TIMEFMT is removed; a valued entry writes its
        // value, and the free-text entry writes the typed text.
        if (timeOn_ && selection_ >= 0 && selection_ < static_cast<int>(timeList_.size())) {
            const CString& value = timeList_[selection_].value;
            element_->setAttribute(L"TIMEFMT", (value.IsEmpty() ? freeText_ : value).str());
        } else {
            element_->removeAttribute(L"TIMEFMT");
        }
    }
    if (sizeOn_ != initialSizeOn_ || selectedRadio_ != initialRadio_) {
        // SIZEFMT is written as "bytes" or "abbrev" according to the radio, or removed when the
        // box is off.
        if (sizeOn_)
            element_->setAttribute(L"SIZEFMT", selectedRadio_ == IDC_SSI_SIZE_BYTES ? L"bytes" : L"abbrev");
        else
            element_->removeAttribute(L"SIZEFMT");
    }
    UpdateData(FALSE);
    return CZelPropPage::OnApply();
}
