/*
 * Offers two rewrites of a link whose HREF resolves to a local file: an address relative to the
 * page, or one from the site root. linkFile() resolves the HREF through the site property
 * interface against the saved page's location, and getLinkServiceIds and runService both start
 * from it. getLinkServices() prefers a link-service implementation from the adapter's element
 * editors and falls back to this process-wide instance.
 */
#include "host/links/HostLinkServices.h"

#include <filesystem>

#include "host/services/HostFiles.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/adapter/CZelElementEditorsIF.h"
#include "platform/dom/Element.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

namespace host {
namespace {

namespace fs = std::filesystem;

struct ServiceRow {
    int id;
    const wchar_t* name;
};
// Display names for getServiceName; an id not listed here gets an empty name.
constexpr ServiceRow kServices[] = {
    {HostLinkServices::kRelativeAddress, L"ページからの相対アドレスにする"},
    {HostLinkServices::kRootAddress, L"サイトのルートからのアドレスにする"},
};

/// The local file link's HREF designates, with the page's location and the
/// site root; false for a link to no local file or from an unsaved page.
struct LinkFile {
    fs::path file, page, root;
};
bool linkFile(const Element* link, LinkFile& out) {
    if (!link)
        return false;
    out.page = documentLocation(link->getOwnerDocument());
    if (out.page.empty())
        return false;
    out.root = siteRootFor(out.page);
    HostSite site(out.root);
    CString href(link->getAttribute(L"HREF"));
    BasePropertyIF* prop = SIFUtil::getPropertyIF(&site, href, CString(fromFsPath(out.page)), nullptr);
    if (!prop)
        return false;
    out.file = toFsPath(prop->getPath());
    // The property object is released once its path has been copied.
    prop->release();
    return true;
}

/// The query and fragment of href ("?a=1#top"), which a new path keeps.
CString tail(const CString& href) {
    // E.g. "a.html?x=1#top" gives "?x=1#top"; an href with neither character gives an empty
    // string.
    int at = href.FindOneOf(L"?#");
    return at < 0 ? CString() : href.Mid(at);
}

}  // namespace

HostLinkServices& HostLinkServices::instance() {
    static HostLinkServices services;
    return services;
}

std::vector<int> HostLinkServices::getLinkServiceIds(const Element* link) {
    LinkFile file;
    if (!linkFile(link, file))
        return {};
    std::vector<int> ids{kRelativeAddress};
    // The root form is offered only when the file lies inside the root: a relative path starting
    // with ".." leaves it, and an empty one means no relative path exists.
    if (!file.root.empty() && !file.file.lexically_relative(file.root).empty() &&
        *file.file.lexically_relative(file.root).begin() != "..")
        ids.push_back(kRootAddress);
    return ids;
}

bool HostLinkServices::hasServices(const std::vector<int>& ids) {
    for (int id : ids)
        if (!getServiceName(id).IsEmpty())
            return true;
    return false;
}

CString HostLinkServices::getServiceName(int id) {
    for (const ServiceRow& row : kServices)
        if (row.id == id)
            return row.name;
    return CString();
}

bool HostLinkServices::runService(int id, Element* link, CString& address, CWnd*) {
    address.Empty();
    LinkFile file;
    if (!linkFile(link, file))
        return false;
    CString rest = tail(CString(link->getAttribute(L"HREF")));
    switch (id) {
    case kRelativeAddress:
        // E.g. page /site/a/p.html and file /site/b/x.png give "../b/x.png", followed by the kept
        // query and fragment.
        address = CString(fromFsPathGeneric(file.file.lexically_relative(file.page.parent_path()))) + rest;
        return true;
    case kRootAddress: {
        fs::path inside = file.file.lexically_relative(file.root);
        if (inside.empty() || *inside.begin() == "..")
            return false;
        // E.g. root /site and file /site/img/x.png give "/img/x.png", followed by the kept tail.
        address = CString(L"/" + fromFsPathGeneric(inside)) + rest;
        return true;
    }
    default:
        return false;
    }
}

}  // namespace host

CZelLinkServicesIF* getLinkServices(CZelCoreAdapterIF* adapter) {
    if (!adapter)
        return nullptr;
    // An adapter whose element editors also implement the link services supplies its own;
    // otherwise the shared host instance is used.
    if (auto* own = dynamic_cast<CZelLinkServicesIF*>(adapter->getElementEditors()))
        return own;
    return &host::HostLinkServices::instance();
}
