#pragma once
// The line books: one row per element of the selection line. eBodyLineBook
// collects the line of ordinary content, eFrameLineBook the frames and
// framesets around a frame.

#include <memory>
#include <vector>

#include "framework/eBook.h"

namespace eAttr::Ai {

class eLineBook : public eBookBase {
public:
    eLineBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames);

    /// Runs the sheet over the pages and commits each of them when accepted;
    /// without pages it tells the user there is nothing to edit.
    bool run(CWnd* parent) override;
    /// Appends the elements of the selection line, innermost first.
    virtual void collectLine(std::vector<Element*>& line, Element* target) = 0;

    /// Innermost element first.
    const std::vector<std::unique_ptr<Page>>& getPages() const { return pages_; }

protected:
    /// Makes one logical page per line element, up to the first element the
    /// host excludes.
    void collectPages();

    std::vector<std::unique_ptr<Page>> pages_;
};

class eBodyLineBook : public eLineBook {
public:
    eBodyLineBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames);
    void collectLine(std::vector<Element*>& line, Element* target) override;
};

class eFrameLineBook : public eLineBook {
public:
    eFrameLineBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames);
    void collectLine(std::vector<Element*>& line, Element* target) override;
    /// The frame and frameset pages instead of the element-kind dispatch.
    std::unique_ptr<Page> makePage(const HTMLRange& range, bool pvc) override;
};

}  // namespace eAttr::Ai
