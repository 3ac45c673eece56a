/*
 * Implements the library's service object. The JSP-include and inline-frame operations build a
 * book on the host adapter, run it modally, and then either keep or clean up the nodes involved.
 * Each remaining operation reads its matching hook from the page registry at every call and
 * forwards to it. When the hook is absent it returns the cancelled or empty result instead.
 */
#include "entry/CZelOppImpl.h"

#include <new>

#include "atv/AiAtvIF.h"
#include "atv/AtvButtonBaseIF.h"
#include "entry/Bookshop.h"
#include "framework/eNewElementBooks.h"
#include "framework/PageRegistry.h"
#include "framework/eNewJspIncBook.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "toolkit/WinTypes.h"

namespace ZelOppUtil {

std::unique_ptr<CZelOppIF> getOppIF() { return std::unique_ptr<CZelOppIF>(new (std::nothrow) CZelOppImpl()); }

}  // namespace ZelOppUtil

bool CZelOppImpl::buildJspIncludeSource(CZelCoreAdapterIF* adapter, CString& source, CWnd* parent) {
    // Emptied first so that every false return leaves source empty.
    source.Empty();
    if (!adapter)
        return false;
    eAttr::Ai::eNewJspIncBookForSrcWnd book(adapter);
    if (!book.run(parent))
        return false;
    Document* doc = adapter->getDocument();
    if (!doc)
        return false;
    int kind = book.chosenKind();
    // A kind of -1 from the sheet makes no element, and the call fails.
    if (kind == -1)
        return false;
    // The element is never linked into the document; it exists only to render its source and is
    // deleted on both paths below.
    Element* el = doc->createDefElement(kind);
    if (!el)
        return false;
    // The path is written even when it is empty.
    el->setAttribute(kind == ElementKind::JSP_INCLUDE_DIRECTIVE ? L"FILE" : L"PAGE", book.chosenPath());
    DomUtBase* util = adapter->getDomUtBase();
    if (!util) {
        doc->deleteNodes(el);
        return false;
    }
    std::wstring text;
    util->getSource(text, el, true, false);
    // The temporary element is freed once its text has been taken.
    doc->deleteNodes(el);
    source = text;
    return true;
}

std::unique_ptr<eAttr::Ai::BookshopIF> CZelOppImpl::createBookshop(CZelCoreAdapterIF* adapter, bool ownsAdapter) {
    return std::unique_ptr<eAttr::Ai::BookshopIF>(new (std::nothrow) eAttr::Ai::Bookshop(adapter, ownsAdapter));
}

bool CZelOppImpl::editNewInlineFrame(eAttr::Ai::Bookshop* shop, const eAttr::HTMLRange& range, Node* newNode,
                                     CWnd* parent) {
    std::unique_ptr<eAttr::Ai::BookCore> book;
    // Without a shop no book is made, so accepted is false and the new node is removed.
    if (shop)
        book.reset(new (std::nothrow) eAttr::Ai::eNewIFrameBook(shop->getAdapter(), range, nullptr));
    bool accepted = book && book->run(parent);
    // The book goes back through the shop even when it is empty or has already run.
    if (shop)
        shop->deleteBook(std::move(book));
    if (accepted)
        return true;
    // Whatever kept the sheet from being accepted undoes the insertion.
    if (newNode)
        if (Document* doc = newNode->getOwnerDocument())
            doc->deleteNodes(newNode);
    return false;
}

// The operations below belong to families that plug into the registry's
// entry hooks; without the hook each gives its failure result (a cancelled
// dialog, no object) and changes nothing.

namespace {
// Read at each call, so a hook registered before a call is seen by that call.
const eAttr::Ai::EntryHooks& entryHooks() { return eAttr::Ai::pageRegistry().entry; }
}  // namespace

int CZelOppImpl::runJspExpressionFrameDialog(CWnd* parent, int* choice) {
    auto run = entryHooks().runJspExpressionFrameDialog;
    // IDCANCEL without a hook, and choice is left untouched.
    return run ? run(parent, choice) : IDCANCEL;
}

int CZelOppImpl::releaseUrlLists() {
    auto release = entryHooks().releaseUrlLists;
    // 1 when there is no hook, which keeps the interface's promise of a non-zero result.
    return release ? release() : 1;
}

std::unique_ptr<Zelopp::AiAtvIF> CZelOppImpl::createAttributeView() {
    auto create = entryHooks().createAttributeView;
    return create ? create() : nullptr;
}

std::unique_ptr<Zelopp::Impl::AtvButtonBaseIF> CZelOppImpl::createAttributeViewButton(CZelCoreAdapterIF* adapter,
                                                                                       Zelopp::AiAtvIF* view,
                                                                                       CWnd* parent) {
    auto create = entryHooks().createAttributeViewButton;
    return create ? create(adapter, view, parent) : nullptr;
}

bool CZelOppImpl::chooseUserUrl(CString& prefix, CString& name) {
    auto choose = entryHooks().chooseUserUrl;
    return choose ? choose(prefix, name) : false;
}
