/*
 * Implements the list editors declared in ParamList.h. Row notifications come in through
 * onItemChanged and onClick, and showRow copies the row's column texts into the fields.
 * updateUpDown recomputes the spin from the selected row's position after each change that can
 * move or remove that row. addEntry and modifySelected read the fields, write a row and then empty
 * the fields. FormParamList also keeps a RowTag per row, held in tags_ and reached through the
 * row's item data, and mirrors the selected row's mode into the page's mode member.
 */
#include "content/ParamList.h"

#include <vector>

#include "content/ParamUpDown.h"
#include "content/TextObject.h"
#include "platform/services/CZelObjListCtrl.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "resources/ids/content.h"

namespace Zelopp::Impl {

namespace {

/// The row a list notification names.
int notifiedRow(const NMHDR* nm) {
    if (!nm)
        return -1;
    // Click notifications carry an NMITEMACTIVATE, while the others are read as NMLISTVIEW. Both
    // structures expose the row as iItem.
    if (nm->code == NM_CLICK || nm->code == NM_DBLCLK)
        return reinterpret_cast<const NMITEMACTIVATE*>(nm)->iItem;
    return reinterpret_cast<const NMLISTVIEW*>(nm)->iItem;
}

// Notification handlers report 0 through result, and a null result pointer is allowed.
void answer(LRESULT* result) {
    if (result)
        *result = 0;
}

}  // namespace

namespace Core {

// --- paramlist ---

int paramlist::deleteSelected() { return list_ ? list_->deleteSelectedItem() : 0; }

// Returns 0 without a list. Otherwise the header and width lists are copied into vectors, and
// their count is passed as both count arguments.
int paramlist::makeColumns(std::initializer_list<UINT> headers, std::initializer_list<int> widths) {
    if (!list_)
        return 0;
    std::vector<UINT> ids(headers);
    std::vector<int> w(widths);
    int count = static_cast<int>(ids.size());
    list_->initListCtrl(ids.data(), w.data(), count, count);
    return count;
}

// --- EditParamList ---

int EditParamList::deleteSelected() {
    // The fields are emptied after deletion because they may still show a deleted row.
    int deleted = paramlist::deleteSelected();
    clearFields();
    return deleted;
}

int EditParamList::selectedRow() const {
    if (!list_)
        return -1;
    int row = list_->getFocusedItem();
    // A focused row that is not selected counts as none. For example, after a click on empty
    // space, row 2 may keep focus without selection, so the result is -1.
    if (row >= 0 && list_->GetItemState(row, LVIS_SELECTED))
        return row;
    return -1;
}

// --- PoorDuoParamList ---

int PoorDuoParamList::initColumns() { return makeColumns({IDS_PARAM_COL_NAME, IDS_PARAM_COL_VALUE}, {150, 170}); }

void PoorDuoParamList::clearFields() {
    if (nameField_)
        nameField_->clear();
    if (valueField_)
        valueField_->clear();
}

void PoorDuoParamList::onItemChanged(NMHDR* nm, LRESULT* result) { follow(nm, result); }

void PoorDuoParamList::onClick(NMHDR* nm, LRESULT* result) { follow(nm, result); }

void PoorDuoParamList::follow(NMHDR* nm, LRESULT* result) {
    // The notified row is shown only while some row is selected; otherwise the fields are emptied
    // through showRow(-1).
    showRow(selectedRow() >= 0 ? notifiedRow(nm) : -1);
    updateUpDown();
    answer(result);
}

int PoorDuoParamList::deleteSelected() {
    int deleted = EditParamList::deleteSelected();
    // The rows that stay may stand elsewhere, and none is selected.
    updateUpDown();
    return deleted;
}

void PoorDuoParamList::showSelected() {
    showRow(selectedRow());
    updateUpDown();
}

void PoorDuoParamList::updateUpDown() {
    if (!upDown_ || !list_)
        return;
    int row = selectedRow();
    // Example with 4 rows: row 0 can only move down, row 3 can only move up (3 < 3 fails), and row
    // 1 can move both ways. With no selection (-1), both directions are off.
    upDown_->setCanMoveUp(row > 0);
    upDown_->setCanMoveDown(row >= 0 && row < list_->GetItemCount() - 1);
}

void PoorDuoParamList::showRow(int row) {
    // Negative and out-of-range rows both empty the fields rather than reading the list.
    if (!list_ || row < 0 || row >= list_->GetItemCount()) {
        clearFields();
        return;
    }
    if (nameField_)
        nameField_->setText(list_->GetItemText(row, firstColumn_));
    if (valueField_)
        valueField_->setText(list_->GetItemText(row, firstColumn_ + 1));
}

void PoorDuoParamList::enableReorder(bool reorderable) {
    if (!upDown_)
        return;
    // The flag is stored in the spin and combined there with the up and down flags, so the move
    // flags are recomputed right away.
    upDown_->setReorderable(reorderable);
    updateUpDown();
}

bool PoorDuoParamList::onDeltaPos(NMUPDOWN* nm, LRESULT* result) {
    // The spin moves the focused row, which need not be the selected one. Without a focused row or
    // a notification, only the spin state is refreshed.
    int focused = list_ ? list_->GetNextItem(-1, LVNI_FOCUSED) : -1;
    if (focused < 0 || !nm) {
        updateUpDown();
        return false;
    }
    // Only a return of 1 from moveItemPos counts as a move, and the spin is recomputed either way
    // because the row may now stand at an end.
    int moved = list_->moveItemPos(focused, nm->iDelta, -1);
    answer(result);
    updateUpDown();
    return moved == 1;
}

// --- RichDuoParamList ---

int RichDuoParamList::initColumns() { return makeColumns({IDS_PARAM_COL_NAME, IDS_PARAM_COL_VALUE}, {150, 170}); }

bool RichDuoParamList::addEntry() {
    if (!list_ || !nameField_ || !valueField_)
        return false;
    CString name = nameField_->getText();
    CString value = valueField_->getText();
    // Only the name is required, so an empty value is accepted.
    if (name.IsEmpty())
        return false;
    // Inserting at GetItemCount appends the row as the last one.
    list_->addItem(name, value, list_->GetItemCount());
    clearFields();
    // The selected row may now have a row below it.
    updateUpDown();
    return true;
}

bool RichDuoParamList::modifySelected() {
    if (!list_ || !nameField_ || !valueField_)
        return false;
    CString name = nameField_->getText();
    // The name is checked before the selection, so an empty name fails even when a row is
    // selected.
    if (name.IsEmpty())
        return false;
    CString value = valueField_->getText();
    int row = selectedRow();
    if (row == -1)
        return false;
    list_->replaceItem(row, name, value);
    clearFields();
    return true;
}

}  // namespace Core

// --- FormParamList ---

void FormParamList::clearFields() {
    RichDuoParamList::clearFields();
    if (mode_)
        *mode_ = eDom::PlainNameValue;
}

bool FormParamList::addEntry() {
    // The mode is read before the base call because the base's clearFields dispatches to
    // FormParamList::clearFields, which resets *mode_ to plain.
    int mode = mode_ ? *mode_ : eDom::PlainNameValue;  // the base empties it
    // The count taken before appending is the new row's index: with 3 rows, the new row is row 3.
    int row = list_ ? list_->GetItemCount() : 0;
    if (!RichDuoParamList::addEntry())
        return false;
    // tags_ owns the RowTags, and the row's item data holds a raw pointer to one. That pointer
    // stays valid as the vector grows because each tag lives in its own heap block.
    tags_.push_back(std::make_unique<eDom::RowTag>(eDom::RowTag{mode, nullptr}));
    list_->SetItemData(row, reinterpret_cast<DWORD_PTR>(tags_.back().get()));
    clearFields();
    return true;
}

bool FormParamList::modifySelected() {
    int mode = mode_ ? *mode_ : eDom::PlainNameValue;
    // The row is taken before the base call, together with the mode, so the tag updated is the row
    // whose texts were just replaced.
    int row = selectedRow();
    if (!RichDuoParamList::modifySelected())
        return false;
    // A row whose item data is 0 has no tag to update, and only its texts change.
    if (auto* tag = reinterpret_cast<eDom::RowTag*>(list_->GetItemData(row)))
        tag->mode = mode;
    clearFields();
    return true;
}

// Only the notification is answered here, so the fields and mode change on clicks (onClick) rather
// than on selection changes.
void FormParamList::onItemChanged(NMHDR*, LRESULT* result) { answer(result); }

void FormParamList::onClick(NMHDR* nm, LRESULT* result) {
    RichDuoParamList::onClick(nm, result);
    if (mode_)
        *mode_ = selectedMode();
}

void FormParamList::showSelected() {
    RichDuoParamList::showSelected();
    if (mode_)
        *mode_ = selectedMode();
}

int FormParamList::selectedMode() const {
    int row = selectedRow();
    if (row < 0)
        return eDom::PlainNameValue;
    // A row with item data 0 reads as plain.
    auto* tag = reinterpret_cast<const eDom::RowTag*>(list_->GetItemData(row));
    return tag ? tag->mode : eDom::PlainNameValue;
}

// --- The other editors ---

int HeadMetaParamList::initColumns() { return makeColumns({IDS_META_COL_KIND, IDS_META_COL_NAME, IDS_META_COL_CONTENT}, {100, 150, 170}); }

int HeadScriptParamList::initColumns() { return makeColumns({IDS_SCRIPT_COL_TYPE, IDS_SCRIPT_COL_SOURCE}, {100, 200}); }

int RepeatParamList::initColumns() { return makeColumns({IDS_REPEAT_COL_INDEX, IDS_REPEAT_COL_START, IDS_REPEAT_COL_END}, {160, 80, 80}); }

void RepeatParamList::clearFields() {
    // Null fields are skipped, so any of the three may be absent.
    for (TextObject* field : fields_)
        if (field)
            field->clear();
}

bool RepeatParamList::modifySelected() {
    std::vector<CString> texts;
    // An absent field contributes an empty text, so the replaced row always has three texts.
    for (TextObject* field : fields_)
        texts.push_back(field ? field->getText() : CString());
    int row = selectedRow();
    if (row == -1 || !list_)
        return false;
    list_->replaceItem(row, texts);
    clearFields();
    return true;
}

void RepeatParamList::showRow(int row) {
    if (!list_ || row < 0 || row >= list_->GetItemCount()) {
        clearFields();
        return;
    }
    // Field c shows column c directly, with no column offset as in PoorDuoParamList.
    for (int c = 0; c < 3; ++c)
        if (fields_[c])
            fields_[c]->setText(list_->GetItemText(row, c));
}

void RepeatParamList::onItemChanged(NMHDR* nm, LRESULT* result) {
    showRow(selectedRow() >= 0 ? notifiedRow(nm) : -1);
    answer(result);
}

// The qualified call runs RepeatParamList's own handler even if a subclass overrides
// onItemChanged.
void RepeatParamList::onClick(NMHDR* nm, LRESULT* result) { RepeatParamList::onItemChanged(nm, result); }

int HeadJspParamList::initColumns() { return makeColumns({IDS_JSP_COL_KIND, IDS_JSP_COL_SOURCE}, {150, 170}); }

int UseBeanParamList::initColumns() { return makeColumns({IDS_USEBEAN_COL_PROPERTY, IDS_PARAM_COL_VALUE}, {150, 170}); }

int UseBeanJspParamList::initColumns() { return makeColumns({IDS_JSP_COL_KIND, IDS_JSP_COL_SOURCE}, {150, 170}); }

}  // namespace Zelopp::Impl
