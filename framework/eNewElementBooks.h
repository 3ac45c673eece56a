#pragma once
// The books of freshly inserted elements: form controls, ruby and inline
// frames. The host inserts the element, opens the book and, when the user
// cancels, takes the element out again.

#include <memory>

#include "framework/Book.h"
#include "framework/Page.h"
#include "framework/PageDispatch.h"

namespace eAttr::Ai {

/// The shared part: one logical page for the new element, edited in the sheet.
class eNewElementBook : public Book {
public:
    /// Runs the sheet over the page; commits it when accepted.
    bool run(CWnd* parent) override;
    Page* getPage() const { return page_.get(); }

protected:
    /// Makes the servant and the page when range designates an element.
    eNewElementBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, NewElementBook kind, Element* context);

    std::unique_ptr<Page> page_;
};

class eNewFormBook : public eNewElementBook {
public:
    /// context: the FORM a new radio button belongs to; may be null.
    eNewFormBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, Element* context)
        : eNewElementBook(adapter, range, NewElementBook::Form, context) {}
};

class eNewRubyBook : public eNewElementBook {
public:
    /// context is not used.
    eNewRubyBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, Element* context)
        : eNewElementBook(adapter, range, NewElementBook::Ruby, nullptr) {}
};

class eNewIFrameBook : public eNewElementBook {
public:
    /// context is not used.
    eNewIFrameBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, Element* context)
        : eNewElementBook(adapter, range, NewElementBook::InlineFrame, nullptr) {}
};

}  // namespace eAttr::Ai
