/*
 * Edits the CITE and DATETIME attributes of an element through a text box, a check box and a date
 * picker and time picker. initPage fills the controls from the element and sets initialised_ only
 * at the end, so each handler ignores notifications raised while filling. Each handler marks the
 * page modified and sets a dirty flag for one attribute. OnApply writes only the flagged
 * attributes and then clears the flags. The UTC offset taken in initPage is used both to read the
 * stored moment and to write it back.
 */
#include "pages/html/text/ObjPropPageInsDel.h"

#include "framework/SheetServices.h"
#include "pages/html/text/CiteAddress.h"
#include "pages/html/text/DateTimeText.h"
#include "platform/dom/Element.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/PathUtil.h"
#include "resources/ids/text.h"
#include "toolkit/CDateTimeCtrl.h"

CZelObjPropPageInsDel::CZelObjPropPageInsDel(Element* el) : CZelElementPropPage(IDD_OBJPROP_INSDEL, el) {}

const MessageMap* CZelObjPropPageInsDel::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_CITE, &CZelObjPropPageInsDel::OnChangeCite},
        {BN_CLICKED, IDC_CITE_BROWSE, &CZelObjPropPageInsDel::OnBrowse},
        {BN_CLICKED, IDC_INSDEL_DATETIME, &CZelObjPropPageInsDel::OnDateTimeBox},
        {BN_CLICKED, IDC_INSDEL_NOW, &CZelObjPropPageInsDel::OnNow},
        {DTN_DATETIMECHANGE, IDC_INSDEL_DATE, &CZelObjPropPageInsDel::OnPickerChange},
        {DTN_DATETIMECHANGE, IDC_INSDEL_TIME, &CZelObjPropPageInsDel::OnPickerChange},
        {WM_DROPFILES, &CZelObjPropPageInsDel::OnDropFiles},
    });
    return &map;
}

CDateTimeCtrl* CZelObjPropPageInsDel::datePicker() const {
    return dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_INSDEL_DATE));
}

CDateTimeCtrl* CZelObjPropPageInsDel::timePicker() const {
    return dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_INSDEL_TIME));
}

void CZelObjPropPageInsDel::showInPickers(const SYSTEMTIME& time) {
    if (CDateTimeCtrl* date = datePicker())
        date->SetTime(&time);
    if (CDateTimeCtrl* clock = timePicker())
        clock->SetTime(&time);
}

void CZelObjPropPageInsDel::enablePickers() {
    bool on = IsDlgButtonChecked(IDC_INSDEL_DATETIME) == BST_CHECKED;
    for (int id : {IDC_INSDEL_DATE, IDC_INSDEL_TIME, IDC_INSDEL_NOW})
        enableControl(id, on);
}

BOOL CZelObjPropPageInsDel::initPage() {
    CZelPropPage::initPage();
    // With no element both strings are empty, so the box starts clear and the pickers show the
    // current time.
    std::wstring cite = element_ ? element_->getAttribute(L"CITE") : std::wstring();
    CString datetime(element_ ? element_->getAttribute(L"DATETIME") : std::wstring());
    SetDlgItemText(IDC_CITE, cite.c_str());
    CheckDlgButton(IDC_INSDEL_DATETIME, datetime.IsEmpty() ? BST_UNCHECKED : BST_CHECKED);
    SYSTEMTIME shown = zel::localTimeNow();
    // The offset is taken once and kept so that OnApply formats with the same offset that was used
    // to parse.
    localOffset_ = zel::pages::localUtcOffsetMinutes();
    // A text that is no date and time shows the current one.
    if (!datetime.IsEmpty())
        zel::pages::parseDateTime(datetime, localOffset_, shown);
    showInPickers(shown);
    // This must run before the check below, which disables the pickers and the now button again
    // when DATETIME is not defined for the element, whatever the box says.
    enablePickers();
    enableIfDefined(IDC_CITE, L"CITE");
    enableIfDefined(IDC_CITE_BROWSE, L"CITE");
    if (!enableIfDefined(IDC_INSDEL_DATETIME, L"DATETIME"))
        for (int id : {IDC_INSDEL_DATE, IDC_INSDEL_TIME, IDC_INSDEL_NOW})
            enableControl(id, false);
    enableCommonButtons();
    // Set last: SetDlgItemText and SetTime above may send EN_CHANGE or DTN_DATETIMECHANGE, and
    // those must not mark the page modified.
    initialised_ = true;
    DragAcceptFiles(TRUE);
    return TRUE;
}

void CZelObjPropPageInsDel::OnChangeCite() {
    if (!initialised_)
        return;
    SetModified();
    citeChanged_ = true;
}

void CZelObjPropPageInsDel::OnBrowse() {
    CString address;
    // If the chooser returns false, the box and the dirty flag stay as they were.
    if (!initialised_ || !zel::pages::chooseCiteAddress(getAdapterFiles(adapter()), this, address))
        return;
    SetDlgItemText(IDC_CITE, address);
    SetModified();
    citeChanged_ = true;
}

void CZelObjPropPageInsDel::OnDateTimeBox() {
    if (!initialised_)
        return;
    enablePickers();
    SetModified();
    datetimeChanged_ = true;
}

void CZelObjPropPageInsDel::OnNow() {
    if (!initialised_)
        return;
    showInPickers(zel::localTimeNow());
    SetModified();
    datetimeChanged_ = true;
}

void CZelObjPropPageInsDel::OnPickerChange(NMHDR*, LRESULT* result) {
    // The result is set to 0 before the initialised_ check, so ignored notifications also return
    // 0.
    if (result)
        *result = 0;
    if (!initialised_)
        return;
    SetModified();
    datetimeChanged_ = true;
}

void CZelObjPropPageInsDel::OnDropFiles(HDROP drop) {
    if (!initialised_)
        return;
    CString text;
    zel::sheet::readDroppedFile(drop, text);
    CString scheme = zel::sheet::urlScheme(text);
    // A dropped text with no scheme, or with the file scheme, is turned into a long, normalised
    // file path; any other scheme is kept as dropped.
    if (scheme.IsEmpty() || scheme.CompareNoCase(L"file") == 0) {
        text = strip_file_colon(text);
        zel::sheet::toLongPath(text);
        zel::sheet::normalizeFilePath(text);
    }
    // If nothing usable is left, the CITE box keeps its old text.
    if (text.IsEmpty())
        return;
    SetDlgItemText(IDC_CITE, text);
    SetModified();
    citeChanged_ = true;
}

BOOL CZelObjPropPageInsDel::OnApply() {
    // With no element, nothing is written, but the base apply still runs.
    if (!element_)
        return CZelPropPage::OnApply();
    if (citeChanged_) {
        CString cite;
        GetDlgItemText(IDC_CITE, cite);
        writeAttr(L"CITE", cite.str());
    }
    if (datetimeChanged_) {
        CString datetime;
        SYSTEMTIME date, time;
        CDateTimeCtrl* datePick = datePicker();
        CDateTimeCtrl* timePick = timePicker();
        // An empty DATETIME is written when the box is clear, when either picker is missing, or
        // when a picker returns anything other than GDT_VALID.
        if (IsDlgButtonChecked(IDC_INSDEL_DATETIME) == BST_CHECKED && datePick && timePick &&
            datePick->GetTime(&date) == GDT_VALID && timePick->GetTime(&time) == GDT_VALID)
            datetime = zel::pages::formatDateTime(date, time, localOffset_);
        writeAttr(L"DATETIME", datetime.str());
    }
    // The flags are cleared so that a second Apply with no new edits writes nothing.
    citeChanged_ = datetimeChanged_ = false;
    return CZelPropPage::OnApply();
}
