#pragma once
// The element books: eBookBase asks the element-kind dispatch for logical
// pages; eBook edits one element in the property sheet; eLayerComboBook
// edits the element of a combination layer in the layer variant of the sheet.

#include <memory>

#include "framework/Book.h"
#include "framework/Page.h"

class CFrmManagerIF;
class Element;

namespace eAttr::Ai {

class eBookBase : public Book {
public:
    /// frames is not owned and may be null.
    eBookBase(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames)
        : Book(adapter, range), frames_(frames) {}

    /// A new logical page bound to range, or null (PageDispatch.h).
    virtual std::unique_ptr<Page> makePage(const HTMLRange& range, bool pvc);

    CFrmManagerIF* getFrames() const { return frames_; }

protected:
    CFrmManagerIF* frames_;
};

class eBook : public eBookBase {
public:
    /// Makes the servant (testing definitions when pvc is set) and, with
    /// it, the logical page of range's target.
    eBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames, bool pvc);

    /// Runs the sheet over the page; commits it when accepted.
    bool run(CWnd* parent) override;

    Page* getPage() const { return page_.get(); }
    bool getPvcFlag() const { return pvcFlag_; }

    /// The dialog page the sheet shows first.
    int requestedStart = 0;

protected:
    std::unique_ptr<Page> page_;
    bool pvcFlag_;
};

class eLayerComboBook : public eBook {
public:
    eLayerComboBook(CZelCoreAdapterIF* adapter, const HTMLRange& range);

    /// Runs the layer variant of the sheet over the layer that holds the
    /// target; commits and lets the layer sheet finish when accepted.
    bool run(CWnd* parent) override;
};

/// The first of el, its parent, its grandparent... that the host calls a
/// layer; null when none is.
Element* findEnclosingLayer(CZelCoreAdapterIF* adapter, Element* el);

}  // namespace eAttr::Ai
