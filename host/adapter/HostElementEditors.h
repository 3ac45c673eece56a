#pragma once
// host::HostElementEditors: the reference host's editors of DTC and ActiveX
// elements: its element dialog over the element's attributes.

#include <string>

#include "platform/adapter/CZelElementEditorsIF.h"

class CZelCoreAdapterIF;

namespace host {

class HostElementEditors : public CZelElementEditorsIF {
public:
    explicit HostElementEditors(CZelCoreAdapterIF* adapter) : adapter_(adapter) {}

    bool editDtc(Element* el) override;
    bool editActiveX(Element* el) override;
    /// Any page but the edited one: a frame set showing itself in one of
    /// its frames would nest without end.
    bool acceptsFrameSource(const std::wstring& path) override;
    void noteFrameMarginChange(bool changed) override { marginsChanged_ = marginsChanged_ || changed; }
    bool frameMarginsChanged() const { return marginsChanged_; }

private:
    CZelCoreAdapterIF* adapter_;
    bool marginsChanged_ = false;
};

}  // namespace host
