#pragma once
// The books that insert a new JSP include: into the source view as text
// (the caller reads the chosen form and path afterwards) or into the layout
// view at a point (the page's commit inserts the element).

#include <memory>

#include "framework/BookCore.h"
#include "framework/Page.h"
#include "platform/dom/Range.h"
#include "toolkit/CString.h"

class CZelCoreAdapterIF;

namespace eAttr::Ai {

class eNewJspIncBook : public BookCore {
public:
    CZelCoreAdapterIF* getAdapter() const { return adapter_; }
    Page* getPage() const { return page_.get(); }

    /// The form the include page settled on: 118 (directive), 124 (action),
    /// or -1 when none was chosen.
    int chosenKind() const;
    /// The path the include page holds.
    CString chosenPath() const;

protected:
    eNewJspIncBook(CZelCoreAdapterIF* adapter, std::unique_ptr<Page> page)
        : adapter_(adapter), page_(std::move(page)) {}

    /// Runs the sheet over the include page; true when accepted.
    bool runSheet(CWnd* parent);

    CZelCoreAdapterIF* adapter_;
    std::unique_ptr<Page> page_;
};

class eNewJspIncBookForSrcWnd : public eNewJspIncBook {
public:
    explicit eNewJspIncBookForSrcWnd(CZelCoreAdapterIF* adapter);
    bool run(CWnd* parent) override { return runSheet(parent); }
};

class eNewJspIncBookForLayWnd : public eNewJspIncBook {
public:
    eNewJspIncBookForLayWnd(CZelCoreAdapterIF* adapter, const dom::Range& at);
    /// Runs the sheet; when accepted the page inserts the include.
    bool run(CWnd* parent) override;
};

}  // namespace eAttr::Ai
