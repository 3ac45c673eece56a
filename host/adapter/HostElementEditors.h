#pragma once
// host::HostElementEditors: the reference host's editors of DTC and ActiveX
// elements: its element dialog over the element's attributes.

#include "platform/adapter/CZelElementEditorsIF.h"

class CZelCoreAdapterIF;

namespace host {

class HostElementEditors : public CZelElementEditorsIF {
public:
    explicit HostElementEditors(CZelCoreAdapterIF* adapter) : adapter_(adapter) {}

    bool editDtc(Element* el) override;
    bool editActiveX(Element* el) override;

private:
    CZelCoreAdapterIF* adapter_;
};

}  // namespace host
