/*
 * Builds a dialog from a resource template with a list, a spin control, name, value and mode
 * fields, and add, modify, delete and clear buttons. List and button notifications are routed to a
 * RichDuoParamList editor. The model fills the list when the dialog opens and takes it back on OK
 * before saving. Each handler copies the fields into the members, lets the editor act, copies them
 * back and refreshes the selection buttons. StepDriver plays test steps in place of modal loops,
 * and enabled and act are small checks used by those steps.
 */
#pragma once
// A small list page for the editor tests: a report list, name and value
// fields, add/modify/delete/clear and a move spin, wired as every list page
// of the product wires them (load, fill, enable; read controls, act, write
// them back, refresh the buttons). Runs with any list model and editor.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/ParamList.h"
#include "content/ParamUpDown.h"
#include "content/ParamsCore.h"
#include "content/TextObject.h"
#include "platform/services/CZelObjListCtrl.h"
#include "resources/Resources.h"
#include "toolkit/Toolkit.h"

namespace zeltest {

namespace ListIds {
// Control ids; each must match the number used for its control in the template text below.
inline constexpr int kDialog = 30100;
inline constexpr int kAdd = 22646;
inline constexpr int kDelete = 22644;
inline constexpr int kList = 22647;
inline constexpr int kSpin = 22648;
inline constexpr int kName = 22649;
inline constexpr int kValue = 22652;
inline constexpr int kModify = 22653;
inline constexpr int kClear = 22654;
inline constexpr int kMode = 30101;
}  // namespace ListIds

inline void addListDialogTemplate() {
    // The static initialiser runs once per process, so the template is registered the first time a
    // dialog is made and never again.
    static const bool added = [] {
        std::string errors;
        bool ok = zel::res::addResources(R"(
dialog 30100 popup
  caption "パラメータ"
  size 300 190
  listview 22647 7 7 220 100 singlesel
  spin 22648 230 7 10 24 nobuddy nobuddyint
  edit 22649 7 112 100 12
  edit 22652 110 112 100 12
  edit 30101 215 112 30 12
  pushbutton 22646 "追加" 7 130 40 14
  pushbutton 22653 "変更" 50 130 40 14
  pushbutton 22644 "削除" 93 130 40 14
  pushbutton 22654 "クリア" 136 130 40 14
  defpushbutton 1 "OK" 190 170 50 14
  pushbutton 2 "キャンセル" 243 170 50 14
end
)",
                                         "content list fixture", errors);
        EXPECT_TRUE(ok) << errors;
        return ok;
    }();
    (void)added;
}

class ListDialog : public CDialog {
public:
    using EditorMaker = std::function<std::unique_ptr<Zelopp::Impl::Core::RichDuoParamList>(
        CZelObjListCtrl*, Zelopp::Impl::TextObject*, Zelopp::Impl::TextObject*, int*)>;

    /// model is owned by the dialog; makeEditor builds the editor (a
    /// ParamList when null).
    explicit ListDialog(std::unique_ptr<Zelopp::eDom::ParamsCore> model, EditorMaker makeEditor = nullptr)
        : CDialog(ListIds::kDialog), model_(std::move(model)), nameText_(&name), valueText_(&value) {
        addListDialogTemplate();
        // A custom editor also receives the mode field, while the default ParamList gets only the
        // list and the two text objects.
        editor_ = makeEditor ? makeEditor(&list, &nameText_, &valueText_, &mode)
                             : std::make_unique<Zelopp::Impl::ParamList>(&list, &nameText_, &valueText_);
    }

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        auto button = [&](int id) { return dynamic_cast<CButton*>(GetDlgItem(id)); };
        buttons_ = std::make_unique<Zelopp::Impl::ParamButtons>(button(ListIds::kAdd), button(ListIds::kModify),
                                                                 button(ListIds::kDelete), button(ListIds::kClear));
        upDown_ = std::make_unique<Zelopp::Impl::ParamUpDown>(&spin);
        editor_->setUpDown(upDown_.get());
        editor_->initColumns();
        // load reads the model's data, fillList writes it into the list, and canReorder decides
        // whether the spin may move rows.
        model_->load();
        model_->fillList(list);
        editor_->enableReorder(model_->canReorder());
        UpdateData(FALSE);
        refreshButtons();
        // Set last: OnItemChanged and OnClick return early until now, so notifications raised
        // while the list is filled reach no editor.
        initialised_ = true;
        return TRUE;
    }

    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, ListIds::kList, list);
        DDX_Control(pDX, ListIds::kSpin, spin);
        DDX_Text(pDX, ListIds::kName, name);
        DDX_Text(pDX, ListIds::kValue, value);
        DDX_Text(pDX, ListIds::kMode, mode);
    }

    void OnOK() override {
        // If the fields fail to validate, the dialog stays open and nothing is saved.
        if (!UpdateData(TRUE))
            return;
        // The list's rows go back into the model before save writes them.
        model_->takeList(list);
        model_->save();
        EndDialog(IDOK);
    }

    CZelObjListCtrl list;
    CSpinButtonCtrl spin;
    CString name, value;
    int mode = 0;
    bool modified = false;

    Zelopp::eDom::ParamsCore& model() { return *model_; }
    Zelopp::Impl::Core::RichDuoParamList& editor() { return *editor_; }

protected:
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CDialog::GetMessageMap(), {
            {LVN_ITEMCHANGED, ListIds::kList, &ListDialog::OnItemChanged},
            {NM_CLICK, ListIds::kList, &ListDialog::OnClick},
            {UDN_DELTAPOS, ListIds::kSpin, &ListDialog::OnDeltaPos},
            {BN_CLICKED, ListIds::kAdd, &ListDialog::OnAdd},
            {BN_CLICKED, ListIds::kModify, &ListDialog::OnModify},
            {BN_CLICKED, ListIds::kDelete, &ListDialog::OnDelete},
            {BN_CLICKED, ListIds::kClear, &ListDialog::OnClear},
        });
        return &map;
    }

private:
    // Selection buttons are enabled only while the editor reports a selected row; -1 means there
    // is none.
    void refreshButtons() {
        if (editor_->selectedRow() == -1)
            buttons_->disableSelectionButtons();
        else
            buttons_->enableSelectionButtons();
    }
    void OnItemChanged(NMHDR* nm, LRESULT* result) {
        if (!initialised_)
            return;
        // Fields are read before the editor acts and written back after it, so the editor sees the
        // typed text and its changes show in the controls.
        UpdateData(TRUE);
        editor_->onItemChanged(nm, result);
        UpdateData(FALSE);
        refreshButtons();
    }
    void OnClick(NMHDR* nm, LRESULT* result) {
        if (!initialised_)
            return;
        UpdateData(TRUE);
        editor_->onClick(nm, result);
        UpdateData(FALSE);
        refreshButtons();
    }
    void OnDeltaPos(NMHDR* nm, LRESULT* result) {
        // modified is set only when the editor reports that the spin moved a row.
        if (editor_->onDeltaPos(reinterpret_cast<NMUPDOWN*>(nm), result))
            modified = true;
    }
    void OnAdd() {
        UpdateData(TRUE);
        if (editor_->addEntry())
            modified = true;
        UpdateData(FALSE);
        refreshButtons();
    }
    void OnModify() {
        UpdateData(TRUE);
        if (editor_->modifySelected())
            modified = true;
        UpdateData(FALSE);
    }
    void OnDelete() {
        UpdateData(TRUE);
        // modified is set even when nothing was selected, because deleteSelected returns no
        // result.
        editor_->deleteSelected();
        UpdateData(FALSE);
        modified = true;
        refreshButtons();
    }
    void OnClear() {
        // The editor empties the fields; they are not read first, so any typed text is simply
        // discarded.
        editor_->clearFields();
        UpdateData(FALSE);
    }

    std::unique_ptr<Zelopp::eDom::ParamsCore> model_;
    Zelopp::Impl::MyTextObject nameText_, valueText_;
    std::unique_ptr<Zelopp::Impl::Core::RichDuoParamList> editor_;
    std::unique_ptr<Zelopp::Impl::ParamButtons> buttons_;
    std::unique_ptr<Zelopp::Impl::ParamUpDown> upDown_;
    bool initialised_ = false;
};

/// A modal driver that plays one step per modal run, in order: the first
/// step plays the dialog, a nested run (a chooser) the next. A run left
/// open after its step is cancelled.
class StepDriver : public zel::ModalDriver {
public:
    using Step = std::function<void(CDialog&)>;
    explicit StepDriver(std::vector<Step> steps) : steps_(std::move(steps)) {}
    // Each modal run plays the next step while any remain, and a dialog left open by its step is
    // cancelled so the run always ends.
    void runModal(CDialog& dialog) override {
        if (next_ < steps_.size())
            steps_[next_++](dialog);
        if (!dialog.isEnded())
            dialog.EndDialog(IDCANCEL);
    }
    // The number of steps played so far, one for each modal run including nested ones.
    size_t played() const { return next_; }

private:
    std::vector<Step> steps_;
    size_t next_ = 0;
};

/// Whether the control id of dialog can be used.
inline bool enabled(CDialog& dialog, int id) {
    // A missing control counts as disabled.
    CWnd* control = dialog.GetDlgItem(id);
    return control && control->IsWindowEnabled();
}

/// Does a user action and fails the test when it cannot be done.
inline void act(const std::string& error) { EXPECT_EQ(error, "") << "user action refused"; }

}  // namespace zeltest
