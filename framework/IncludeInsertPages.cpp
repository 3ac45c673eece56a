#include "framework/IncludeInsertPages.h"

namespace eAttr::Ai {

// The include pages (JIPVariant::InsertForSrcWndPage, InsertForLayWndPage)
// belong to the JSP include family; until it is built there is no page and
// the books report that nothing was accepted.
std::unique_ptr<Page> makeIncludePageForSrcWnd(CZelCoreAdapterIF*) { return nullptr; }

std::unique_ptr<Page> makeIncludePageForLayWnd(CZelCoreAdapterIF*, const dom::Range&) { return nullptr; }

int includePageKind(const Page*) { return -1; }

CString includePagePath(const Page*) { return CString(); }

}  // namespace eAttr::Ai
