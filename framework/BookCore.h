#pragma once
// eAttr::Ai::BookCore: what the host runs to edit one target. A book owns
// the logical page(s) for its target, runs the property sheet (or a dialog
// of the host) modally and, when the user accepts, lets its pages finish
// writing. The Bookshop makes books; the host gives them back to
// BookshopIF::deleteBook.

class CWnd;

namespace eAttr::Ai {

class BookCore {
public:
    virtual ~BookCore() = default;
    /// Shows the book's dialog modally with parent as owner. True when the
    /// user accepted (for the host's own dialogs: when the host reports a
    /// change).
    virtual bool run(CWnd* parent) = 0;
};

}  // namespace eAttr::Ai
