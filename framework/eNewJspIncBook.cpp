/*
 * Takes the include page from hooks in the page registry, built either for the source window or
 * for a layout-window position, and runs the property sheet over it. The source-window book only
 * reports acceptance, leaving the caller to read the chosen kind and path back through the hooks.
 * The layout book commits the page on OK. Any unset hook yields a null page, or the empty answers
 * -1 and an empty string.
 */
#include "framework/eNewJspIncBook.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/PageRegistry.h"
#include "resources/ids/framework.h"

namespace eAttr::Ai {
namespace {

// Without the include pages there is no page, and the books report that
// nothing was accepted.
const IncludePageHooks& includePages() { return pageRegistry().includePages; }

}  // namespace

int eNewJspIncBook::chosenKind() const {
    auto kind = includePages().chosenKind;
    return kind && page_ ? kind(page_.get()) : -1;
}

CString eNewJspIncBook::chosenPath() const {
    auto path = includePages().chosenPath;
    return path && page_ ? path(page_.get()) : CString();
}

bool eNewJspIncBook::runSheet(CWnd* parent) {
    if (!page_)
        return false;
    CZelObjPropDlg sheet(adapter_, this, parent, IDS_OBJPROP_CAPTION);
    return sheet.DoModal() == IDOK;
}

static std::unique_ptr<Page> srcWndPage(CZelCoreAdapterIF* adapter) {
    auto make = includePages().forSrcWnd;
    return make ? make(adapter) : nullptr;
}

static std::unique_ptr<Page> layWndPage(CZelCoreAdapterIF* adapter, const dom::Range& at) {
    auto make = includePages().forLayWnd;
    return make ? make(adapter, at) : nullptr;
}

eNewJspIncBookForSrcWnd::eNewJspIncBookForSrcWnd(CZelCoreAdapterIF* adapter)
    : eNewJspIncBook(adapter, srcWndPage(adapter)) {}

eNewJspIncBookForLayWnd::eNewJspIncBookForLayWnd(CZelCoreAdapterIF* adapter, const dom::Range& at)
    : eNewJspIncBook(adapter, layWndPage(adapter, at)) {}

bool eNewJspIncBookForLayWnd::run(CWnd* parent) {
    if (!runSheet(parent))
        return false;
    // runSheet answered true, so page_ is known to be non-null here.
    page_->commit();
    return true;
}

}  // namespace eAttr::Ai
