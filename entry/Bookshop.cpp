/*
 * Implements the book factory over one host adapter. classify runs an ordered series of tests on
 * an element and returns a BookKind; openBookForSelection maps that kind to a book class, and each
 * book is built through make. The remaining methods create unlinked comments or elements, insert
 * them through DomUtil, and free them again when they were never linked. Every document access
 * goes through document(), so a null adapter or document turns those operations into no-ops or
 * null results.
 */
#include "entry/Bookshop.h"

#include <cwctype>
#include <new>

#include "entry/BookKind.h"
#include "framework/CommentBook.h"
#include "framework/HostBooks.h"
#include "framework/eBook.h"
#include "framework/eLineBook.h"
#include "framework/eNewElementBooks.h"
#include "framework/eNewJspIncBook.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/BookUtil.h"
#include "platform/domutil/DomUtil.h"

namespace eAttr::Ai {
namespace {

// Factories report allocation failure as "no book".
template <class B, class... Args>
std::unique_ptr<BookCore> make(Args&&... args) {
    return std::unique_ptr<BookCore>(new (std::nothrow) B(std::forward<Args>(args)...));
}

/// An image-map DIV: its ID starts with "ZELMAP" in any case.
bool isImageMapDiv(Element* el) {
    static const wchar_t kPrefix[] = L"ZELMAP";
    if (el->getElementID() != ElementKind::DIV)
        return false;
    std::wstring id = el->getAttribute(L"ID");
    // The length is checked first so that indexing the first six characters stays in range. For
    // example "zelmap2" matches, while "ZELMA" is rejected here.
    if (id.size() < 6)
        return false;
    for (int i = 0; i < 6; ++i)
        if (std::towupper(id[i]) != static_cast<wint_t>(kPrefix[i]))
            return false;
    return true;
}

}  // namespace

// The adapter is deleted only when ownership was given at construction; otherwise it belongs to
// the caller.
Bookshop::~Bookshop() {
    if (ownsAdapter_)
        delete adapter_;
    adapter_ = nullptr;
}

// Null when there is no adapter; every caller below tests it before touching the document.
Document* Bookshop::document() const { return adapter_ ? adapter_->getDocument() : nullptr; }

std::unique_ptr<BookCore> Bookshop::openCommentBook(HTMLRange r) {
    if (!r.getTargetComment())
        return nullptr;
    return make<CommentBook>(adapter_, r);
}

std::unique_ptr<BookCore> Bookshop::openProcessingInstructionBook(HTMLRange r) {
    if (!r.getTargetProcessingInstruction())
        return nullptr;
    return make<ProcessingInstructionBook>(adapter_, r);
}

std::unique_ptr<BookCore> Bookshop::openElementBook(HTMLRange r, CFrmManagerIF* frames, bool pvc) {
    return make<eBook>(adapter_, r, frames, pvc);
}

std::unique_ptr<BookCore> Bookshop::openNewFormBook(HTMLRange r, Element* form) {
    return make<eNewFormBook>(adapter_, r, form);
}

std::unique_ptr<BookCore> Bookshop::openNewRubyBook(HTMLRange r, Element* context) {
    return make<eNewRubyBook>(adapter_, r, context);
}

std::unique_ptr<BookCore> Bookshop::openNewJspIncludeBook(dom::Range at) {
    return make<eNewJspIncBookForLayWnd>(adapter_, at);
}

std::unique_ptr<BookCore> Bookshop::openBookForSelection(HTMLRange r, CFrmManagerIF* frames, bool plainOnly) {
    Element* el = r.getTargetElement();
    if (!el)
        return nullptr;
    int kind = classify(el);
    // With plainOnly the switch is skipped, so even a layer or script gets the element book.
    if (!plainOnly) {
        switch (kind) {
        // A rollover image that is not the source gets no book at all, not even the element book.
        case kBookRolloverImage: return nullptr;
        case kBookLayer: return make<LayerBook>(adapter_, r);
        case kBookComboLayer: return make<eLayerComboBook>(adapter_, r);
        case kBookRolloverSource: return make<RolloverBook>(adapter_, r);
        case kBookScript: return make<ScriptBook>(adapter_, r);
        case kBookMobileWebTag: return make<MWBook>(adapter_, r);
        case kBookRolloverSourceInLayer: return make<RolloverInLayerBook>(adapter_, r);
        case kBookImageMap: return make<MapBook>(adapter_, r);
        default: break;  // plain, DTC and ActiveX elements: the element book
        }
    }
    // Unlike openElementBook, the last flag is always true here.
    return make<eBook>(adapter_, r, frames, true);
}

std::unique_ptr<BookCore> Bookshop::openBodyLineBook(HTMLRange r, CFrmManagerIF* frames) {
    if (!r.getTargetElement())
        return nullptr;
    return make<eBodyLineBook>(adapter_, r, frames);
}

std::unique_ptr<BookCore> Bookshop::openFrameLineBook(HTMLRange r, CFrmManagerIF* frames) {
    if (!r.getTargetElement())
        return nullptr;
    return make<eFrameLineBook>(adapter_, r, frames);
}

std::unique_ptr<BookCore> Bookshop::openDtcBook(HTMLRange r) {
    if (!r.getTargetElement())
        return nullptr;
    return make<DTCBook>(adapter_, r);
}

std::unique_ptr<BookCore> Bookshop::openActiveXBook(HTMLRange r) {
    if (!r.getTargetElement())
        return nullptr;
    return make<ActiveXBook>(adapter_, r);
}

// Resetting destroys the book; an empty pointer makes this a no-op.
void Bookshop::deleteBook(std::unique_ptr<BookCore> book) { book.reset(); }

HTMLRange Bookshop::makeCommentRange(dom::Range where, const std::wstring& text) {
    Document* doc = document();
    Node* comment = doc ? doc->createComment(text) : nullptr;
    // Without a document the range is still built, around a null node.
    return HTMLRange(dom::Range(comment, 0), where, 0);
}

HTMLRange Bookshop::makeElementRange(dom::Range where, int kind) {
    Document* doc = document();
    Node* el = doc ? doc->createDefElement(kind) : nullptr;
    return HTMLRange(dom::Range(el, 0), where, 0);
}

void Bookshop::insertComment(dom::Range at, HTMLRange r) {
    Document* doc = document();
    Comment* comment = r.getTargetComment();
    if (!doc || !comment)
        return;
    // Insertion happens at the start of at; the end of the range is not used.
    DomUtil(doc, nullptr).insertNode(at.getStartContainer(), at.getStartOffset(), 0, comment, true, false);
}

void Bookshop::insertElement(dom::Range at, HTMLRange r) {
    Element* el = r.getTargetElement();
    if (!el)
        return;
    // A collapsed range is a caret and gets a plain insert; otherwise the element goes around the
    // current selection, and at's bounds are not used.
    if (at.isCollapsed())
        insertTagAt(at.getStartContainer(), at.getStartOffset(), el);
    else
        insertTagIntoSelection(el);
}

bool Bookshop::discardNode(HTMLRange r) {
    Node* node = r.getTargetNode();
    // A node that has been linked into a document is left alone and false is returned.
    if (!node || node->hasAncestorDocument())
        return false;
    Document* doc = node->getOwnerDocument();
    if (!doc)
        return false;
    doc->deleteNodes(node);
    return true;
}

int Bookshop::classify(Element* el) {
    if (!el)
        return kBookPlain;
    // A zero-width range at el, which is the form the BookUtil tests take.
    HTMLRange r(dom::Range(el, 0), dom::Range(el, 0), 0);
    // A local BookUtil stands in when the adapter supplies none, so the tests below always have an
    // object to call.
    BookUtil fallback;
    BookUtil* util = adapter_ ? adapter_->getBookUtil() : nullptr;
    if (!util)
        util = &fallback;
    // The map test comes first: a map DIV may also be a layer.
    if (isImageMapDiv(el))
        return kBookImageMap;
    if (util->isLayer(r))
        return kBookLayer;
    // Inside a combo layer a rollover is told apart first: a source gives kind 9, any other
    // rollover image gives 10, and anything else gives 2.
    if (util->isComboLayer(r)) {
        if (util->isRolloverInLayer(r))
            return util->isRolloverSourceInLayer(r) ? kBookRolloverSourceInLayer : kBookRolloverImage;
        return kBookComboLayer;
    }
    // Outside layers, a rollover source gives 3 and another rollover image gives 10.
    if (util->isRollover(r))
        return util->isRolloverSource(r) ? kBookRolloverSource : kBookRolloverImage;
    if (util->isScript(r))
        return kBookScript;
    // The tag test is made only when the mobile-web component is installed.
    if (util->isMWInstalled() && util->isMobileWebTag(r))
        return kBookMobileWebTag;
    // DTC and ActiveX kinds are only reported; openBookForSelection still opens the element book
    // for them.
    if (util->isDTC(r))
        return kBookDtc;
    if (util->isActiveX(r))
        return kBookActiveX;
    return kBookPlain;
}

void Bookshop::insertTagIntoSelection(Element* el) {
    Document* doc = document();
    if (!doc || !el)
        return;
    DomUtil util(doc, nullptr);
    // A solid element cannot enclose the selection, so the selection is deleted and the element
    // goes in at the point the deletion leaves.
    if (el->isSolidElement()) {
        int offset = 0;
        Node* node = util.deleteSelection(offset, true, true, true);
        insertTagAt(node, offset, el);
        return;
    }
    util.insertTag2Selection(el, true);
}

void Bookshop::insertTagAt(Node* node, int offset, Element* el) {
    Document* doc = document();
    if (!doc || !el)
        return;
    DomUtil util(doc, nullptr);
    // A P is created only when the container is an element that needP says requires one.
    if (node && node->getNodeType() == Node::ELEMENT_NODE && util.needP(node, el, true)) {
        node = util.insertElement(node, offset, 0, ElementKind::P, true, true);
        // The new P is empty, so the element goes at its start.
        offset = 0;
    }
    util.insertTag(el, true, false, node, offset);
}

}  // namespace eAttr::Ai
