#pragma once
// The element-kind dispatch: which logical page edits an element, read from
// the page registry's tables (framework/PageRegistry.h). An element whose
// row has no factory gets the generic page, the tag source page.

#include <memory>
#include <string>

#include "framework/PageRegistry.h"

namespace eAttr::Ai {

/// A new logical page for range's target, bound to range (whether or not
/// the binding took the element); null when range designates no element.
std::unique_ptr<Page> makeDispatchedPage(const PageArgs& args, const HTMLRange& range);

/// The logical page a new-element book edits its element with, bound to
/// range; null for a kind the book does not edit or that has no page.
std::unique_ptr<Page> makeNewElementPage(NewElementBook book, const PageArgs& args, const HTMLRange& range);

/// The name of the logical page class that makePage gives an element of
/// the kind (with its TYPE when the kind is INPUT).
const char* dispatchedPageName(int kind, const std::wstring& inputType, bool ezwebMode);

}  // namespace eAttr::Ai
