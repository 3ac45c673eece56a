#pragma once
// eAttr::Ai::UnknownPage: the logical page of an element that no other page
// handles. It binds any element and offers the tag source page, where the
// user edits the start tag as text.

#include "framework/Page.h"

namespace eAttr::Ai {

class UnknownPage : public Page {
public:
    explicit UnknownPage(CZelCoreAdapterIF* adapter) : Page(adapter) {}

    void appendDialogPages(DialogPageList& list) override;
    Element* getElement() override { return element_; }
    /// Takes the target element whatever its kind.
    void bind(const HTMLRange& range) override;
    bool rebindElement(Element* replacement) override {
        element_ = replacement;
        return true;
    }
    /// Writes nothing: the tag source page applies its own text.
    bool commit() override { return active; }

private:
    Element* element_ = nullptr;
};

}  // namespace eAttr::Ai
