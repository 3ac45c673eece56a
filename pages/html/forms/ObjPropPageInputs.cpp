/*
 * Shows and validates the attributes of INPUT elements in property pages, one page per kind of
 * input: text or password, check box, radio button, push button and file field. A shared base
 * marks the page modified on field edits and checks count fields. Each page fills its controls in
 * initPage, enables each control only where its attribute is defined, and validates in OnApply
 * before calling the base apply. The text, check box, radio and push button pages move values to
 * and from fields of their logical page object through DoDataExchange. The file page reads the
 * element's attributes directly and writes them back itself. Every handler does nothing until
 * initialised_ is set at the end of initPage.
 */
#include "pages/html/forms/ObjPropPageInputs.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "pages/html/forms/FormChecks.h"
#include "pages/html/forms/InputPages.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZelFileSelectUtil.h"
#include "resources/ids/forms.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

using zel::forms::checkNamePresent;
using zel::forms::checkNameUnique;

namespace {

// Upper bound of the size and max-length spins whenever the sheet is not in target mode A.
constexpr int kMaxCount = 999;

// Sets the range 0..upper on the child with this id, but only if that child is a CSpinButtonCtrl;
// a missing child or one of another type is skipped silently.
void setSpin(CWnd* page, int id, int upper) {
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(page->GetDlgItem(id)))
        spin->SetRange32(0, upper);
}

// True only when the child exists and is enabled. The pages test this before calling
// enableIfDefined, so a control that is already disabled is left as it is.
bool enabled(CWnd* page, int id) {
    CWnd* w = page->GetDlgItem(id);
    return w && w->IsWindowEnabled();
}

}  // namespace

// --- Shared ------------------------------------------------------------------

const MessageMap* CZelInputPropPage::GetMessageMap() const {
    // Built once and chained to the element page's map. The listed edit changes, radio-group combo
    // edits and selections, and button clicks all go to OnFieldChange. Subclasses chain their own
    // maps onto this one.
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, 20936, &CZelInputPropPage::OnFieldChange},
        {EN_CHANGE, 20975, &CZelInputPropPage::OnFieldChange},
        {EN_CHANGE, 20794, &CZelInputPropPage::OnFieldChange},
        {EN_CHANGE, 20795, &CZelInputPropPage::OnFieldChange},
        {EN_CHANGE, 20905, &CZelInputPropPage::OnFieldChange},
        {EN_CHANGE, 20906, &CZelInputPropPage::OnFieldChange},
        {EN_CHANGE, 20796, &CZelInputPropPage::OnFieldChange},
        {EN_CHANGE, 20799, &CZelInputPropPage::OnFieldChange},
        {CBN_EDITCHANGE, IDC_RADIO_GROUP, &CZelInputPropPage::OnFieldChange},
        {CBN_SELCHANGE, IDC_RADIO_GROUP, &CZelInputPropPage::OnFieldChange},
        {BN_CLICKED, 20795, &CZelInputPropPage::OnFieldChange},
        {BN_CLICKED, 20922, &CZelInputPropPage::OnFieldChange},
        {BN_CLICKED, 21376, &CZelInputPropPage::OnFieldChange},
        {BN_CLICKED, 21377, &CZelInputPropPage::OnFieldChange},
        {BN_CLICKED, 21378, &CZelInputPropPage::OnFieldChange},
    });
    return &map;
}

// The guard is needed because UpdateData(FALSE) in initPage sends EN_CHANGE while it fills the
// edits; without it, merely opening the page would mark it modified.
void CZelInputPropPage::OnFieldChange() {
    if (initialised_)
        SetModified();
}

// A disabled field always passes, since its text is not checked. On invalid text the message box
// is shown, focus moves to the field and false is returned, so the caller's OnApply returns FALSE
// and the page stays open.
bool CZelInputPropPage::checkCount(int id, const CString& text) {
    if (!enabled(this, id) || zel::forms::isValidCount(text))
        return true;
    zel::afxMessageBox(IDS_INVALID_COUNT, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* field = GetDlgItem(id))
        GotoDlgCtrl(field);
    return false;
}

// --- Text field --------------------------------------------------------------

CZelObjPropPage1Text::CZelObjPropPage1Text(eAttr::Ai::TextFieldPage* page, PvcServant* pvc)
    : CZelInputPropPage(IDD_OBJPROP_1TEXT, page ? page->input : nullptr, pvc), page_(page) {}

// Adds the text/password radios to the shared map, so a type change updates the spin ranges as
// well as the modified mark.
const MessageMap* CZelObjPropPage1Text::GetMessageMap() const {
    static const MessageMap map(CZelInputPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_TEXT_TYPE_TEXT, &CZelObjPropPage1Text::OnTypeRadio},
        {BN_CLICKED, IDC_TEXT_TYPE_PASSWORD, &CZelObjPropPage1Text::OnTypeRadio},
    });
    return &map;
}

// UpdateData(FALSE) copies the page_ fields into the controls and UpdateData(TRUE) reads them
// back. page_ is dereferenced without a check, so every caller tests page_ before calling
// UpdateData.
void CZelObjPropPage1Text::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TEXT_NAME, page_->nameText);
    DDX_Text(pDX, IDC_TEXT_VALUE, page_->valueText);
    DDX_Text(pDX, IDC_TEXT_SIZE, page_->sizeText);
    DDX_Text(pDX, IDC_TEXT_MAXLENGTH, page_->maxLengthText);
    DDX_Check(pDX, IDC_TEXT_READONLY, page_->readOnly);
    DDX_Check(pDX, IDC_TEXT_DISABLED, page_->disabled);
}

// In target mode A the size spin stops at 16 and the max-length spin at 20 for a password or 256
// otherwise. Outside mode A both stop at kMaxCount (999). The lower bound is always 0, from
// setSpin.
void CZelObjPropPage1Text::setSpinRanges(bool password) {
    CZelObjPropDlg* sheet = getSheet();
    if (sheet && sheet->isTargetModeA()) {
        setSpin(this, IDC_TEXT_SIZE_SPIN, 16);
        setSpin(this, IDC_TEXT_MAXLENGTH_SPIN, password ? 20 : 256);
    } else {
        setSpin(this, IDC_TEXT_SIZE_SPIN, kMaxCount);
        setSpin(this, IDC_TEXT_MAXLENGTH_SPIN, kMaxCount);
    }
}

// The base init runs first. Without a logical page or an element the controls are left unfilled,
// but TRUE is still returned.
BOOL CZelObjPropPage1Text::initPage() {
    CZelPropPage::initPage();
    if (!page_ || !element_)
        return TRUE;
    // The fields are filled before the radio is checked and the ranges are set, so the spin ranges
    // match the stored type: a stored password starts with the 20 limit in mode A.
    UpdateData(FALSE);
    CheckRadioButton(IDC_TEXT_TYPE_TEXT, IDC_TEXT_TYPE_PASSWORD,
                     page_->password ? IDC_TEXT_TYPE_PASSWORD : IDC_TEXT_TYPE_TEXT);
    setSpinRanges(page_->password != 0);
    // Each control stays enabled only when its attribute is defined. Both type radios depend on
    // TYPE, and each spin depends on the same attribute as its edit.
    enableIfDefined(IDC_TEXT_TYPE_TEXT, L"TYPE");
    enableIfDefined(IDC_TEXT_TYPE_PASSWORD, L"TYPE");
    enableIfDefined(IDC_TEXT_NAME, L"NAME");
    enableIfDefined(IDC_TEXT_VALUE, L"VALUE");
    enableIfDefined(IDC_TEXT_SIZE, L"SIZE");
    enableIfDefined(IDC_TEXT_SIZE_SPIN, L"SIZE");
    enableIfDefined(IDC_TEXT_MAXLENGTH, L"MAXLENGTH");
    enableIfDefined(IDC_TEXT_MAXLENGTH_SPIN, L"MAXLENGTH");
    // DISABLED and READONLY are narrowed only while their boxes are still enabled, so a box
    // disabled earlier is never switched back on.
    if (enabled(this, IDC_TEXT_DISABLED))
        enableIfDefined(IDC_TEXT_DISABLED, L"DISABLED");
    if (enabled(this, IDC_TEXT_READONLY))
        enableIfDefined(IDC_TEXT_READONLY, L"READONLY");
    enableCommonButtons();
    bindStyleIndicator(style_, IDC_TEXT_STYLE_SIZE, L"SIZE", element_);
    // Set last, so that every notification raised during setup is ignored by the handlers.
    initialised_ = true;
    return TRUE;
}

// Records the change so OnApply writes the password flag. The ranges follow the new type at once:
// in mode A, choosing password lowers the max-length spin's top from 256 to 20.
void CZelObjPropPage1Text::OnTypeRadio() {
    if (!initialised_)
        return;
    typeChanged_ = true;
    setSpinRanges(IsDlgButtonChecked(IDC_TEXT_TYPE_PASSWORD) == BST_CHECKED);
    SetModified();
}

// The checks run in order: the two counts, then that a name is present, then that it is unique.
// The first failure returns FALSE with focus on the bad field, and nothing is written to page_
// beyond the values already read by UpdateData(TRUE).
BOOL CZelObjPropPage1Text::OnApply() {
    if (!page_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (!checkCount(IDC_TEXT_SIZE, page_->sizeText) || !checkCount(IDC_TEXT_MAXLENGTH, page_->maxLengthText))
        return FALSE;
    if (!checkNamePresent(this, page_->nameText, IDC_TEXT_NAME) ||
        !checkNameUnique(this, element_, page_->nameText, IDC_TEXT_NAME))
        return FALSE;
    // The password flag is written only when a type radio was clicked since the last apply;
    // otherwise the stored value is kept. The mark is cleared so the next apply does not write it
    // again.
    if (typeChanged_) {
        page_->password = IsDlgButtonChecked(IDC_TEXT_TYPE_PASSWORD) == BST_CHECKED ? 1 : 0;
        typeChanged_ = false;
    }
    return CZelPropPage::OnApply();
}

// --- Check box ---------------------------------------------------------------

CZelObjPropPageCheckbox::CZelObjPropPageCheckbox(eAttr::Ai::CheckBoxPage* page, PvcServant* pvc)
    : CZelInputPropPage(IDD_OBJPROP_CHECKBOX, page ? page->input : nullptr, pvc), page_(page) {}

// Exchanges name, value, checked state and both flags with the check box's logical page; page_
// must be non-null here.
void CZelObjPropPageCheckbox::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_CHECK_NAME, page_->nameText);
    DDX_Text(pDX, IDC_CHECK_VALUE, page_->valueText);
    DDX_Check(pDX, IDC_CHECK_CHECKED, page_->isChecked);
    DDX_Check(pDX, IDC_CHECK_DISABLED, page_->disabled);
    DDX_Check(pDX, IDC_CHECK_READONLY, page_->readOnly);
}

// Fills the controls, then enables each one only where its attribute is defined. READONLY and
// DISABLED are narrowed only if still enabled.
BOOL CZelObjPropPageCheckbox::initPage() {
    CZelPropPage::initPage();
    if (!page_ || !element_)
        return TRUE;
    UpdateData(FALSE);
    enableIfDefined(IDC_CHECK_VALUE, L"VALUE");
    enableIfDefined(IDC_CHECK_NAME, L"NAME");
    enableIfDefined(IDC_CHECK_CHECKED, L"CHECKED");
    if (enabled(this, IDC_CHECK_READONLY))
        enableIfDefined(IDC_CHECK_READONLY, L"READONLY");
    if (enabled(this, IDC_CHECK_DISABLED))
        enableIfDefined(IDC_CHECK_DISABLED, L"DISABLED");
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

// Only the name is validated: it must be present and unique within the form before the base apply
// commits.
BOOL CZelObjPropPageCheckbox::OnApply() {
    if (!page_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (!checkNamePresent(this, page_->nameText, IDC_CHECK_NAME) ||
        !checkNameUnique(this, element_, page_->nameText, IDC_CHECK_NAME))
        return FALSE;
    return CZelPropPage::OnApply();
}

// --- Radio button ------------------------------------------------------------

CZelObjPropPageRadiobtn::CZelObjPropPageRadiobtn(eAttr::Ai::RadioButtonPage* page, PvcServant* pvc)
    : CZelInputPropPage(IDD_OBJPROP_RADIOBTN, page ? page->input : nullptr, pvc), page_(page) {}

// The group is a combo, so its edit text (typed or picked) becomes the input's NAME through
// nameText.
void CZelObjPropPageRadiobtn::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_RADIO_GROUP, page_->nameText);
    DDX_Text(pDX, IDC_RADIO_VALUE, page_->valueText);
    DDX_Check(pDX, IDC_RADIO_CHECKED, page_->isChecked);
    DDX_Check(pDX, IDC_RADIO_DISABLED, page_->disabled);
    DDX_Check(pDX, IDC_RADIO_READONLY, page_->readOnly);
}

BOOL CZelObjPropPageRadiobtn::initPage() {
    CZelPropPage::initPage();
    // The combo is subclassed before the null check, so the wrapper is attached even when no page
    // or element is given.
    group_.SubclassDlgItem(IDC_RADIO_GROUP, this);
    if (!page_ || !element_)
        return TRUE;
    // Lists the name of every radio INPUT found among the form's children. A radio with an empty
    // NAME contributes its NAMEPROPERTY instead, and its item data is set to 1 to mark that. The
    // list is filled before UpdateData(FALSE) writes the current group name into the combo.
    if (page_->form) {
        std::vector<Element*> inputs;
        Zelopp::eDom::FindElementsInChildren(inputs, page_->form, ElementKind::INPUT);
        for (Element* input : inputs) {
            if (zel::forms::classifyInputType(input->getAttribute(L"TYPE")) != zel::forms::kRadio)
                continue;
            CString name(input->getAttribute(L"NAME").c_str());
            DWORD_PTR isProperty = 0;
            if (name.IsEmpty()) {
                name = input->getAttribute(L"NAMEPROPERTY").c_str();
                isProperty = 1;
            }
            int at = group_.AddString(name, 1, 1);
            // A negative index means the string was not added, so no item data is set for it.
            if (at >= 0)
                group_.SetItemData(at, isProperty);
        }
    }
    UpdateData(FALSE);
    enableIfDefined(IDC_RADIO_GROUP, L"NAME");
    enableIfDefined(IDC_RADIO_VALUE, L"VALUE");
    enableIfDefined(IDC_RADIO_CHECKED, L"CHECKED");
    if (enabled(this, IDC_RADIO_DISABLED))
        enableIfDefined(IDC_RADIO_DISABLED, L"DISABLED");
    if (enabled(this, IDC_RADIO_READONLY))
        enableIfDefined(IDC_RADIO_READONLY, L"READONLY");
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

// Beyond the name checks, the value must be unique within the chosen group; the focus then goes to
// the value field on failure.
BOOL CZelObjPropPageRadiobtn::OnApply() {
    if (!page_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (!checkNamePresent(this, page_->nameText, IDC_RADIO_GROUP) ||
        !checkNameUnique(this, element_, page_->nameText, IDC_RADIO_GROUP) ||
        !zel::forms::checkRadioValueUnique(this, element_, page_->nameText, page_->valueText, IDC_RADIO_VALUE))
        return FALSE;
    return CZelPropPage::OnApply();
}

// --- Push button -------------------------------------------------------------

namespace {
// Parallel tables indexed by buttonKind: index i gives both the radio and the TYPE value for that
// kind. Index 2 is the image kind and index 3 the plain button. CheckRadioButton relies on the
// radio ids running from IDC_PUSH_SUBMIT to IDC_PUSH_BUTTON.
constexpr int kKindRadios[] = {IDC_PUSH_SUBMIT, IDC_PUSH_RESET, IDC_PUSH_IMAGE, IDC_PUSH_BUTTON};
constexpr const wchar_t* kKindValues[] = {L"submit", L"reset", L"image", L"button"};
}  // namespace

CZelObjPropPagePushbtn::CZelObjPropPagePushbtn(eAttr::Ai::PushButtonPage* page, PvcServant* pvc)
    : CZelInputPropPage(IDD_OBJPROP_PUSHBTN, page ? page->input : nullptr, pvc), page_(page) {}

const MessageMap* CZelObjPropPagePushbtn::GetMessageMap() const {
    static const MessageMap map(CZelInputPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_PUSH_SUBMIT, &CZelObjPropPagePushbtn::OnKindRadio},
        {BN_CLICKED, IDC_PUSH_RESET, &CZelObjPropPagePushbtn::OnKindRadio},
        {BN_CLICKED, IDC_PUSH_IMAGE, &CZelObjPropPagePushbtn::OnKindRadio},
        {BN_CLICKED, IDC_PUSH_BUTTON, &CZelObjPropPagePushbtn::OnKindRadio},
        {BN_CLICKED, IDC_PUSH_BROWSE, &CZelObjPropPagePushbtn::OnBrowse},
        {WM_DROPFILES, &CZelObjPropPagePushbtn::OnDropFiles},
    });
    return &map;
}

void CZelObjPropPagePushbtn::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_PUSH_NAME, page_->nameText);
    DDX_Text(pDX, IDC_PUSH_VALUE, page_->valueText);
    DDX_Text(pDX, IDC_PUSH_SRC, page_->srcText);
    DDX_Text(pDX, IDC_PUSH_ALT, page_->altText);
    DDX_Check(pDX, IDC_PUSH_DISABLED, page_->disabled);
    DDX_Check(pDX, IDC_PUSH_READONLY, page_->readOnly);
}

// SRC, ALT and Browse are enabled only for the image kind, and VALUE only for the other kinds.
// File drops are accepted only for the image kind. For the image kind the three image controls are
// then narrowed again by whether SRC and ALT are defined.
void CZelObjPropPagePushbtn::enableImageFields(bool image) {
    for (int id : {IDC_PUSH_SRC, IDC_PUSH_ALT, IDC_PUSH_BROWSE})
        enableControl(id, image);
    enableControl(IDC_PUSH_VALUE, !image);
    DragAcceptFiles(image ? TRUE : FALSE);
    if (!image)
        return;
    enableIfDefined(IDC_PUSH_SRC, L"SRC");
    enableIfDefined(IDC_PUSH_BROWSE, L"SRC");
    enableIfDefined(IDC_PUSH_ALT, L"ALT");
}

BOOL CZelObjPropPagePushbtn::initPage() {
    CZelPropPage::initPage();
    if (!page_ || !element_)
        return TRUE;
    UpdateData(FALSE);
    // An out-of-range kind falls back to 3. For example buttonKind -1 checks IDC_PUSH_BUTTON and
    // disables the image fields.
    int kind = page_->buttonKind >= 0 && page_->buttonKind <= 3 ? page_->buttonKind : 3;
    CheckRadioButton(IDC_PUSH_SUBMIT, IDC_PUSH_BUTTON, kKindRadios[kind]);
    enableImageFields(kind == 2);
    // A kind radio is disabled when TYPE is not defined. When TYPE is defined and both a sheet and
    // pvc_ exist, it is still disabled if pvc_ reports that its own TYPE value is undefined.
    for (int i = 0; i < 4; ++i) {
        if (!enableIfDefined(kKindRadios[i], L"TYPE"))
            continue;
        if (getSheet() && pvc_ && !pvc_->isAttrValueDefined(ElementKind::INPUT, L"TYPE", kKindValues[i]))
            enableControl(kKindRadios[i], false);
    }
    if (enabled(this, IDC_PUSH_NAME))
        enableIfDefined(IDC_PUSH_NAME, L"NAME");
    if (enabled(this, IDC_PUSH_VALUE))
        enableIfDefined(IDC_PUSH_VALUE, L"VALUE");
    if (enabled(this, IDC_PUSH_DISABLED))
        enableIfDefined(IDC_PUSH_DISABLED, L"DISABLED");
    if (enabled(this, IDC_PUSH_READONLY))
        enableIfDefined(IDC_PUSH_READONLY, L"READONLY");
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

// Re-runs enableImageFields for the newly checked kind; buttonKind itself is stored only in
// OnApply.
void CZelObjPropPagePushbtn::OnKindRadio() {
    if (!initialised_)
        return;
    enableImageFields(IsDlgButtonChecked(IDC_PUSH_IMAGE) == BST_CHECKED);
    SetModified();
}

// The current SRC is passed to the chooser as its starting value. A missing button, a cancelled
// menu or an empty result leaves the field unchanged. A chosen path is normalised before it is
// written.
void CZelObjPropPagePushbtn::OnBrowse() {
    if (!initialised_)
        return;
    CString current, result;
    GetDlgItemText(IDC_PUSH_SRC, current);
    CWnd* button = GetDlgItem(IDC_PUSH_BROWSE);
    CZelFileSelectUtil chooser(adapter());
    if (!button || !chooser.selectImageMenu(button, result, current, 15, this) || result.IsEmpty())
        return;
    zel::sheet::normalizeFilePath(result);
    SetDlgItemText(IDC_PUSH_SRC, result);
    SetModified();
}

// Reachable only while drops are accepted, which is only for the image kind. An empty result
// leaves SRC unchanged.
void CZelObjPropPagePushbtn::OnDropFiles(HDROP drop) {
    if (!initialised_)
        return;
    CString dropped;
    zel::sheet::readDroppedFile(drop, dropped);
    if (dropped.IsEmpty())
        return;
    SetDlgItemText(IDC_PUSH_SRC, dropped);
    SetModified();
}

// Only uniqueness is checked here, so an empty name passes.
BOOL CZelObjPropPagePushbtn::OnApply() {
    if (!page_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (!checkNameUnique(this, element_, page_->nameText, IDC_PUSH_NAME))
        return FALSE;
    // buttonKind takes the index of the checked radio; if none is checked it keeps its previous
    // value.
    for (int i = 0; i < 4; ++i)
        if (IsDlgButtonChecked(kKindRadios[i]) == BST_CHECKED)
            page_->buttonKind = i;
    return CZelPropPage::OnApply();
}

// --- File field --------------------------------------------------------------

CZelObjPropPageFileInput::CZelObjPropPageFileInput(Element* input)
    : CZelInputPropPage(IDD_OBJPROP_FILEINPUT, input, nullptr) {}

// This page has no logical page and reads the attributes directly. The DISABLED and READONLY boxes
// are checked when the attribute node exists, whatever its value.
BOOL CZelObjPropPageFileInput::initPage() {
    CZelPropPage::initPage();
    if (!element_)
        return TRUE;
    SetDlgItemText(IDC_FILE_NAME, element_->getAttribute(L"NAME").c_str());
    SetDlgItemText(IDC_FILE_VALUE, element_->getAttribute(L"VALUE").c_str());
    SetDlgItemText(IDC_FILE_SIZE, element_->getAttribute(L"SIZE").c_str());
    SetDlgItemText(IDC_FILE_MAXLENGTH, element_->getAttribute(L"MAXLENGTH").c_str());
    CheckDlgButton(IDC_FILE_DISABLED, element_->getAttributeNode(L"DISABLED") ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FILE_READONLY, element_->getAttributeNode(L"READONLY") ? BST_CHECKED : BST_UNCHECKED);
    setSpin(this, IDC_FILE_SIZE_SPIN, kMaxCount);
    setSpin(this, IDC_FILE_MAXLENGTH_SPIN, kMaxCount);
    enableIfDefined(IDC_FILE_NAME, L"NAME");
    enableIfDefined(IDC_FILE_VALUE, L"VALUE");
    enableIfDefined(IDC_FILE_SIZE, L"SIZE");
    enableIfDefined(IDC_FILE_SIZE_SPIN, L"SIZE");
    enableIfDefined(IDC_FILE_MAXLENGTH, L"MAXLENGTH");
    enableIfDefined(IDC_FILE_MAXLENGTH_SPIN, L"MAXLENGTH");
    if (enabled(this, IDC_FILE_DISABLED))
        enableIfDefined(IDC_FILE_DISABLED, L"DISABLED");
    if (enabled(this, IDC_FILE_READONLY))
        enableIfDefined(IDC_FILE_READONLY, L"READONLY");
    enableCommonButtons();
    bindStyleIndicator(style_, IDC_FILE_STYLE_SIZE, L"SIZE", element_);
    initialised_ = true;
    return TRUE;
}

// Every check runs before the first attribute is written, so a rejected apply leaves the element
// unchanged. The boolean attributes follow the boxes.
BOOL CZelObjPropPageFileInput::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    CString name, value, size, maxLength;
    GetDlgItemText(IDC_FILE_NAME, name);
    GetDlgItemText(IDC_FILE_VALUE, value);
    GetDlgItemText(IDC_FILE_SIZE, size);
    GetDlgItemText(IDC_FILE_MAXLENGTH, maxLength);
    if (!checkCount(IDC_FILE_SIZE, size) || !checkCount(IDC_FILE_MAXLENGTH, maxLength))
        return FALSE;
    if (!checkNamePresent(this, name, IDC_FILE_NAME) || !checkNameUnique(this, element_, name, IDC_FILE_NAME))
        return FALSE;
    writeAttr(L"NAME", name.str());
    writeAttr(L"VALUE", value.str());
    writeAttr(L"SIZE", size.str());
    writeAttr(L"MAXLENGTH", maxLength.str());
    setBoolAttr(L"DISABLED", IsDlgButtonChecked(IDC_FILE_DISABLED) == BST_CHECKED);
    setBoolAttr(L"READONLY", IsDlgButtonChecked(IDC_FILE_READONLY) == BST_CHECKED);
    return CZelPropPage::OnApply();
}
