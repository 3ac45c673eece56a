/*
 * Provides one implementation for both the APPLET and the OBJECT parameter pages, which differ
 * only in template, model class, spin and clear ids, and keepModel_. initPage binds the list and
 * spin, builds the ParamList editor with its buttons and up-down helper, loads the model and fills
 * the list from it. List and spin notifications and button clicks reach the handlers through
 * OnUnhandledMessage, and the handlers move the name and value fields through UpdateData around
 * each editor call. With keepModel_ set, the model is loaded once and follow() copies the rows
 * into it after each change; OnApply always takes the rows and saves.
 */
#include "pages/html/objects/ObjPropPageParams.h"

#include "resources/ids/objects.h"
#include "toolkit/CButton.h"
#include "toolkit/DataExchange.h"

using Zelopp::eDom::AppletParams;
using Zelopp::eDom::ObjectParams;

// nameText_ and valueText_ point at name_ and value_, the same fields DoDataExchange exchanges.
CZelObjPropPageParamsBase::CZelObjPropPageParamsBase(UINT templateId, std::unique_ptr<Zelopp::eDom::ParamsCore> model,
                                                     int spinId, int clearId, bool keepModel)
    : CZelPropPage(templateId),
      model_(std::move(model)),
      spinId_(spinId),
      clearId_(clearId),
      keepModel_(keepModel),
      nameText_(&name_),
      valueText_(&value_) {}

CZelObjPropPageApplet2::CZelObjPropPageApplet2(Element* el)
    : CZelObjPropPageParamsBase(IDD_OBJPROP_APPLET2, std::make_unique<AppletParams>(el), IDC_APPLET_PARAM_SPIN,
                                IDC_APPLET_PARAM_CLEAR, true) {}

CZelObjPropPageObject2::CZelObjPropPageObject2(Element* el)
    : CZelObjPropPageParamsBase(IDD_OBJPROP_OBJECT2, std::make_unique<ObjectParams>(el), IDC_OBJECT_PARAM_SPIN,
                                IDC_OBJECT_PARAM_CLEAR, false) {}

void CZelObjPropPageParamsBase::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PARAM_LIST, list_);
    DDX_Control(pDX, spinId_, spin_);
    DDX_Text(pDX, IDC_PARAM_NAME, name_);
    DDX_Text(pDX, IDC_PARAM_VALUE, value_);
}

BOOL CZelObjPropPageParamsBase::initPage() {
    CZelPropPage::initPage();
    // Handlers ignore notifications until the list has been rebuilt below.
    initialised_ = false;
    UpdateData(FALSE);  // binds the list and the spin
    // A control that is missing or is not a button gives null.
    auto button = [&](int id) { return dynamic_cast<CButton*>(GetDlgItem(id)); };
    editor_ = std::make_unique<Zelopp::Impl::ParamList>(&list_, &nameText_, &valueText_);
    buttons_ = std::make_unique<Zelopp::Impl::ParamButtons>(button(IDC_PARAM_ADD), button(IDC_PARAM_MODIFY),
                                                             button(IDC_PARAM_DELETE), button(clearId_));
    upDown_ = std::make_unique<Zelopp::Impl::ParamUpDown>(&spin_);
    editor_->setUpDown(upDown_.get());
    editor_->initColumns();
    // The object page reloads the document each time; the applet page loads once and afterwards
    // shows the rows that follow() kept in the model.
    if (!keepModel_ || !loaded_) {
        model_->load();
        loaded_ = true;
    }
    model_->fillList(list_);
    editor_->enableReorder(model_->canReorder());
    UpdateData(FALSE);
    refreshButtons();
    initialised_ = true;
    return TRUE;
}

// Returns true for the list, spin and button notifications handled here; everything else goes to
// the base.
bool CZelObjPropPageParamsBase::OnUnhandledMessage(const Message& m) {
    if (m.message == WM_NOTIFY && m.id == IDC_PARAM_LIST && m.code == LVN_ITEMCHANGED) {
        onItemChanged(m.nm, m.result);
        return true;
    }
    if (m.message == WM_NOTIFY && m.id == IDC_PARAM_LIST && m.code == NM_CLICK) {
        onClick(m.nm, m.result);
        return true;
    }
    if (m.message == WM_NOTIFY && m.id == spinId_ && m.code == UDN_DELTAPOS) {
        onDeltaPos(m.nm, m.result);
        return true;
    }
    if (m.message == WM_COMMAND && m.code == BN_CLICKED) {
        if (m.id == IDC_PARAM_ADD)
            return onAdd(), true;
        if (m.id == IDC_PARAM_MODIFY)
            return onModify(), true;
        if (m.id == IDC_PARAM_DELETE)
            return onDelete(), true;
        if (m.id == clearId_)
            return onClear(), true;
    }
    return CZelPropPage::OnUnhandledMessage(m);
}

void CZelObjPropPageParamsBase::refreshButtons() {
    // -1 means no row is selected, so the buttons that act on a selection are disabled.
    if (editor_->selectedRow() == -1)
        buttons_->disableSelectionButtons();
    else
        buttons_->enableSelectionButtons();
}

void CZelObjPropPageParamsBase::follow() {
    if (keepModel_)
        model_->takeList(list_);
}

void CZelObjPropPageParamsBase::onItemChanged(NMHDR* nm, LRESULT* result) {
    // The applet page shows a row on a click only.
    if (!initialised_ || keepModel_)
        return;
    UpdateData(TRUE);
    editor_->onItemChanged(nm, result);
    UpdateData(FALSE);
    refreshButtons();
}

void CZelObjPropPageParamsBase::onClick(NMHDR* nm, LRESULT* result) {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    editor_->onClick(nm, result);
    UpdateData(FALSE);
    refreshButtons();
}

void CZelObjPropPageParamsBase::onDeltaPos(NMHDR* nm, LRESULT* result) {
    // A spin step the editor does not act on leaves the page unmodified.
    if (!initialised_ || !editor_->onDeltaPos(reinterpret_cast<NMUPDOWN*>(nm), result))
        return;
    follow();
    SetModified();
}

void CZelObjPropPageParamsBase::onAdd() {
    UpdateData(TRUE);
    // Only a successful add marks the page modified.
    if (editor_->addEntry()) {
        follow();
        SetModified();
    }
    UpdateData(FALSE);
    refreshButtons();
}

void CZelObjPropPageParamsBase::onModify() {
    UpdateData(TRUE);
    if (editor_->modifySelected()) {
        follow();
        SetModified();
    }
    UpdateData(FALSE);
}

void CZelObjPropPageParamsBase::onDelete() {
    UpdateData(TRUE);
    editor_->deleteSelected();
    editor_->clearFields();
    follow();
    SetModified();
    UpdateData(FALSE);
    refreshButtons();
}

// Clears the name and value fields only; the list and the model are untouched, and the page is not
// marked modified.
void CZelObjPropPageParamsBase::onClear() {
    editor_->clearFields();
    UpdateData(FALSE);
}

BOOL CZelObjPropPageParamsBase::OnApply() {
    // Until initPage has finished, the model is neither updated nor saved.
    if (initialised_) {
        UpdateData(TRUE);
        model_->takeList(list_);
        model_->save();
    }
    return CZelPropPage::OnApply();
}
