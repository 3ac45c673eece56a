// The numbered host functions of the link pages: the site chooser (40247).

#include "host/adapter/HostServices.h"
#include "host/services/HostFiles.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"
#include "platform/services/links/SiteChooser.h"
#include "toolkit/CFileDialog.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// The site chooser: a page of the site, starting in the folder of the page
/// the address names (else of the edited page). The chosen page is given as
/// the page would refer to it.
bool siteChooser(CZelCoreAdapterIF* adapter, CString& address, BasePropertyIF* seed, CWnd* parent) {
    fs::path page = adapter ? documentLocation(adapter->getDocument()) : fs::path();
    fs::path start = seed ? toFsPath(seed->getPath()).parent_path() : page.parent_path();
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        L"HTMLファイル (*.html;*.htm;*.shtml;*.xhtml;*.jsp)|*.html;*.htm;*.shtml;*.xhtml;*.jsp|"
                        L"すべてのファイル (*.*)|*.*||",
                        parent);
    chooser.setTitle(L"サイトのページの選択");
    if (!start.empty())
        chooser.setInitialFolder(CString(fromFsPath(start)));
    if (chooser.DoModal() != IDOK)
        return false;
    fs::path chosen = toFsPath(chooser.GetPathName());
    if (chosen.empty())
        return false;
    if (chosen.is_relative() && !start.empty())
        chosen = start / chosen;
    CString result = addressFor(chosen, page, siteRootFor(page));
    if (result.IsEmpty() || result == address)
        return false;
    address = result;
    return true;
}

}  // namespace

void registerLinkEntryPoints(CZelDllFunctionEngineer& registry) {
    registry.setFunction<HostEntry::SiteChooserFunction>(HostEntry::kSiteChooserFunction, siteChooser);
}

}  // namespace host
