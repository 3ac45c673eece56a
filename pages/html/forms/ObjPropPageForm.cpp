/*
 * Runs the property page for a FORM element. initPage fills the target, enctype and charset combo
 * boxes with fixed entries plus values the document already uses, then loads the attributes into
 * members and controls. Each control notification sets its own changed flag once initialised_ is
 * set. OnApply validates, writes only the attributes whose flag is set, then clears every flag.
 * The FormPage supplies the element and extra target names and must outlive this page.
 */
#include "pages/html/forms/ObjPropPageForm.h"

#include "pages/html/forms/FormChecks.h"
#include "pages/html/forms/FormPages.h"
#include "platform/dom/Element.h"
#include "platform/domutil/CZelDomUtForm.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "platform/domutil/ValidId.h"
#include "resources/ids/forms.h"
#include "resources/ids/images.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {

// A reserved frame name paired with the string shown for it. The TARGET combo lists the display
// text, and OnApply maps it back to the value.
struct ReservedTarget {
    const wchar_t* value;
    UINT display;
};
constexpr ReservedTarget kReservedTargets[] = {
    {L"_blank", IDS_TARGET_BLANK},
    {L"_self", IDS_TARGET_SELF},
    {L"_parent", IDS_TARGET_PARENT},
    {L"_top", IDS_TARGET_TOP},
};

// Standard ENCTYPE values, added after the ones already used in the document.
constexpr const wchar_t* kEncTypes[] = {L"application/x-www-form-urlencoded", L"multipart/form-data",
                                        L"text/plain"};
// The host's names of its character encodings 4, 1, 2 and 3.
constexpr const wchar_t* kCharsets[] = {L"UTF-8", L"Shift_JIS", L"EUC-JP", L"ISO-2022-JP"};

CString loadString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace

// A null page leaves element_ null, and initPage and OnApply then skip all element work.
CZelObjPropPageForm::CZelObjPropPageForm(eAttr::Ai::FormPage* page)
    : CZelElementPropPage(IDD_OBJPROP_FORM, page ? page->getElement() : nullptr), page_(page) {}

const MessageMap* CZelObjPropPageForm::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_FORM_ACTION, &CZelObjPropPageForm::OnChangeAction},
        {EN_CHANGE, IDC_FORM_NAME, &CZelObjPropPageForm::OnChangeName},
        {CBN_EDITCHANGE, IDC_FORM_ENCTYPE, &CZelObjPropPageForm::OnChangeEnctype},
        {CBN_SELCHANGE, IDC_FORM_ENCTYPE, &CZelObjPropPageForm::OnChangeEnctype},
        {CBN_EDITCHANGE, IDC_FORM_TARGET, &CZelObjPropPageForm::OnChangeTarget},
        {CBN_SELCHANGE, IDC_FORM_TARGET, &CZelObjPropPageForm::OnChangeTarget},
        {CBN_EDITCHANGE, IDC_FORM_CHARSET, &CZelObjPropPageForm::OnChangeCharset},
        {CBN_SELCHANGE, IDC_FORM_CHARSET, &CZelObjPropPageForm::OnChangeCharset},
        {BN_CLICKED, IDC_FORM_GET, &CZelObjPropPageForm::OnGet},
        {BN_CLICKED, IDC_FORM_POST, &CZelObjPropPageForm::OnPost},
    });
    return &map;
}

// TARGET is not exchanged here, because its combo text has to be mapped from display strings;
// OnApply does that by hand.
void CZelObjPropPageForm::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FORM_ACTION, action_);
    DDX_Text(pDX, IDC_FORM_NAME, name_);
    DDX_CBString(pDX, IDC_FORM_ENCTYPE, enctype_);
    DDX_CBString(pDX, IDC_FORM_CHARSET, charset_);
}

BOOL CZelObjPropPageForm::initPage() {
    CZelPropPage::initPage();
    target_.SubclassDlgItem(IDC_FORM_TARGET, this);
    enctypeCombo_.SubclassDlgItem(IDC_FORM_ENCTYPE, this);
    charsetCombo_.SubclassDlgItem(IDC_FORM_CHARSET, this);
    CZelComboBoxEx* target = &target_;
    CZelComboBoxEx* enctype = &enctypeCombo_;
    CZelComboBoxEx* charset = &charsetCombo_;
    // Target entries are filled even without an element. The reserved names come first, then the
    // names the FormPage supplies.
    if (target) {
        for (const ReservedTarget& t : kReservedTargets)
            target->AddString(loadString(t.display), 1, 1);
        if (page_)
            page_->fillTargetNames(target);
    }
    if (!element_)
        return TRUE;
    Document* doc = element_->getOwnerDocument();
    if (enctype) {
        std::vector<std::wstring> used;
        CZelDomUtForm(doc).getEncType(used, true, nullptr);
        for (const std::wstring& value : used)
            enctype->AddString(CString(value.c_str()), 1, 1);
        for (const wchar_t* value : kEncTypes)
            enctype->AddString(CString(value), 1, 1);
    }
    if (charset) {
        std::vector<std::wstring> used;
        CZelDomUtForm(doc).getAcceptCharset(used, true, nullptr);
        for (const std::wstring& value : used)
            charset->AddString(CString(value.c_str()), 1, 1);
        for (const wchar_t* value : kCharsets)
            charset->AddString(CString(value), 1, 1);
    }

    action_ = element_->getAttribute(L"ACTION");
    enctype_ = element_->getAttribute(L"ENCTYPE");
    charset_ = element_->getAttribute(L"ACCEPT-CHARSET");
    name_ = element_->getAttribute(L"NAME");
    CString method(element_->getAttribute(L"METHOD"));
    method_ = 0;
    // An absent or GET METHOD checks GET, which matches how OnApply writes GET by removing METHOD.
    // Any other value, such as "put", leaves method_ at 0 with neither radio checked.
    if (method.IsEmpty() || method.CompareNoCase(L"GET") == 0)
        method_ = IDC_FORM_GET;
    else if (method.CompareNoCase(L"POST") == 0)
        method_ = IDC_FORM_POST;
    CheckDlgButton(IDC_FORM_GET, method_ == IDC_FORM_GET ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FORM_POST, method_ == IDC_FORM_POST ? BST_CHECKED : BST_UNCHECKED);

    CString value(element_->getAttribute(L"TARGET"));
    if (target && !value.IsEmpty()) {
        CString shown = value;
        // A reserved value is matched case-insensitively and shown as its display string, so
        // "_TOP" shows the top entry. A target not found in the list is added, then selected.
        for (const ReservedTarget& t : kReservedTargets)
            if (value.CompareNoCase(t.value) == 0)
                shown = loadString(t.display);
        int at = target->findExact(shown);
        if (at == CB_ERR)
            at = target->AddString(shown);
        target->SetCurSel(at);
    }

    enableIfDefined(IDC_FORM_GET, L"METHOD");
    enableIfDefined(IDC_FORM_POST, L"METHOD");
    enableIfDefined(IDC_FORM_TARGET, L"TARGET");
    enableIfDefined(IDC_FORM_ENCTYPE, L"ENCTYPE");
    enableIfDefined(IDC_FORM_CHARSET, L"ACCEPT-CHARSET");
    enableIfDefined(IDC_FORM_ACTION, L"ACTION");
    enableIfDefined(IDC_FORM_NAME, L"NAME");
    enableCommonButtons();
    // Runs before initialised_ is set, so the edit notifications it raises set no changed flag.
    UpdateData(FALSE);
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageForm::changed(bool& flag) {
    if (!initialised_)
        return;
    flag = true;
    SetModified();
}

void CZelObjPropPageForm::OnChangeAction() { changed(actionChanged_); }
void CZelObjPropPageForm::OnChangeName() { changed(nameChanged_); }
void CZelObjPropPageForm::OnChangeEnctype() { changed(enctypeChanged_); }
void CZelObjPropPageForm::OnChangeTarget() { changed(targetChanged_); }
void CZelObjPropPageForm::OnChangeCharset() { changed(charsetChanged_); }

// lastCommand_ records the click even during initialisation; method_ and the flag change only
// after it.
void CZelObjPropPageForm::OnGet() {
    lastCommand_ = IDC_FORM_GET;
    if (!initialised_)
        return;
    method_ = IDC_FORM_GET;
    changed(methodChanged_);
}

void CZelObjPropPageForm::OnPost() {
    lastCommand_ = IDC_FORM_POST;
    if (!initialised_)
        return;
    method_ = IDC_FORM_POST;
    changed(methodChanged_);
}

BOOL CZelObjPropPageForm::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    // The ID check runs only on a changed, non-empty name. If askOrFocus returns false, apply
    // stops with nothing written.
    if (nameChanged_ && !name_.IsEmpty() && !zelIsValidID(name_.str(), 0, nullptr) &&
        !zel::forms::askOrFocus(this, IDS_INVALID_ID, IDC_FORM_NAME))
        return FALSE;
    // With the form check on, an empty ACTION, or a NAME that isExistAttr reports as already
    // existing, goes through askOrFocus the same way.
    if (zel::forms::formCheckOn()) {
        if (action_.IsEmpty() && !zel::forms::askOrFocus(this, IDS_FORM_NO_ACTION, IDC_FORM_ACTION))
            return FALSE;
        if (!name_.IsEmpty() && CZelDomUtForm(element_->getOwnerDocument()).isExistAttr(element_, L"NAME", name_.str(), nullptr) &&
            !zel::forms::askOrFocus(this, IDS_FORM_NAME_EXISTS, IDC_FORM_NAME))
            return FALSE;
    }
    // GET is written by removing METHOD. POST is written only when METHOD is not already POST
    // case-insensitively, so METHOD="post" stays as written.
    if (methodChanged_) {
        if (method_ == IDC_FORM_GET)
            removeAttr(L"METHOD");
        else if (method_ == IDC_FORM_POST && CString(element_->getAttribute(L"METHOD")).CompareNoCase(L"POST") != 0)
            setAttr(L"METHOD", L"POST");
    }
    // Only flagged fields are written, so attributes the user never touched keep their exact text.
    if (actionChanged_)
        DomUtBaseCore::setOrRemoveAttr(element_, L"ACTION", action_.str());
    if (enctypeChanged_)
        DomUtBaseCore::setOrRemoveAttr(element_, L"ENCTYPE", enctype_.str());
    if (charsetChanged_)
        DomUtBaseCore::setOrRemoveAttr(element_, L"ACCEPT-CHARSET", charset_.str());
    if (nameChanged_)
        DomUtBaseCore::setOrRemoveAttr(element_, L"NAME", name_.str());
    if (targetChanged_) {
        CString text;
        if (CWnd* target = GetDlgItem(IDC_FORM_TARGET))
            target->GetWindowText(text);
        // The display text of a reserved entry maps back to its value by exact comparison. Any
        // other text, whether typed or picked from the list, is written as it is.
        CString value = text;
        for (const ReservedTarget& t : kReservedTargets)
            if (text == loadString(t.display))
                value = t.value;
        DomUtBaseCore::setOrRemoveAttr(element_, L"TARGET", value.str());
    }
    // Clearing the flags and refreshing the controls means a second apply writes nothing unless
    // something is edited again.
    actionChanged_ = nameChanged_ = enctypeChanged_ = targetChanged_ = charsetChanged_ = methodChanged_ = false;
    UpdateData(FALSE);
    return CZelPropPage::OnApply();
}
