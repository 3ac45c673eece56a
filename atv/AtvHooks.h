#pragma once
// What the attribute-view family gives the registry: the objects the
// service interface hands to the host.

#include <memory>

class CWnd;
class CZelCoreAdapterIF;

namespace Zelopp {
class AiAtvIF;
namespace Impl {
class AtvButtonBaseIF;
}
}  // namespace Zelopp

namespace Zelopp::AtvHooks {

std::unique_ptr<AiAtvIF> createAttributeView();
std::unique_ptr<Impl::AtvButtonBaseIF> createAttributeViewButton(CZelCoreAdapterIF* adapter, AiAtvIF* view,
                                                                 CWnd* parent);

}  // namespace Zelopp::AtvHooks
