#pragma once
// The advanced attribute page (the page that lists every attribute the
// document type allows) as the logical pages append it: made only when it
// has something to edit for the element and document.

#include <memory>

class CPropertyPage;
class CZelCoreAdapterIF;
class Element;

namespace eAttr::Ai {

/// A new advanced attribute page for element, or null when it would have
/// nothing to edit (or is not available in this build).
std::unique_ptr<CPropertyPage> makeAdvancedPage(CZelCoreAdapterIF* adapter, Element* element);

}  // namespace eAttr::Ai
