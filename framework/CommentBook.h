#pragma once
// The books of comments and processing instructions: the host's comment
// dialog edits the text; the node is changed only when the text (or a
// comment's JSP form) actually changed.

#include "framework/Book.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {

class CommentBookIF : public Book {
public:
    using Book::Book;
};

class ProcessingInstructionBookIF : public Book {
public:
    using Book::Book;
};

class CommentBook : public CommentBookIF {
public:
    /// Takes the text and form of the comment range designates.
    CommentBook(CZelCoreAdapterIF* adapter, const HTMLRange& range);
    bool run(CWnd* parent) override;

    bool jspFormat = false;
    CString text;
};

class ProcessingInstructionBook : public ProcessingInstructionBookIF {
public:
    /// Takes the data of the processing instruction range designates.
    ProcessingInstructionBook(CZelCoreAdapterIF* adapter, const HTMLRange& range);
    bool run(CWnd* parent) override;

    CString text;
};

}  // namespace eAttr::Ai
