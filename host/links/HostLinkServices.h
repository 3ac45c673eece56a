#pragma once
// host::HostLinkServices: the reference host's link services. For a link to
// a local file it offers to write the address relative to the page, or from
// the root of the site. The host's jump to a label leaves the sheet where
// it is; the last sheet handed over is kept for the caller to see.

#include "platform/services/links/LinkServices.h"

namespace host {

class HostLinkServices : public CZelLinkServicesIF {
public:
    enum ServiceId : int { kRelativeAddress = 1, kRootAddress = 2 };

    std::vector<int> getLinkServiceIds(const Element* link) override;
    bool hasServices(const std::vector<int>& ids) override;
    CString getServiceName(int id) override;
    bool runService(int id, Element* link, CString& address, CWnd* parent) override;
    void takeSheetWindow(CWnd* sheet) override { sheet_ = sheet; }

    CWnd* lastSheetWindow() const { return sheet_; }

    /// The host's services (one for the process).
    static HostLinkServices& instance();

private:
    CWnd* sheet_ = nullptr;
};

}  // namespace host
