#pragma once
// eAttr::Ai::ImgPage: the logical page of an IMG. It adds the image page
// and, where the document type has image maps or names, the map page; the
// dialog pages write everything in their apply.

#include "framework/DynPage.h"

namespace eAttr::Ai {

class ImgPage : public DynPvcPage {
public:
    ImgPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : DynPvcPage(adapter, pvc) {}

    void appendDialogPages(DialogPageList& list) override;
    Element* getElement() override { return element_; }
    /// Takes the target when it is an IMG.
    void bind(const HTMLRange& range) override;
    /// Writes nothing.
    bool commit() override { return active; }

private:
    Element* element_ = nullptr;
};

}  // namespace eAttr::Ai
