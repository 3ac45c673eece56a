#pragma once
// The logical pages of a frame line: FramePage for a FRAME, FramesetPage for
// a nested FRAMESET. Their dialog pages write everything themselves, the
// sizes and borders through the host's frame manager.

#include "framework/PvcPage.h"

class CFrmManagerIF;

namespace eAttr::Ai {

class FramePageBase : public PvcPage {
public:
    FramePageBase(CZelCoreAdapterIF* adapter, CFrmManagerIF* frames, PvcServant* pvc)
        : PvcPage(adapter, pvc), frames_(frames) {}

    Element* getElement() override { return element_; }
    void bind(const HTMLRange& range) override;
    bool commit() override { return active; }
    /// The element kind the page edits.
    virtual int kind() const = 0;

protected:
    /// Whether the page shows: an element, and FRAME and FRAMESET defined.
    bool shows() const;

    Element* element_ = nullptr;
    CFrmManagerIF* frames_;
};

class FramePage : public FramePageBase {
public:
    using FramePageBase::FramePageBase;
    void appendDialogPages(DialogPageList& list) override;
    int kind() const override;
};

class FramesetPage : public FramePageBase {
public:
    using FramePageBase::FramePageBase;
    void appendDialogPages(DialogPageList& list) override;
    int kind() const override;
};

}  // namespace eAttr::Ai
