/*
 * Runs the property page that edits a form's parameter list. The eDom::FormParams object, built
 * only when a form is given, loads the parameters into the list view in initPage and takes them
 * back and saves them in OnApply, but only if the list changed. In between, the ParamList editor
 * links the list, the name and value combos and the up-down control. Each handler forwards to the
 * editor, marks the page modified when the editor reports a change, and refreshes the move
 * control.
 */
#include "pages/html/forms/ObjPropPageFormParam.h"

#include "pages/html/forms/FormChecks.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/forms.h"
#include "toolkit/MessageBox.h"

using namespace Zelopp;

CZelObjPropPageFormParam::CZelObjPropPageFormParam(Element* form)
    : CZelElementPropPage(IDD_OBJPROP_FORMPARAM, form),
      params_(form ? std::make_unique<eDom::FormParams>(form) : nullptr) {}

CZelObjPropPageFormParam::~CZelObjPropPageFormParam() = default;

const MessageMap* CZelObjPropPageFormParam::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {LVN_ITEMCHANGED, IDC_FORMPARAM_LIST, &CZelObjPropPageFormParam::OnItemChanged},
        {NM_CLICK, IDC_FORMPARAM_LIST, &CZelObjPropPageFormParam::OnListClick},
        {BN_CLICKED, IDC_FORMPARAM_ADD, &CZelObjPropPageFormParam::OnAdd},
        {BN_CLICKED, IDC_FORMPARAM_REPLACE, &CZelObjPropPageFormParam::OnReplace},
        {BN_CLICKED, IDC_FORMPARAM_DELETE, &CZelObjPropPageFormParam::OnDelete},
        {BN_CLICKED, IDC_FORMPARAM_CLEAR, &CZelObjPropPageFormParam::OnClear},
        {UDN_DELTAPOS, IDC_FORMPARAM_MOVE, &CZelObjPropPageFormParam::OnMove},
    });
    return &map;
}

// Without a sheet the page counts as editable. Otherwise the document type must define INPUT with
// both NAME and VALUE.
bool CZelObjPropPageFormParam::editable() const {
    if (!getSheet())
        return true;
    return isTagDefined(ElementKind::INPUT) && isAttrDefined(ElementKind::INPUT, L"NAME") &&
           isAttrDefined(ElementKind::INPUT, L"VALUE");
}

BOOL CZelObjPropPageFormParam::initPage() {
    CZelPropPage::initPage();
    list_.SubclassDlgItem(IDC_FORMPARAM_LIST, this);
    nameField_ = std::make_unique<Impl::TObjCombo>(GetDlgItem(IDC_FORMPARAM_NAME));
    valueField_ = std::make_unique<Impl::TObjCombo>(GetDlgItem(IDC_FORMPARAM_VALUE));
    upDown_ = std::make_unique<Impl::ParamUpDown>(GetDlgItem(IDC_FORMPARAM_MOVE));
    editor_ = std::make_unique<Impl::ParamList>(&list_, nameField_.get(), valueField_.get());
    editor_->setUpDown(upDown_.get());
    editor_->initColumns();
    // Notifications raised while the list is filled are ignored, because initialised_ is still
    // false.
    if (params_) {
        list_.DeleteAllItems();
        params_->load();
        params_->fillList(list_);
    }
    editable_ = editable();
    // A page that cannot be edited disables the list, its buttons and the move control; the name
    // and value fields stay as they are.
    if (!editable_)
        for (int id : {IDC_FORMPARAM_ADD, IDC_FORMPARAM_DELETE, IDC_FORMPARAM_REPLACE, IDC_FORMPARAM_CLEAR,
                       IDC_FORMPARAM_LIST, IDC_FORMPARAM_MOVE})
            enableControl(id, false);
    bool reorderable = params_ && params_->canReorder();
    // The flag is true when the parameters can be reordered or when there are fewer than two rows,
    // where order cannot matter.
    zel::forms::showReorderNote(this, IDC_FORMPARAM_NOTE, reorderable || list_.GetItemCount() < 2,
                                IDS_PARAMS_FIXED_ORDER);
    enableCommonButtons();
    initialised_ = true;
    // updateMove uses upDown_ and editor_, so it runs only after both are built.
    updateMove();
    return TRUE;
}

void CZelObjPropPageFormParam::updateMove() {
    // Moving needs an editable page, reorderable parameters, at least two rows and a selection.
    // For example, three rows with nothing selected turn moving off.
    bool on = editable_ && params_ && params_->canReorder() && list_.GetItemCount() >= 2 &&
              list_.GetSelectedCount() > 0;
    upDown_->setReorderable(on);
    editor_->updateUpDown();
}

void CZelObjPropPageFormParam::listChanged() {
    listChanged_ = true;
    SetModified();
}

void CZelObjPropPageFormParam::OnItemChanged(NMHDR* nm, LRESULT* result) {
    if (!initialised_)
        return;
    editor_->onItemChanged(nm, result);
    updateMove();
}

void CZelObjPropPageFormParam::OnListClick(NMHDR* nm, LRESULT* result) {
    // Clicks are passed to the editor only when the list holds exactly one row.
    if (!initialised_ || list_.GetItemCount() != 1)
        return;
    editor_->onClick(nm, result);
    updateMove();
}

void CZelObjPropPageFormParam::OnAdd() {
    if (!initialised_)
        return;
    if (nameField_->getText().IsEmpty()) {
        // A value typed without a name would be lost without a word.
        if (!valueField_->getText().IsEmpty()) {
            zel::afxMessageBox(IDS_PARAM_NO_NAME, MB_OK | MB_ICONEXCLAMATION);
            if (CWnd* field = GetDlgItem(IDC_FORMPARAM_NAME))
                GotoDlgCtrl(field);
        }
        return;
    }
    if (editor_->addEntry())
        listChanged();
    updateMove();
}

void CZelObjPropPageFormParam::OnReplace() {
    if (!initialised_)
        return;
    if (editor_->modifySelected())
        listChanged();
    updateMove();
}

void CZelObjPropPageFormParam::OnDelete() {
    if (!initialised_)
        return;
    if (editor_->deleteSelected() > 0)
        listChanged();
    updateMove();
}

void CZelObjPropPageFormParam::OnClear() {
    // Only the fields are emptied; the list and the modified state stay as they are.
    if (initialised_)
        editor_->clearFields();
}

void CZelObjPropPageFormParam::OnMove(NMHDR* nm, LRESULT* result) {
    if (!initialised_)
        return;
    if (editor_->onDeltaPos(reinterpret_cast<NMUPDOWN*>(nm), result))
        listChanged();
    updateMove();
}

BOOL CZelObjPropPageFormParam::OnApply() {
    // A name or value typed but never added would be dropped silently.
    int row = initialised_ ? editor_->selectedRow() : -1;
    // The fields count as showing the selected row when both texts equal its two columns. So a
    // selected row with an empty name, shown in the fields, does not trigger the warning.
    bool showsRow = row >= 0 && list_.GetItemText(row, 0) == nameField_->getText() &&
                    list_.GetItemText(row, 1) == valueField_->getText();
    if (initialised_ && editable_ && nameField_->getText().IsEmpty() && !valueField_->getText().IsEmpty() &&
        !showsRow) {
        zel::afxMessageBox(IDS_PARAM_NO_NAME, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* field = GetDlgItem(IDC_FORMPARAM_NAME))
            GotoDlgCtrl(field);
        return FALSE;
    }
    // Parameters are written back only after an add, replace, delete or move has changed the list.
    if (listChanged_ && params_) {
        params_->takeList(list_);
        params_->save();
        listChanged_ = false;
    }
    return CZelPropPage::OnApply();
}
