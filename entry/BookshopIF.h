#pragma once
// eAttr::Ai::BookshopIF: the host's factory of books. Given a selection it
// works out what is selected and makes the book that edits it; it also
// makes the books of freshly created elements, the stand-alone nodes they
// edit, and inserts new elements and comments into the document.
//
// Books are new objects owned by the caller, given back through deleteBook;
// null means that no book applies. The document is always the adapter's.

#include <memory>
#include <string>

#include "framework/BookCore.h"
#include "platform/dom/Range.h"
#include "platform/domutil/HTMLRange.h"

class CFrmManagerIF;
class Element;
class Node;

namespace eAttr::Ai {

class BookshopIF {
public:
    virtual ~BookshopIF() = default;

    /// A CommentBook when r designates a comment.
    virtual std::unique_ptr<BookCore> openCommentBook(HTMLRange r) = 0;
    /// A ProcessingInstructionBook when r designates a processing instruction.
    virtual std::unique_ptr<BookCore> openProcessingInstructionBook(HTMLRange r) = 0;
    /// The element book over r.
    virtual std::unique_ptr<BookCore> openElementBook(HTMLRange r, CFrmManagerIF* frames, bool pvc) = 0;
    /// The book of a new form control; form may be null.
    virtual std::unique_ptr<BookCore> openNewFormBook(HTMLRange r, Element* form) = 0;
    /// The book of a new RUBY; context is not used.
    virtual std::unique_ptr<BookCore> openNewRubyBook(HTMLRange r, Element* context) = 0;
    /// The book that inserts a new JSP include into the layout view at at.
    virtual std::unique_ptr<BookCore> openNewJspIncludeBook(dom::Range at) = 0;
    /// The book for what r selects (classify decides); with plainOnly, the
    /// element book whatever the element is.
    virtual std::unique_ptr<BookCore> openBookForSelection(HTMLRange r, CFrmManagerIF* frames, bool plainOnly) = 0;
    /// The line book of ordinary content; null when r designates no element.
    virtual std::unique_ptr<BookCore> openBodyLineBook(HTMLRange r, CFrmManagerIF* frames) = 0;
    /// The line book of frames; null when r designates no element.
    virtual std::unique_ptr<BookCore> openFrameLineBook(HTMLRange r, CFrmManagerIF* frames) = 0;
    /// The DTC element's own book; null when r designates no element.
    virtual std::unique_ptr<BookCore> openDtcBook(HTMLRange r) = 0;
    /// The ActiveX element's own book; null when r designates no element.
    virtual std::unique_ptr<BookCore> openActiveXBook(HTMLRange r) = 0;
    /// Deletes book; null is ignored.
    virtual void deleteBook(std::unique_ptr<BookCore> book) = 0;

    /// A new comment (not linked) holding text, as HTMLRange(comment, where).
    virtual HTMLRange makeCommentRange(dom::Range where, const std::wstring& text) = 0;
    /// A new default element of the kind (not linked), as HTMLRange(element, where).
    virtual HTMLRange makeElementRange(dom::Range where, int kind) = 0;
    /// Inserts the comment of r at the start of at.
    virtual void insertComment(dom::Range at, HTMLRange r) = 0;
    /// Inserts the element of r at at, or around the selection when at is
    /// not collapsed.
    virtual void insertElement(dom::Range at, HTMLRange r) = 0;
    /// Frees the node of r unless it was linked meanwhile; true when freed.
    virtual bool discardNode(HTMLRange r) = 0;
    /// What el is (BookKind.h).
    virtual int classify(Element* el) = 0;
    /// el encloses the selection; a solid element replaces it instead.
    virtual void insertTagIntoSelection(Element* el) = 0;
    /// Inserts el at the point, inside a new P where the container needs one.
    virtual void insertTagAt(Node* node, int offset, Element* el) = 0;
};

}  // namespace eAttr::Ai
