#pragma once
// The logical pages of embedded objects: APPLET, OBJECT and EMBED. Each
// binds one element of its kind and adds its attribute page and, for
// APPLET and OBJECT, the page of its parameters.

#include "framework/SimplePage.h"

namespace eAttr::Ai {

class AppletPage : public SimplePvcPage {
public:
    AppletPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

class ObjectPage : public SimplePvcPage {
public:
    ObjectPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

class EmbedPage : public SimplePvcPage {
public:
    EmbedPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : SimplePvcPage(adapter, pvc) {}
    void addAcceptedKinds(std::vector<int>& kinds) override;
    void appendDialogPages(DialogPageList& list) override;
};

}  // namespace eAttr::Ai
