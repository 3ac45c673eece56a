#pragma once
// eAttr::Ai::PvcPage: a logical page that asks the book's document-type
// servant what the page's document type defines.

#include "framework/Page.h"

class PvcServant;

namespace eAttr::Ai {

class PvcPage : public Page {
public:
    /// Neither is owned; pvc is the book's servant.
    PvcPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : Page(adapter), pvc_(pvc) {}

    PvcServant* getPvc() const { return pvc_; }

protected:
    /// Appends the advanced attribute page for element when that page has
    /// something to edit for it; logical pages call this last where their
    /// family offers the page.
    void appendAdvancedPage(DialogPageList& list, Element* element);

    PvcServant* pvc_;
};

}  // namespace eAttr::Ai
