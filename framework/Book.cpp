/*
 * Holds a book's adapter and range, and builds its document-type servant on request; without an
 * adapter there is no document and no servant.
 */
#include "framework/Book.h"

#include <new>

#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/domutil/PvcServant.h"

namespace eAttr::Ai {

Book::Book(CZelCoreAdapterIF* adapter, const HTMLRange& range) : adapter_(adapter), range_(range) {}

Book::~Book() = default;

Document* Book::getDocument() const { return adapter_ ? adapter_->getDocument() : nullptr; }

void Book::init_pvc(bool check) {
    if (!adapter_)
        return;
    // A second call replaces the earlier servant, and a failed nothrow allocation leaves the book
    // with none.
    pvc_.reset(new (std::nothrow) PvcServant(adapter_->getDocUtil(), check));
}

}  // namespace eAttr::Ai
