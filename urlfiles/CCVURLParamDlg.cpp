/*
 * Edits a URL's parameters as rows of a two-column list control (name, value), with each row's
 * item data holding the readonly, name-is-property and value-is-property bits. The constructor
 * copies the parameters, OnInitDialog turns them into rows with fillParamRows and loads the first
 * row into the fields, and Add, Change, Remove and Clear edit the rows from the name, value and
 * two check fields that DoDataExchange exchanges. Each handler reads the controls with
 * UpdateData(TRUE) before using the members and shows them again with UpdateData(FALSE). OnOK
 * turns the rows back into params_ with readParamRows, and resultParams returns that copy.
 */
#include "urlfiles/CCVURLParamDlg.h"

#include "content/PropButton.h"
#include "resources/ids/content.h"
#include "resources/ids/urlfiles.h"
#include "toolkit/DataExchange.h"

namespace Zelopp {

// A parameter with an empty name gets no row, so a later readParamRows can return fewer entries:
// three parameters whose middle one has no name give two rows. A negative row from addItem means
// no row was made, and its flags are skipped. The flags combine bitwise: a read-only parameter
// whose value is a property gets 1 | 4 = 5.
void fillParamRows(CZelObjListCtrl& list, const std::vector<CVPURL::Param>& params) {
    list.DeleteAllItems();
    for (const CVPURL::Param& p : params) {
        if (p.name.empty())
            continue;
        int row = list.addItem(CString(p.name), CString(p.value));
        if (row < 0)
            continue;
        DWORD_PTR flags = (p.readonly ? kRowReadonly : 0) | (p.nameIsProperty ? kRowNameIsProperty : 0) |
                          (p.valueIsProperty ? kRowValueIsProperty : 0);
        list.SetItemData(row, flags);
    }
}

// Column 0 becomes the name and column 1 the value, and the three bits of the item data become the
// booleans again. Rows made by OnAdd never carry kRowReadonly, so they come back as editable.
std::vector<CVPURL::Param> readParamRows(const CZelObjListCtrl& list) {
    std::vector<CVPURL::Param> out;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        DWORD_PTR flags = list.GetItemData(row);
        CVPURL::Param p;
        p.name = list.GetItemText(row, 0).str();
        p.value = list.GetItemText(row, 1).str();
        p.readonly = (flags & kRowReadonly) != 0;
        p.nameIsProperty = (flags & kRowNameIsProperty) != 0;
        p.valueIsProperty = (flags & kRowValueIsProperty) != 0;
        out.push_back(std::move(p));
    }
    return out;
}

// Each chooser is given the address of name_ or value_ along with the document and this dialog.
// name_ and value_ are declared before the choosers, so they are destroyed after them.
CCVURLParamDlg::CCVURLParamDlg(Document* doc, const std::vector<CVPURL::Param>& params, CWnd* parent)
    : CDialog(IDD_URLPARAM, parent), document_(doc), params_(params),
      nameChooser_(std::make_unique<Impl::PBJspRegular>(&name_, doc, this)),
      valueChooser_(std::make_unique<Impl::PBJspRegular>(&value_, doc, this)),
      list_(std::make_unique<CZelObjListCtrl>()) {}

CCVURLParamDlg::~CCVURLParamDlg() = default;

// The check boxes are exchanged as 0 or 1 into nameIsProperty_ and valueIsProperty_, which Add and
// Change turn into row flags.
void CCVURLParamDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_URLPARAM_NAME, name_);
    DDX_Text(pDX, IDC_URLPARAM_VALUE, value_);
    DDX_Check(pDX, IDC_URLPARAM_NAME_IS_PROP, nameIsProperty_);
    DDX_Check(pDX, IDC_URLPARAM_VALUE_IS_PROP, valueIsProperty_);
}

const MessageMap* CCVURLParamDlg::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        {BN_CLICKED, IDC_URLPARAM_NAME_IS_PROP, &CCVURLParamDlg::OnNameIsProperty},
        {BN_CLICKED, IDC_URLPARAM_VALUE_IS_PROP, &CCVURLParamDlg::OnValueIsProperty},
        {BN_CLICKED, IDC_URLPARAM_NAME_CHOOSER, &CCVURLParamDlg::OnNameChooser},
        {BN_CLICKED, IDC_URLPARAM_VALUE_CHOOSER, &CCVURLParamDlg::OnValueChooser},
        {NM_CLICK, IDC_URLPARAM_LIST, &CCVURLParamDlg::OnListClick},
        {BN_CLICKED, IDC_URLPARAM_ADD, &CCVURLParamDlg::OnAdd},
        {BN_CLICKED, IDC_URLPARAM_CHANGE, &CCVURLParamDlg::OnChange},
        {BN_CLICKED, IDC_URLPARAM_REMOVE, &CCVURLParamDlg::OnRemove},
        {BN_CLICKED, IDC_URLPARAM_CLEAR, &CCVURLParamDlg::OnClear},
    });
    return &map;
}

// The list must be subclassed before initListCtrl and fillParamRows can work on it. With no rows,
// both chooser buttons start disabled. Otherwise row 0 is selected and focused so that selectedRow
// returns 0, and loadRow fills the members that UpdateData(FALSE) then shows. updateRowButtons
// runs last, so Change and Remove start disabled when row 0 is read-only.
BOOL CCVURLParamDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    list_->SubclassDlgItem(IDC_URLPARAM_LIST, this);
    static const UINT kHeaders[] = {IDS_PARAM_COL_NAME, IDS_PARAM_COL_VALUE};
    static const int kWidths[] = {150, 170};
    list_->initListCtrl(kHeaders, kWidths, 2, 2);
    fillParamRows(*list_, params_);
    if (list_->GetItemCount() == 0) {
        enable(IDC_URLPARAM_NAME_CHOOSER, false);
        enable(IDC_URLPARAM_VALUE_CHOOSER, false);
    } else {
        list_->SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        loadRow(0);
    }
    UpdateData(FALSE);
    updateRowButtons();
    return TRUE;
}

void CCVURLParamDlg::enable(int id, bool on) {
    if (CWnd* w = GetDlgItem(id))
        w->EnableWindow(on);
}

// The focused item counts only while it is also selected. A row that keeps the focus after losing
// its selection gives -1.
int CCVURLParamDlg::selectedRow() const {
    int row = list_->getFocusedItem();
    return row >= 0 && (list_->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) ? row : -1;
}

// Only the members and the two chooser buttons change here. Callers must call UpdateData(FALSE) to
// show the emptied fields.
void CCVURLParamDlg::clearFields() {
    name_.Empty();
    value_.Empty();
    nameIsProperty_ = valueIsProperty_ = 0;
    enable(IDC_URLPARAM_NAME_CHOOSER, false);
    enable(IDC_URLPARAM_VALUE_CHOOSER, false);
}

// A row that is out of range or has no name leaves the fields as they are. The chooser buttons
// follow the row's property bits.
void CCVURLParamDlg::loadRow(int row) {
    if (row < 0 || row >= list_->GetItemCount() || list_->GetItemText(row, 0).IsEmpty())
        return;
    DWORD_PTR flags = list_->GetItemData(row);
    name_ = list_->GetItemText(row, 0);
    value_ = list_->GetItemText(row, 1);
    nameIsProperty_ = (flags & kRowNameIsProperty) ? 1 : 0;
    valueIsProperty_ = (flags & kRowValueIsProperty) ? 1 : 0;
    enable(IDC_URLPARAM_NAME_CHOOSER, nameIsProperty_ != 0);
    enable(IDC_URLPARAM_VALUE_CHOOSER, valueIsProperty_ != 0);
}

// A read-only row can be selected and loaded but not changed or removed. With no selection, both
// buttons are disabled. Add is never touched here.
void CCVURLParamDlg::updateRowButtons() {
    int row = selectedRow();
    bool editable = row >= 0 && !(list_->GetItemData(row) & kRowReadonly);
    enable(IDC_URLPARAM_CHANGE, editable);
    enable(IDC_URLPARAM_REMOVE, editable);
}

// The check box is read directly because nameIsProperty_ only changes on the next
// UpdateData(TRUE).
void CCVURLParamDlg::OnNameIsProperty() {
    enable(IDC_URLPARAM_NAME_CHOOSER, IsDlgButtonChecked(IDC_URLPARAM_NAME_IS_PROP) == BST_CHECKED);
}

void CCVURLParamDlg::OnValueIsProperty() {
    enable(IDC_URLPARAM_VALUE_CHOOSER, IsDlgButtonChecked(IDC_URLPARAM_VALUE_IS_PROP) == BST_CHECKED);
}

// UpdateData(TRUE) first, so the chooser starts from the text the user typed. When press returns
// true, the members are shown again.
void CCVURLParamDlg::OnNameChooser() {
    UpdateData(TRUE);
    if (nameChooser_->press())
        UpdateData(FALSE);
}

void CCVURLParamDlg::OnValueChooser() {
    UpdateData(TRUE);
    if (valueChooser_->press())
        UpdateData(FALSE);
}

// An iItem outside the rows, which includes -1 for a click on empty space, clears the fields. A
// clicked row is loaded only when it is the focused, selected one. Otherwise whatever was typed
// stays in the fields.
void CCVURLParamDlg::OnListClick(NMHDR* nm, LRESULT*) {
    UpdateData(TRUE);
    int index = nm ? reinterpret_cast<NMITEMACTIVATE*>(nm)->iItem : -1;
    if (index < 0 || index >= list_->GetItemCount())
        clearFields();
    else if (selectedRow() == index)
        loadRow(index);
    UpdateData(FALSE);
    updateRowButtons();
}

// With an empty name nothing happens and the typed fields stay. Unlike OnChange, a checked
// value-is-property is kept even when the value is empty. The new row is selected and focused, so
// updateRowButtons enables Change and Remove for it.
void CCVURLParamDlg::OnAdd() {
    UpdateData(TRUE);
    if (name_.IsEmpty())
        return;
    int row = list_->addItem(name_, value_);
    if (row >= 0) {
        list_->SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list_->SetItemData(row, (nameIsProperty_ ? kRowNameIsProperty : 0) | (valueIsProperty_ ? kRowValueIsProperty : 0));
    }
    clearFields();
    UpdateData(FALSE);
    updateRowButtons();
}

// The readonly bit is kept from the old flags and the property bits are rebuilt from the checks.
// For example, old flags 3 with the name check off, the value check on and the value "x" become 1
// | 4 = 5.
void CCVURLParamDlg::OnChange() {
    UpdateData(TRUE);
    int row = selectedRow();
    if (row < 0 || name_.IsEmpty())
        return;
    list_->replaceItem(row, name_, value_);
    DWORD_PTR flags = list_->GetItemData(row) & kRowReadonly;
    if (nameIsProperty_)
        flags |= kRowNameIsProperty;
    // Unlike Add, an empty value is never a property here.
    if (!value_.IsEmpty() && valueIsProperty_)
        flags |= kRowValueIsProperty;
    list_->SetItemData(row, flags);
    clearFields();
    UpdateData(FALSE);
}

// Nothing happens unless a row is both focused and selected.
void CCVURLParamDlg::OnRemove() {
    UpdateData(TRUE);
    if (selectedRow() < 0)
        return;
    list_->deleteSelectedItem();
    clearFields();
    UpdateData(FALSE);
    updateRowButtons();
}

// The rows and the selection are left alone; only the fields and the chooser buttons are reset.
void CCVURLParamDlg::OnClear() {
    clearFields();
    UpdateData(FALSE);
}

// Only the rows are kept: text left in the fields without Add or Change is not read here.
void CCVURLParamDlg::OnOK() {
    params_ = readParamRows(*list_);
    EndDialog(IDOK);
}

}  // namespace Zelopp
