#pragma once
// host::FrameNode: a FRAME or FRAMESET of the edited page as the frame pages
// see it: the entry of its parent's COLS or ROWS list that sizes it, and its
// border (FRAMEBORDER and BORDER). Every write leaves the page as it was
// when the value does not change, and rewrites only its own list entry.

#include "platform/adapter/CFrmManagerIF.h"

class Element;

namespace host {

class FrameNode : public CFrmNodeIF, public CFrmBorderIF {
public:
    explicit FrameNode(Element* el) : el_(el) {}

    bool getSize(int* sizeKey, int* value, int* unit, int flags) const override;
    void setSize(int sizeKey, int value, int unit) override;
    CFrmBorderIF* borderSettings() override { return this; }

    int getBorderType() const override;
    void setBorderType(int type) override;
    void getBorderWidth(int* width) const override;
    void setBorderWidth(int width) override;

private:
    Element* el_;
};

}  // namespace host
