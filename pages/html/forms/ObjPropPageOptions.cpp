/*
 * Edits a SELECT element's name, flags and OPTION rows in a list view. The list-box page and the
 * option-menu page share this code and differ in control ids and their own extra fields. An Ids
 * table maps each role to its control. initPage fills the list from the logical SelectPage, and
 * the Add, Replace, Delete and Clear buttons and the move spin change only the list rows. OnApply
 * validates and then hands the rows back with takeOptions before the base apply. Handlers ignore
 * notifications until initialised_ is set.
 */
#include "pages/html/forms/ObjPropPageOptions.h"

#include <cwchar>

#include "pages/html/forms/ControlPages.h"
#include "pages/html/forms/FormChecks.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/content.h"
#include "resources/ids/forms.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {

// Control ids in role order: name, options list, move spin, option text, option value, add,
// replace, delete, clear and note.
constexpr CZelSelectOptionsPage::Ids kListboxIds{
    IDC_LISTBOX_NAME, IDC_LISTBOX_OPTIONS, IDC_LISTBOX_MOVE,    IDC_LISTBOX_OPTION_TEXT, IDC_LISTBOX_OPTION_VALUE,
    IDC_LISTBOX_ADD,  IDC_LISTBOX_REPLACE, IDC_LISTBOX_DELETE, IDC_LISTBOX_CLEAR,       IDC_LISTBOX_NOTE};
constexpr CZelSelectOptionsPage::Ids kOptmenuIds{
    IDC_OPTMENU_NAME, IDC_OPTMENU_OPTIONS, IDC_OPTMENU_MOVE,    IDC_OPTMENU_OPTION_TEXT, IDC_OPTMENU_OPTION_VALUE,
    IDC_OPTMENU_ADD,  IDC_OPTMENU_REPLACE, IDC_OPTMENU_DELETE, IDC_OPTMENU_CLEAR,       IDC_OPTMENU_NOTE};

}  // namespace

// --- Shared ------------------------------------------------------------------

CZelSelectOptionsPage::CZelSelectOptionsPage(UINT templateId, const Ids& ids, eAttr::Ai::SelectPage* page,
                                             PvcServant*)
    : CZelElementPropPage(templateId, page ? page->select : nullptr), ids_(ids), page_(page) {}

// Both templates give their controls the same roles; the map routes by role.
const MessageMap* CZelSelectOptionsPage::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_LISTBOX_NAME, &CZelSelectOptionsPage::OnFieldChange},
        {EN_CHANGE, IDC_OPTMENU_NAME, &CZelSelectOptionsPage::OnFieldChange},
        {EN_CHANGE, IDC_LISTBOX_SIZE, &CZelSelectOptionsPage::OnFieldChange},
        {BN_CLICKED, IDC_LISTBOX_DISABLED, &CZelSelectOptionsPage::OnFieldChange},
        {NM_CLICK, IDC_LISTBOX_OPTIONS, &CZelSelectOptionsPage::OnListClick},
        {NM_CLICK, IDC_OPTMENU_OPTIONS, &CZelSelectOptionsPage::OnListClick},
        {BN_CLICKED, IDC_LISTBOX_ADD, &CZelSelectOptionsPage::OnAdd},
        {BN_CLICKED, IDC_OPTMENU_ADD, &CZelSelectOptionsPage::OnAdd},
        {BN_CLICKED, IDC_LISTBOX_REPLACE, &CZelSelectOptionsPage::OnReplace},
        {BN_CLICKED, IDC_OPTMENU_REPLACE, &CZelSelectOptionsPage::OnReplace},
        {BN_CLICKED, IDC_LISTBOX_DELETE, &CZelSelectOptionsPage::OnDelete},
        {BN_CLICKED, IDC_OPTMENU_DELETE, &CZelSelectOptionsPage::OnDelete},
        {BN_CLICKED, IDC_LISTBOX_CLEAR, &CZelSelectOptionsPage::OnClear},
        {UDN_DELTAPOS, IDC_LISTBOX_MOVE, &CZelSelectOptionsPage::OnMove},
        {UDN_DELTAPOS, IDC_OPTMENU_MOVE, &CZelSelectOptionsPage::OnMove},
    });
    return &map;
}

// optionText_ and optionValue_ hold the two edit fields used to build or change a row; they are
// not tied to a list row until Add or Replace.
void CZelSelectOptionsPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, ids_.name, page_->pairText[eAttr::Ai::SelectPage::kName]);
    DDX_Check(pDX, IDC_LISTBOX_DISABLED, page_->disabled);
    DDX_Text(pDX, ids_.text, optionText_);
    DDX_Text(pDX, ids_.value, optionValue_);
}

BOOL CZelSelectOptionsPage::initPage() {
    CZelPropPage::initPage();
    // The list is subclassed and its four columns (name, value, group, group label) are set up
    // before the null check, so the list is ready even without a page.
    list_.SubclassDlgItem(ids_.list, this);
    const UINT headers[] = {IDS_PARAM_COL_NAME, IDS_PARAM_COL_VALUE, IDS_OPTION_COL_GROUP, IDS_OPTION_COL_GROUP_LABEL};
    const int widths[] = {100, 100, 60, 100};
    list_.initListCtrl(headers, widths, 4, 4);
    if (!page_ || !element_)
        return TRUE;
    // The subclass's own controls are set up before the rows are filled and UpdateData(FALSE)
    // runs.
    initOwnControls();
    page_->fillOptions(list_);
    UpdateData(FALSE);
    if (CWnd* box = GetDlgItem(IDC_LISTBOX_DISABLED); box && box->IsWindowEnabled())
        enableIfDefined(IDC_LISTBOX_DISABLED, L"DISABLED");
    enableIfDefined(ids_.name, L"NAME");
    // Without a sheet the list is always editable. With a sheet it is editable only if the OPTION
    // tag is defined; otherwise every list-editing control is disabled and updateButtons does
    // nothing.
    editable_ = !getSheet() || isTagDefined(ElementKind::OPTION);
    if (!editable_)
        for (int id : {ids_.add, ids_.replace, ids_.remove, ids_.clear, ids_.list, ids_.move})
            enableControl(id, false);
    // Passes true when the options can be reordered or when there are fewer than two rows, so
    // reordering is moot.
    zel::forms::showReorderNote(this, ids_.note, page_->canReorderOptions() || list_.GetItemCount() < 2,
                                IDS_OPTIONS_FIXED_ORDER);
    enableCommonButtons();
    initialised_ = true;
    // Runs after initialised_ is set, so the button states reflect the filled list.
    updateButtons();
    return TRUE;
}

// The focused row counts only while it is also selected. After Clear deselects every row, the
// result is -1 even though a row keeps the focus.
int CZelSelectOptionsPage::currentRow() const {
    int row = list_.getFocusedItem();
    return row >= 0 && (list_.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) ? row : -1;
}

// Replace and Delete need a current row. The text edit is disabled when that row's OPTION element
// has non-text children. Rows added on this page carry item data 0 and count as plain text. Move
// needs a current row, two rows or more, a selection and permission to reorder.
void CZelSelectOptionsPage::updateButtons() {
    if (!editable_)
        return;
    int row = currentRow();
    enableControl(ids_.replace, row >= 0);
    enableControl(ids_.remove, row >= 0);
    bool markup = false;
    if (row >= 0)
        if (auto* option = reinterpret_cast<Element*>(list_.GetItemData(row)))
            markup = option->hasNonTextChild();
    enableControl(ids_.text, !markup);
    enableControl(ids_.move, row >= 0 && list_.GetItemCount() > 1 && list_.GetSelectedCount() > 0 &&
                                 page_->canReorderOptions());
}

void CZelSelectOptionsPage::OnFieldChange() {
    if (initialised_)
        SetModified();
}

// UpdateData(TRUE) first keeps edits made in the other fields, such as the name, before
// UpdateData(FALSE) shows the clicked row's text and value. With no current row both fields are
// emptied.
void CZelSelectOptionsPage::OnListClick(NMHDR*, LRESULT* result) {
    if (result)
        *result = 0;
    if (!initialised_)
        return;
    UpdateData(TRUE);
    int row = currentRow();
    optionText_ = row >= 0 ? list_.GetItemText(row, 0) : CString();
    optionValue_ = row >= 0 ? list_.GetItemText(row, 1) : CString();
    UpdateData(FALSE);
    updateButtons();
}

// An empty text shows the message, moves focus to the text edit and returns false.
bool CZelSelectOptionsPage::requireText(const CString& text) {
    if (!text.IsEmpty())
        return true;
    zel::afxMessageBox(IDS_OPTION_NO_TEXT, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* field = GetDlgItem(ids_.text))
        GotoDlgCtrl(field);
    return false;
}

// The row is appended with item data 0. In single selection every other row is deselected first.
// The new row is then selected, focused and scrolled into view, and the fields are emptied for the
// next entry.
void CZelSelectOptionsPage::OnAdd() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    if (!requireText(optionText_))
        return;
    int row = list_.InsertItem(LVIF_TEXT | LVIF_PARAM, list_.GetItemCount(), optionText_, 0, 0, 0, 0);
    if (row >= 0) {
        list_.SetItemText(row, 1, optionValue_);
        if (!multipleSelection())
            list_.SetItemState(-1, 0, LVIS_SELECTED);
        list_.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list_.EnsureVisible(row, FALSE);
    }
    optionText_.Empty();
    optionValue_.Empty();
    UpdateData(FALSE);
    SetModified();
    updateButtons();
}

// The text edit's enabled state decides the row text: if the edit is disabled the row keeps its
// current text.
void CZelSelectOptionsPage::OnReplace() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    int row = currentRow();
    if (row < 0)
        return;
    CWnd* textField = GetDlgItem(ids_.text);
    bool textEditable = textField && textField->IsWindowEnabled();
    if (textEditable && !requireText(optionText_))
        return;
    // An option with markup inside keeps its text; only the value changes.
    list_.replaceItem(row, textEditable ? optionText_ : list_.GetItemText(row, 0), optionValue_);
    optionText_.Empty();
    optionValue_.Empty();
    UpdateData(FALSE);
    SetModified();
    updateButtons();
}

// The selection moves to the row that took the deleted one's place, or to the new last row. For
// example, deleting row 2 of 3 leaves 2 rows, so row 1 is selected.
void CZelSelectOptionsPage::OnDelete() {
    if (!initialised_)
        return;
    int row = currentRow();
    if (row < 0)
        return;
    list_.DeleteItem(row);
    optionText_.Empty();
    optionValue_.Empty();
    UpdateData(FALSE);
    int count = list_.GetItemCount();
    if (count > 0) {
        int next = row < count ? row : count - 1;
        if (!multipleSelection())
            list_.SetItemState(-1, 0, LVIS_SELECTED);
        list_.SetItemState(next, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    SetModified();
    updateButtons();
}

// Empties the fields and deselects every row. The page is not marked modified because the rows are
// unchanged.
void CZelSelectOptionsPage::OnClear() {
    if (!initialised_)
        return;
    optionText_.Empty();
    optionValue_.Empty();
    UpdateData(FALSE);
    list_.SetItemState(-1, 0, LVIS_SELECTED);
    updateButtons();
}

// The delta comes from the spin notification. The page is marked modified only when moveItemPos
// returns 1, and the buttons are refreshed either way.
void CZelSelectOptionsPage::OnMove(NMHDR* nm, LRESULT* result) {
    if (result)
        *result = 0;
    if (!initialised_ || !nm)
        return;
    int row = currentRow();
    if (row >= 0 && page_->canReorderOptions()) {
        int delta = reinterpret_cast<NMUPDOWN*>(nm)->iDelta;
        if (list_.moveItemPos(row, delta, 2) == 1)
            SetModified();
    }
    updateButtons();
}

// The checks run in order: the subclass's own fields, any unadded option, then the name. The rows
// are handed back only after all of them pass.
BOOL CZelSelectOptionsPage::OnApply() {
    if (!page_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (!checkOwnFields())
        return FALSE;
    // A value typed for an option that was never added would be lost.
    int row = currentRow();
    // The fields count as showing the current row when both match it exactly. For example, a value
    // "x" typed with empty text and no matching row triggers the missing-text message.
    bool showsRow = row >= 0 && list_.GetItemText(row, 0) == optionText_ && list_.GetItemText(row, 1) == optionValue_;
    if (editable_ && optionText_.IsEmpty() && !optionValue_.IsEmpty() && !showsRow && !requireText(optionText_))
        return FALSE;
    CString name = page_->pairText[eAttr::Ai::SelectPage::kName];
    if (!zel::forms::checkNamePresent(this, name, ids_.name) ||
        !zel::forms::checkNameUnique(this, element_, name, ids_.name))
        return FALSE;
    // Only reached after every check has passed, so a rejected apply leaves the logical page's
    // options as they were.
    page_->takeOptions(list_);
    return CZelPropPage::OnApply();
}

// --- List box ----------------------------------------------------------------

CZelObjPropPageListbox::CZelObjPropPageListbox(eAttr::Ai::SelectPage* page, PvcServant* pvc)
    : CZelSelectOptionsPage(IDD_OBJPROP_LISTBOX, kListboxIds, page, pvc) {}

const MessageMap* CZelObjPropPageListbox::GetMessageMap() const {
    static const MessageMap map(CZelSelectOptionsPage::GetMessageMap(), {
        {BN_CLICKED, IDC_LISTBOX_MULTIPLE, &CZelObjPropPageListbox::OnMultiple},
    });
    return &map;
}

void CZelObjPropPageListbox::DoDataExchange(CDataExchange* pDX) {
    CZelSelectOptionsPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LISTBOX_SIZE, page_->sizeText);
    DDX_Check(pDX, IDC_LISTBOX_MULTIPLE, page_->multiple);
}

// Read from the box rather than page_->multiple, so it follows unapplied clicks.
bool CZelObjPropPageListbox::multipleSelection() const {
    return IsDlgButtonChecked(IDC_LISTBOX_MULTIPLE) == BST_CHECKED;
}

// The size spin runs 1..999. The MULTIPLE box is set from page_->multiple so that
// applySelectionStyle sees the stored value before any UpdateData. With a sheet and no OPTION tag
// the size spin is disabled too.
void CZelObjPropPageListbox::initOwnControls() {
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LISTBOX_SIZE_SPIN)))
        spin->SetRange32(1, 999);
    CheckDlgButton(IDC_LISTBOX_MULTIPLE, page_->multiple ? BST_CHECKED : BST_UNCHECKED);
    applySelectionStyle();
    enableIfDefined(IDC_LISTBOX_SIZE, L"SIZE");
    enableIfDefined(IDC_LISTBOX_SIZE_SPIN, L"SIZE");
    enableIfDefined(IDC_LISTBOX_MULTIPLE, L"MULTIPLE");
    if (getSheet() && !isTagDefined(ElementKind::OPTION))
        enableControl(IDC_LISTBOX_SIZE_SPIN, false);
    bindStyleIndicator(style_, IDC_LISTBOX_STYLE_SIZE, L"SIZE", element_);
}

// Multiple selection removes LVS_SINGLESEL from the list view; single selection adds it.
void CZelObjPropPageListbox::applySelectionStyle() {
    if (multipleSelection())
        list_.ModifyStyle(LVS_SINGLESEL, 0);
    else
        list_.ModifyStyle(0, LVS_SINGLESEL);
}

// Switching to single selection deselects every row except the focused one. The fields are then
// reloaded from the current row, or emptied if there is none.
void CZelObjPropPageListbox::OnMultiple() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    SetModified();
    applySelectionStyle();
    if (!multipleSelection()) {
        int focused = list_.getFocusedItem();
        for (int row = 0; row < list_.GetItemCount(); ++row)
            if (row != focused)
                list_.SetItemState(row, 0, LVIS_SELECTED);
    }
    int row = currentRow();
    optionText_ = row >= 0 ? list_.GetItemText(row, 0) : CString();
    optionValue_ = row >= 0 ? list_.GetItemText(row, 1) : CString();
    UpdateData(FALSE);
    updateButtons();
}

// A size field that exists but is disabled is skipped. Otherwise the whole text must parse as a
// positive decimal number: "5" passes, while "", "0" and "5a" show the message and focus the
// field.
bool CZelObjPropPageListbox::checkOwnFields() {
    CWnd* field = GetDlgItem(IDC_LISTBOX_SIZE);
    if (field && !field->IsWindowEnabled())
        return true;
    const CString& size = page_->sizeText;
    wchar_t* end = nullptr;
    long value = std::wcstol(size.GetString(), &end, 10);
    if (!size.IsEmpty() && value > 0 && end && *end == L'\0')
        return true;
    zel::afxMessageBox(IDS_INVALID_COUNT, MB_OK | MB_ICONSTOP);
    if (field)
        GotoDlgCtrl(field);
    return false;
}

// --- Option menu -------------------------------------------------------------

CZelObjPropPageOptmenu::CZelObjPropPageOptmenu(eAttr::Ai::SelectPage* page, PvcServant* pvc)
    : CZelSelectOptionsPage(IDD_OBJPROP_OPTMENU, kOptmenuIds, page, pvc) {}
