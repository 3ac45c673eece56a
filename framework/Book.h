#pragma once
// eAttr::Ai::Book: the base of the books that edit a target designated by a
// range: the adapter, the range and the book's document-type servant.

#include <memory>

#include "framework/BookCore.h"
#include "platform/domutil/HTMLRange.h"

class CZelCoreAdapterIF;
class Document;
class PvcServant;

namespace eAttr::Ai {

class Book : public BookCore {
public:
    /// adapter is not owned.
    Book(CZelCoreAdapterIF* adapter, const HTMLRange& range);
    ~Book() override;

    CZelCoreAdapterIF* getAdapter() const { return adapter_; }
    const HTMLRange& getRange() const { return range_; }
    /// Null until init_pvc made one.
    PvcServant* getPvc() const { return pvc_.get(); }
    /// The adapter's document, or null.
    Document* getDocument() const;

protected:
    /// Makes the servant over the adapter's document utility; check says
    /// whether it tests definitions at all.
    void init_pvc(bool check);

    CZelCoreAdapterIF* adapter_;
    std::unique_ptr<PvcServant> pvc_;
    HTMLRange range_;
};

}  // namespace eAttr::Ai
