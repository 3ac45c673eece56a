/*
 * Runs the property page for a button element. initPage hides the radio groups that do not belong
 * to the kind, loads TYPE, NAME, VALUE and DISABLED into the controls, and picks the selected
 * radio. OnApply then writes them back. Radio clicks and field edits mark the page modified only
 * once initialised_ is set, so the texts and checks that initPage puts in are not counted as user
 * edits. selected_ and typeChanged_ carry the radio choice from OnRadio to OnApply, which is the
 * only method that changes the element.
 */
#include "pages/html/forms/ObjPropPageButton.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/html/forms/FormChecks.h"
#include "platform/dom/Element.h"
#include "resources/ids/forms.h"

using namespace zel::forms;

namespace {
// initPage hides the two groups that do not match kind_. kAllRadios lists all seven radios for the
// checking and enabling passes.
constexpr int kPlainRadios[] = {IDC_BUTTON_SUBMIT, IDC_BUTTON_RESET, IDC_BUTTON_BUTTON};
constexpr int kScoRadios[] = {IDC_BUTTON_SCO_DONE, IDC_BUTTON_SCO_SUSPEND};
constexpr int kTestRadios[] = {IDC_BUTTON_TEST_START, IDC_BUTTON_TEST_CHECK};
constexpr int kAllRadios[] = {IDC_BUTTON_SUBMIT,   IDC_BUTTON_RESET,       IDC_BUTTON_BUTTON,    IDC_BUTTON_SCO_DONE,
                              IDC_BUTTON_SCO_SUSPEND, IDC_BUTTON_TEST_START, IDC_BUTTON_TEST_CHECK};

// Tab caption for the kind: the SCO or test string for those kinds, and 0 for every other kind.
UINT captionOf(ButtonKind kind) {
    return kind == ButtonKind::Sco ? IDS_TAB_SCO_BUTTON : kind == ButtonKind::Test ? IDS_TAB_TEST_BUTTON : 0;
}

/// The name an e-learning radio puts into the name field; null for the others.
const wchar_t* radioName(int id) {
    switch (id) {
    case IDC_BUTTON_SCO_DONE: return kScoDoneName;
    case IDC_BUTTON_SCO_SUSPEND: return kScoSuspendName;
    case IDC_BUTTON_TEST_START: return kTestStartName;
    case IDC_BUTTON_TEST_CHECK: return kTestCheckName;
    default: return nullptr;
    }
}
}  // namespace

CZelObjPropPageButton::CZelObjPropPageButton(Element* el, ButtonKind kind)
    : CZelElementPropPage(IDD_OBJPROP_BUTTON, el, captionOf(kind)), kind_(kind) {}

const MessageMap* CZelObjPropPageButton::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_BUTTON_SUBMIT, &CZelObjPropPageButton::OnSubmit},
        {BN_CLICKED, IDC_BUTTON_RESET, &CZelObjPropPageButton::OnReset},
        {BN_CLICKED, IDC_BUTTON_BUTTON, &CZelObjPropPageButton::OnButton},
        {BN_CLICKED, IDC_BUTTON_SCO_DONE, &CZelObjPropPageButton::OnScoDone},
        {BN_CLICKED, IDC_BUTTON_SCO_SUSPEND, &CZelObjPropPageButton::OnScoSuspend},
        {BN_CLICKED, IDC_BUTTON_TEST_START, &CZelObjPropPageButton::OnTestStart},
        {BN_CLICKED, IDC_BUTTON_TEST_CHECK, &CZelObjPropPageButton::OnTestCheck},
        {EN_CHANGE, IDC_BUTTON_NAME, &CZelObjPropPageButton::OnFieldChange},
        {EN_CHANGE, IDC_BUTTON_VALUE, &CZelObjPropPageButton::OnFieldChange},
        {BN_CLICKED, IDC_BUTTON_DISABLED, &CZelObjPropPageButton::OnFieldChange},
    });
    return &map;
}

// Shrinks the radio to zero size, hides it and disables it. Disabling matters because the enable
// pass in initPage skips radios that are already disabled, so enableIfDefined can never turn a
// hidden radio back on.
void CZelObjPropPageButton::hideRadio(int id) {
    if (CWnd* radio = GetDlgItem(id)) {
        radio->SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER);
        radio->ShowWindow(SW_HIDE);
        radio->EnableWindow(FALSE);
    }
}

BOOL CZelObjPropPageButton::initPage() {
    CZelPropPage::initPage();
    showControl(IDC_BUTTON_DISABLED, true);
    if (!element_)
        return TRUE;
    // The e-learning kinds lock the name field because their radios write a fixed name. A plain
    // button's name field is locked only when isPlayerButton holds.
    if (kind_ == ButtonKind::Sco) {
        for (int id : kPlainRadios)
            hideRadio(id);
        for (int id : kTestRadios)
            hideRadio(id);
        enableControl(IDC_BUTTON_NAME, false);
    } else if (kind_ == ButtonKind::Test) {
        for (int id : kPlainRadios)
            hideRadio(id);
        for (int id : kScoRadios)
            hideRadio(id);
        enableControl(IDC_BUTTON_NAME, false);
    } else {
        for (int id : kScoRadios)
            hideRadio(id);
        for (int id : kTestRadios)
            hideRadio(id);
        if (isPlayerButton(element_))
            enableControl(IDC_BUTTON_NAME, false);
    }
    // TYPE picks the plain radio, compared case-insensitively. A missing or other value falls back
    // to submit: TYPE="Reset" selects reset, while TYPE="image" selects submit.
    CString type(element_->getAttribute(L"TYPE"));
    selected_ = IDC_BUTTON_SUBMIT;
    if (type.CompareNoCase(L"RESET") == 0)
        selected_ = IDC_BUTTON_RESET;
    else if (type.CompareNoCase(L"BUTTON") == 0)
        selected_ = IDC_BUTTON_BUTTON;
    CString name(element_->getAttribute(L"NAME").c_str());
    // A recognised e-learning button overrides the TYPE choice. A SCO page whose element matches
    // none of them starts on SCO done and shows that fixed name, but the element keeps its old
    // name until apply.
    if (isScoDoneButton(element_))
        selected_ = IDC_BUTTON_SCO_DONE;
    else if (isScoSuspendButton(element_))
        selected_ = IDC_BUTTON_SCO_SUSPEND;
    else if (isTestStartButton(element_))
        selected_ = IDC_BUTTON_TEST_START;
    else if (isTestCheckButton(element_))
        selected_ = IDC_BUTTON_TEST_CHECK;
    else if (kind_ == ButtonKind::Sco) {
        selected_ = IDC_BUTTON_SCO_DONE;
        name = kScoDoneName;
    }
    for (int id : kAllRadios)
        CheckDlgButton(id, id == selected_ ? BST_CHECKED : BST_UNCHECKED);
    SetDlgItemText(IDC_BUTTON_NAME, name);
    SetDlgItemText(IDC_BUTTON_VALUE, element_->getAttribute(L"VALUE").c_str());
    CheckDlgButton(IDC_BUTTON_DISABLED, element_->getAttributeNode(L"DISABLED") ? BST_CHECKED : BST_UNCHECKED);
    // Only controls that are still enabled are passed to enableIfDefined, so hidden radios stay
    // off and the name field keeps the lock set above.
    for (int id : kAllRadios)
        if (CWnd* radio = GetDlgItem(id); radio && radio->IsWindowEnabled())
            enableIfDefined(id, L"TYPE");
    if (CWnd* field = GetDlgItem(IDC_BUTTON_NAME); field && field->IsWindowEnabled())
        enableIfDefined(IDC_BUTTON_NAME, L"NAME");
    enableIfDefined(IDC_BUTTON_VALUE, L"VALUE");
    enableIfDefined(IDC_BUTTON_DISABLED, L"DISABLED");
    enableCommonButtons();
    // Set last so that the change notifications raised by SetDlgItemText and CheckDlgButton above
    // are ignored.
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageButton::OnFieldChange() {
    if (initialised_)
        SetModified();
}

// Notifications from a radio that is not checked are ignored. An e-learning radio puts its fixed
// name into the name field before the choice is recorded.
void CZelObjPropPageButton::OnRadio(UINT id) {
    if (!initialised_ || IsDlgButtonChecked(static_cast<int>(id)) != BST_CHECKED)
        return;
    if (const wchar_t* name = radioName(static_cast<int>(id)))
        SetDlgItemText(IDC_BUTTON_NAME, name);
    selected_ = static_cast<int>(id);
    typeChanged_ = true;
    SetModified();
}

BOOL CZelObjPropPageButton::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    CString name, value;
    GetDlgItemText(IDC_BUTTON_NAME, name);
    GetDlgItemText(IDC_BUTTON_VALUE, value);
    // A name clash keeps the page open and writes nothing.
    if (!checkNameUnique(this, element_, name, IDC_BUTTON_NAME))
        return FALSE;
    removeAttr(L"SRC");
    // TYPE is rewritten only after a radio click. Submit removes TYPE. Reset and button are
    // written only when the current value differs case-insensitively, so TYPE="RESET" is left as
    // written. The e-learning radios leave TYPE alone.
    if (typeChanged_) {
        if (selected_ == IDC_BUTTON_SUBMIT)
            removeAttr(L"TYPE");
        else if (selected_ == IDC_BUTTON_RESET && CString(element_->getAttribute(L"TYPE")).CompareNoCase(L"reset") != 0)
            setAttr(L"TYPE", L"reset");
        else if (selected_ == IDC_BUTTON_BUTTON && CString(element_->getAttribute(L"TYPE")).CompareNoCase(L"button") != 0)
            setAttr(L"TYPE", L"button");
        typeChanged_ = false;
    }
    writeAttr(L"NAME", name.str());
    writeAttr(L"VALUE", value.str());
    // Each e-learning choice adds its own click action and removes its partner's. For SCO the
    // partner is removed only when addClickAction returns true; the test actions always swap.
    switch (selected_) {
    case IDC_BUTTON_SCO_DONE:
        if (addClickAction(element_, kScoDoneAction))
            removeClickAction(element_, kScoSuspendAction);
        break;
    case IDC_BUTTON_SCO_SUSPEND:
        if (addClickAction(element_, kScoSuspendAction))
            removeClickAction(element_, kScoDoneAction);
        break;
    case IDC_BUTTON_TEST_START:
        addClickAction(element_, kTestStartAction);
        removeClickAction(element_, kTestCheckAction);
        break;
    case IDC_BUTTON_TEST_CHECK:
        addClickAction(element_, kTestCheckAction);
        removeClickAction(element_, kTestStartAction);
        break;
    default: break;
    }
    setBoolAttr(L"DISABLED", IsDlgButtonChecked(IDC_BUTTON_DISABLED) == BST_CHECKED);
    if (CZelObjPropDlg* sheet = getSheet())
        sheet->notifyHost(0x10000004);
    return CZelPropPage::OnApply();
}
