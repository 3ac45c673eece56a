#include "framework/eNewJspIncBook.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/IncludeInsertPages.h"
#include "resources/ids/framework.h"

namespace eAttr::Ai {

int eNewJspIncBook::chosenKind() const { return includePageKind(page_.get()); }

CString eNewJspIncBook::chosenPath() const { return includePagePath(page_.get()); }

bool eNewJspIncBook::runSheet(CWnd* parent) {
    if (!page_)
        return false;
    CZelObjPropDlg sheet(adapter_, this, parent, IDS_OBJPROP_CAPTION);
    return sheet.DoModal() == IDOK;
}

eNewJspIncBookForSrcWnd::eNewJspIncBookForSrcWnd(CZelCoreAdapterIF* adapter)
    : eNewJspIncBook(adapter, makeIncludePageForSrcWnd(adapter)) {}

eNewJspIncBookForLayWnd::eNewJspIncBookForLayWnd(CZelCoreAdapterIF* adapter, const dom::Range& at)
    : eNewJspIncBook(adapter, makeIncludePageForLayWnd(adapter, at)) {}

bool eNewJspIncBookForLayWnd::run(CWnd* parent) {
    if (!runSheet(parent))
        return false;
    page_->commit();
    return true;
}

}  // namespace eAttr::Ai
