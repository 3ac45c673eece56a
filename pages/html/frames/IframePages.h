#pragma once
// The logical pages of inline frames: IframePage for an IFRAME of the page
// (the element-kind dispatch), IFramePage for a freshly inserted one (the
// new-inline-frame book).

#include "framework/SimplePage.h"

namespace eAttr::Ai {

class IframePage : public SimplePvcPage {
public:
    IframePage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

/// The page of a new IFRAME; commit answers whether it is bound and its
/// row was on show (the dialog page wrote everything).
class IFramePage : public PvcPage {
public:
    IFramePage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : PvcPage(adapter, pvc) {}
    Element* getElement() override { return frame_; }
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override { return element_ && active; }

private:
    Element* element_ = nullptr;
    Element* frame_ = nullptr;
};

}  // namespace eAttr::Ai
