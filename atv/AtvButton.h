#pragma once
// The runners of the attribute view dialog.
//   AtvButtonBase   runs the dialog over a view; clears the view
//   AtvButtonCore   what the service interface hands to the host
//   AtvButton       keeps a page's remove button in step with the view

#include "atv/AtvButtonBaseIF.h"

class CWnd;
class CZelCoreAdapterIF;

namespace Zelopp {
class AiAtvIF;
}

namespace Zelopp::Impl {

class AtvButtonBase : public AtvButtonBaseIF {
public:
    /// None is owned.
    AtvButtonBase(CZelCoreAdapterIF* adapter, AiAtvIF* view, CWnd* parent)
        : adapter_(adapter), view_(view), parent_(parent) {}
    bool editView() override;
    void removeView() override;

protected:
    CZelCoreAdapterIF* adapter_;
    AiAtvIF* view_;
    CWnd* parent_;
};

class AtvButtonCore : public AtvButtonBase {
public:
    using AtvButtonBase::AtvButtonBase;
};

class AtvButton : public AtvButtonBase {
public:
    /// page shows the view's buttons (not owned).
    AtvButton(CZelCoreAdapterIF* adapter, AiAtvIF* view, CWnd* page) : AtvButtonBase(adapter, view, page) {}
    bool editView() override;
    void removeView() override;
    /// Enables the page's remove button exactly when there is a view.
    void update();
};

}  // namespace Zelopp::Impl
