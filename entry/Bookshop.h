/*
 * Implements BookshopIF over one CZelCoreAdapterIF, which every book it makes receives, and whose
 * document is the one it edits. It may own the adapter or merely borrow it.
 */
#pragma once
// eAttr::Ai::Bookshop: the library's BookshopIF over one host adapter.

#include "entry/BookshopIF.h"

class CZelCoreAdapterIF;
class Document;

namespace eAttr::Ai {

class Bookshop : public BookshopIF {
public:
    /// With ownsAdapter the Bookshop deletes adapter when it goes.
    Bookshop(CZelCoreAdapterIF* adapter, bool ownsAdapter) : adapter_(adapter), ownsAdapter_(ownsAdapter) {}
    // Deletes the adapter only when it is owned.
    ~Bookshop() override;
    // Copying is forbidden because two copies would hold the same adapter, and with ownsAdapter
    // both would delete it.
    Bookshop(const Bookshop&) = delete;
    Bookshop& operator=(const Bookshop&) = delete;

    std::unique_ptr<BookCore> openCommentBook(HTMLRange r) override;
    std::unique_ptr<BookCore> openProcessingInstructionBook(HTMLRange r) override;
    std::unique_ptr<BookCore> openElementBook(HTMLRange r, CFrmManagerIF* frames, bool pvc) override;
    std::unique_ptr<BookCore> openNewFormBook(HTMLRange r, Element* form) override;
    std::unique_ptr<BookCore> openNewRubyBook(HTMLRange r, Element* context) override;
    std::unique_ptr<BookCore> openNewJspIncludeBook(dom::Range at) override;
    std::unique_ptr<BookCore> openBookForSelection(HTMLRange r, CFrmManagerIF* frames, bool plainOnly) override;
    std::unique_ptr<BookCore> openBodyLineBook(HTMLRange r, CFrmManagerIF* frames) override;
    std::unique_ptr<BookCore> openFrameLineBook(HTMLRange r, CFrmManagerIF* frames) override;
    std::unique_ptr<BookCore> openDtcBook(HTMLRange r) override;
    std::unique_ptr<BookCore> openActiveXBook(HTMLRange r) override;
    void deleteBook(std::unique_ptr<BookCore> book) override;

    HTMLRange makeCommentRange(dom::Range where, const std::wstring& text) override;
    HTMLRange makeElementRange(dom::Range where, int kind) override;
    void insertComment(dom::Range at, HTMLRange r) override;
    void insertElement(dom::Range at, HTMLRange r) override;
    bool discardNode(HTMLRange r) override;
    int classify(Element* el) override;
    void insertTagIntoSelection(Element* el) override;
    void insertTagAt(Node* node, int offset, Element* el) override;

    // Exposes the adapter so code outside the shop can build books on the same host.
    CZelCoreAdapterIF* getAdapter() const { return adapter_; }

private:
    // The adapter's document, or null when there is no adapter.
    Document* document() const;

    CZelCoreAdapterIF* adapter_;
    // Set once at construction and read only by the destructor.
    bool ownsAdapter_;
};

}  // namespace eAttr::Ai
