/*
 * Runs the attribute view dialog over the view and clears the view. After either step, AtvButton
 * enables the parent's remove button only while the view still has a kind.
 */
#include "atv/AtvButton.h"

#include "atv/AiAtvIF.h"
#include "atv/CAtvDlg.h"
#include "resources/ids/atv.h"
#include "toolkit/CWnd.h"

namespace Zelopp::Impl {

bool AtvButtonBase::editView() {
    CAtvDlg dialog(adapter_, view_, parent_);
    return dialog.DoModal() == IDOK;
}

void AtvButtonBase::removeView() {
    if (view_)
        view_->clearView();
}

bool AtvButton::editView() {
    bool ok = AtvButtonBase::editView();
    if (ok)
        update();
    return ok;
}

void AtvButton::removeView() {
    AtvButtonBase::removeView();
    update();
}

void AtvButton::update() {
    CWnd* remove = parent_ ? parent_->GetDlgItem(IDC_ATV_REMOVE) : nullptr;
    if (remove)
        remove->EnableWindow(view_ && view_->viewKind() != 0);
}

}  // namespace Zelopp::Impl
