/*
 * ParamUpDown keeps three flags, and each setter reapplies them, so the spin's enabled state
 * follows the latest combination. ButtonsCore maps indexes to buttons, ParamButtons stores its
 * four buttons under its Index values, and only modify and delete are toggled by selection.
 */
#include "content/ParamUpDown.h"

#include "toolkit/CButton.h"

namespace Zelopp::Impl {

void ParamUpDown::setReorderable(bool reorderable) {
    reorderable_ = reorderable;
    apply();
}

void ParamUpDown::setCanMoveUp(bool canMoveUp) {
    canMoveUp_ = canMoveUp;
    apply();
}

void ParamUpDown::setCanMoveDown(bool canMoveDown) {
    canMoveDown_ = canMoveDown;
    apply();
}

void ParamUpDown::apply() {
    // Example: reorderable with up false and down true enables the spin, while not reorderable
    // disables it whatever the move flags are.
    if (spin_ && spin_->IsWindow())
        spin_->EnableWindow(reorderable_ && (canMoveUp_ || canMoveDown_) ? TRUE : FALSE);
}

CButton* ButtonsCore::button(int index) const {
    // find keeps the lookup const and answers null for an index never stored, instead of inserting
    // one.
    auto it = buttons_.find(index);
    return it == buttons_.end() ? nullptr : it->second;
}

ParamButtons::ParamButtons(CButton* add, CButton* modify, CButton* remove, CButton* clear) {
    // Null arguments are stored as well. button() then yields null for them, and the enable loops
    // skip them.
    buttons_[kAdd] = add;
    buttons_[kModify] = modify;
    buttons_[kDelete] = remove;
    buttons_[kClear] = clear;
}

void ParamButtons::enableSelectionButtons() {
    for (int i : {kModify, kDelete})
        if (CButton* b = button(i))
            b->EnableWindow(TRUE);
}

void ParamButtons::disableSelectionButtons() {
    for (int i : {kModify, kDelete})
        if (CButton* b = button(i))
            b->EnableWindow(FALSE);
}

}  // namespace Zelopp::Impl
