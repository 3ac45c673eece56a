/*
 * Page's constructor keeps the adapter, which it does not own, and builds the page's JspVersion
 * from the adapter's document utility.
 */
#include "framework/Page.h"

#include <new>

#include "platform/adapter/CZelCoreAdapterIF.h"

namespace eAttr::Ai {

// The nothrow allocation leaves jspVersion_ null if memory runs out, which getJspVersion passes
// on. A null adapter gives JspVersion a null document utility.
Page::Page(CZelCoreAdapterIF* adapter)
    : adapter_(adapter),
      jspVersion_(new (std::nothrow) JspVersion(adapter ? adapter->getDocUtil() : nullptr)) {}

Page::~Page() = default;

}  // namespace eAttr::Ai
