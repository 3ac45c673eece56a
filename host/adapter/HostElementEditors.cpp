/*
 * The DTC and ActiveX editors both open the host's attribute dialog with no parent and report true
 * only for an accepted dialog that changed something. A frame source is refused when it resolves
 * to the edited page's own file.
 */
#include "host/adapter/HostElementEditors.h"

#include <filesystem>

#include "host/dialogs/HostAttributesDlg.h"
#include "host/domutil/DomHelpers.h"
#include "host/services/HostFiles.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/services/PathUtil.h"

namespace host {
namespace {

bool editAttributes(Element* el) {
    if (!el)
        return false;
    HostAttributesDlg dlg(el, nullptr);
    return dlg.DoModal() == IDOK && dlg.changed();
}

}  // namespace

bool HostElementEditors::editDtc(Element* el) { return editAttributes(el); }

bool HostElementEditors::editActiveX(Element* el) { return editAttributes(el); }

bool HostElementEditors::acceptsFrameSource(const std::wstring& path) {
    namespace fs = std::filesystem;
    std::filesystem::path page = adapter_ ? documentLocation(adapter_->getDocument()) : fs::path();
    // Without a known page location, every non-empty path is accepted; an empty path is always
    // refused.
    if (path.empty() || page.empty())
        return !path.empty();
    std::wstring local = path;
    if (du::startsWithNoCase(local, L"file:///"))
        local = local.substr(7);
    else if (local.find(L"://") != std::wstring::npos)
        return true;  // another server's page
    fs::path source = toFsPath(local);
    if (source.is_relative())
        source = page.parent_path() / source;
    std::error_code ec;
    // With an error code, equivalent reports false when a file is missing or cannot be compared,
    // so such a source is accepted.
    return !fs::equivalent(source, page, ec);
}

}  // namespace host
