#pragma once
// eAttr::Ai::SimplePage and SimplePvcPage: logical pages of one element of a
// fixed set of kinds. bind takes the target only when its kind is accepted;
// otherwise the page stays unbound and contributes no dialog page.
// commit writes nothing (the dialog pages wrote everything) and answers
// whether the page's row was the one on show.

#include <vector>

#include "framework/PvcPage.h"

namespace eAttr::Ai {

class SimplePage : public Page {
public:
    explicit SimplePage(CZelCoreAdapterIF* adapter) : Page(adapter) {}

    Element* getElement() override { return element_; }
    void bind(const HTMLRange& range) override;
    bool commit() override { return active; }
    /// Appends the ElementKinds the page edits.
    virtual void addAcceptedKinds(std::vector<int>& kinds) = 0;

protected:
    Element* element_ = nullptr;
};

class SimplePvcPage : public PvcPage {
public:
    SimplePvcPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : PvcPage(adapter, pvc) {}

    Element* getElement() override { return element_; }
    void bind(const HTMLRange& range) override;
    bool commit() override { return active; }
    /// Appends the ElementKinds the page edits.
    virtual void addAcceptedKinds(std::vector<int>& kinds) = 0;

protected:
    /// The common first steps of appendDialogPages: false when the page is
    /// unbound or the document type lacks the element's tag; otherwise sets
    /// startIndex 0 and titleId and answers true.
    bool beginAppend(int title);

    Element* element_ = nullptr;
};

/// The target of range when its kind is one of kinds, else null.
Element* acceptedTarget(const HTMLRange& range, const std::vector<int>& kinds);

}  // namespace eAttr::Ai
