/*
 * Property buttons run the bean property dialog over currentText() and write the choice into the
 * target page member; subclasses rewrite that choice after the dialog closes with OK.
 */
#include "content/PropButton.h"

#include "platform/services/CZelBeanPropDlg.h"

namespace Zelopp::Impl {

bool PropButtonBase::press() {
    if (!target_)
        return false;
    CString current = currentText();
    const CZelBeanPropDlg::SelectorBase& selector =
        containersOnly() ? CZelBeanPropDlg::AggregatedOnly : CZelBeanPropDlg::PropertyOnly;
    CZelBeanPropDlg dialog(document_, current, dialogOption(), selector, nullptr);
    if (dialog.DoModal() != IDOK)
        return false;
    *target_ = wantsExpression() ? dialog.getSelectedPropertyExpression() : dialog.getSelectedProperty();
    return true;
}

CString PBDynBase::currentText() {
    if (target_ && !target_->IsEmpty())
        return *target_;
    return defaultText_;
}

bool PBJspProp::press() {
    if (!PBJspBase::press())
        return false;
    CString chosen = *target_;
    // Only the first dot splits, so "a.b.c" gives bean name "a" and property "b.c".
    int dot = chosen.Find(L'.');
    if (dot < 0) {
        if (beanName_)
            *beanName_ = chosen;
        target_->Empty();
        return true;
    }
    if (beanName_)
        *beanName_ = chosen.Left(dot);
    *target_ = chosen.Mid(dot + 1);
    return true;
}

bool PBJspExpr::press() {
    if (!PBJspBase::press())
        return false;
    *target_ = L"<%= " + *target_ + L" %>";
    return true;
}

}  // namespace Zelopp::Impl
