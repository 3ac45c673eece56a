/*
 * Builds the objects the service hands out: an AiAtv model, and an AtvButtonCore runner that owns
 * none of its three pointers.
 */
#include "atv/AtvHooks.h"

#include "atv/AiAtv.h"
#include "atv/AtvButton.h"

namespace Zelopp::AtvHooks {

std::unique_ptr<AiAtvIF> createAttributeView() { return std::make_unique<AiAtv>(); }

std::unique_ptr<Impl::AtvButtonBaseIF> createAttributeViewButton(CZelCoreAdapterIF* adapter, AiAtvIF* view,
                                                                 CWnd* parent) {
    return std::make_unique<Impl::AtvButtonCore>(adapter, view, parent);
}

}  // namespace Zelopp::AtvHooks
