/*
 * Loads the text that the bean pages use for an absent SCOPE from its resource string as soon as
 * the page is made.
 */
#include "framework/BeanBasePage.h"

namespace eAttr::Ai {

namespace {
constexpr unsigned kScopeDefaultLabel = 2166;
}

BeanBasePage::BeanBasePage(CZelCoreAdapterIF* adapter) : Page(adapter) {
    scopeDefaultLabel.LoadString(kScopeDefaultLabel);
}

}  // namespace eAttr::Ai
