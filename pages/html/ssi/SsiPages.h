#pragma once
// The logical pages of the server-side include directives. Each binds a
// directive of its kind and adds its one dialog page; directives have no
// document-type test. The dialog pages write; commit writes nothing.

#include <memory>

#include "framework/SimplePage.h"

namespace eAttr::Ai {

class SsiPage : public SimplePvcPage {
public:
    struct Row {
        int kind;
        int titleId;
        std::unique_ptr<CPropertyPage> (*makeDialogPage)(Element* el);
    };

    /// row (not owned) outlives the page.
    SsiPage(CZelCoreAdapterIF* adapter, PvcServant* pvc, const Row& row) : SimplePvcPage(adapter, pvc), row_(row) {}

    void addAcceptedKinds(std::vector<int>& kinds) override { kinds.push_back(row_.kind); }
    void appendDialogPages(DialogPageList& list) override;

private:
    const Row& row_;
};

class SsiIncludePage : public SsiPage {
public:
    SsiIncludePage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};
class SsiEchoPage : public SsiPage {
public:
    SsiEchoPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};
class SsiExecPage : public SsiPage {
public:
    SsiExecPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};
class SsiFlastmodPage : public SsiPage {
public:
    SsiFlastmodPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};
class SsiFsizePage : public SsiPage {
public:
    SsiFsizePage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};
class SsiConfigPage : public SsiPage {
public:
    SsiConfigPage(CZelCoreAdapterIF* adapter, PvcServant* pvc);
};

}  // namespace eAttr::Ai
