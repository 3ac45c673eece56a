#pragma once
// eAttr::Ai::DynPage and DynPvcPage: bases of the logical pages of dynamic
// (data-bound) elements. Binding records the loop property the element sits
// in, which the dynamic pages offer as the base of their property choices.
// Derived pages call the base bind first from their own.

#include "framework/PvcPage.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {

/// The loop property that range's element sits in: the enclosing element's
/// own, or else that of the nearest enclosing dynamic loop; empty without
/// an enclosing element.
CString enclosingLoopProp(const HTMLRange& range);

class DynPage : public Page {
public:
    explicit DynPage(CZelCoreAdapterIF* adapter) : Page(adapter) {}

    void bind(const HTMLRange& range) override { loopProp = enclosingLoopProp(range); }

    CString loopProp;
};

class DynPvcPage : public PvcPage {
public:
    DynPvcPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : PvcPage(adapter, pvc) {}

    void bind(const HTMLRange& range) override { loopProp = enclosingLoopProp(range); }

    CString loopProp;
};

}  // namespace eAttr::Ai
