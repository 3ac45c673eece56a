#include "framework/AdvancedPageFactory.h"

#include "toolkit/CPropertyPage.h"

namespace eAttr::Ai {

// The advanced attribute page belongs to the mobile and advanced pages;
// until it is built there is nothing to append.
std::unique_ptr<CPropertyPage> makeAdvancedPage(CZelCoreAdapterIF*, Element*) { return nullptr; }

}  // namespace eAttr::Ai
