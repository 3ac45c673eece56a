#pragma once
// The host's link services: tools of the host that make the address of a
// link for it (the service page of a link offers them), and the host's part
// in jumping to a label of the page. They belong to the host adapter's
// element-editors object; getLinkServices finds them.

#include <vector>

#include "toolkit/CString.h"

class CWnd;
class CZelCoreAdapterIF;
class Element;

class CZelLinkServicesIF {
public:
    virtual ~CZelLinkServicesIF() = default;

    /// The ids of the services the host offers for link (never 0).
    virtual std::vector<int> getLinkServiceIds(const Element* link) = 0;
    /// Whether any of ids names a service the host can run.
    virtual bool hasServices(const std::vector<int>& ids) = 0;
    /// The name of service id, as the user sees it; empty for an unknown id.
    virtual CString getServiceName(int id) = 0;
    /// Runs service id for link. True when it ran, with the new address in
    /// address (empty: the service has nothing to write); false when it
    /// failed or the user gave up. The page writes the address itself.
    virtual bool runService(int id, Element* link, CString& address, CWnd* parent) = 0;
    /// After a jump to an element of the page the host takes the sheet
    /// window in hand, so that it stays above the view that moved.
    virtual void takeSheetWindow(CWnd* sheet) = 0;
};

/// The link services of adapter: its element-editors object when that
/// offers them, else the host's own for the adapter. Null without an
/// adapter or when the host offers none.
CZelLinkServicesIF* getLinkServices(CZelCoreAdapterIF* adapter);
