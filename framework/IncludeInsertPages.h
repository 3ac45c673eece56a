#pragma once
// The include-insertion pages of the new-include books, and what the book
// reads back from them.

#include <memory>

#include "framework/Page.h"
#include "platform/dom/Range.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {

/// The include page for the source view; null while the JSP include pages
/// are not built.
std::unique_ptr<Page> makeIncludePageForSrcWnd(CZelCoreAdapterIF* adapter);
/// The include page for the layout view, inserting at at.
std::unique_ptr<Page> makeIncludePageForLayWnd(CZelCoreAdapterIF* adapter, const dom::Range& at);
/// The form an include page settled on (118, 124), -1 for none.
int includePageKind(const Page* page);
/// The path an include page holds.
CString includePagePath(const Page* page);

}  // namespace eAttr::Ai
