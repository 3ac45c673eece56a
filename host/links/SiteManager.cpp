// The reference host's site manager. A site is open when the option
// "site.root" names an existing folder. Its shared components are the files
// of its component folder: the option "site.components" (a folder relative
// to the root), "components" by default. Components are numbered from 1 in
// the order of their paths.

#include "platform/services/links/SiteManager.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/adapter/COptionEngineer.h"
#include "platform/services/PathUtil.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kMostComponents = 1000;

std::wstring option(std::string_view key, std::wstring_view fallback) {
    const COptionEngineer* options = COptionEngineer::getInstance();
    return options ? options->getText(key, fallback) : std::wstring(fallback);
}

fs::path siteRoot() {
    fs::path root = toFsPath(option("site.root", L""));
    std::error_code ec;
    if (root.empty() || !fs::is_directory(root, ec))
        return {};
    return fs::absolute(root, ec).lexically_normal();
}

class HostSiteMgr : public SiteMgr50 {
public:
    explicit HostSiteMgr(const fs::path& root) {
        fs::path folder = root / toFsPath(option("site.components", L"components"));
        // The component folder must lie inside the site.
        fs::path inside = folder.lexically_normal().lexically_relative(root);
        std::error_code ec;
        if (inside.empty() || *inside.begin() == ".." || !fs::is_directory(folder, ec))
            return;
        std::vector<fs::path> files;
        for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end && files.size() < kMostComponents;
             it.increment(ec))
            if (it->is_regular_file(ec))
                files.push_back(it->path().lexically_normal());
        std::sort(files.begin(), files.end());
        for (size_t i = 0; i < files.size(); ++i)
            cells_.push_back({static_cast<UrlID50>(i + 1), CString(fromFsPathGeneric(files[i].lexically_relative(folder))),
                              CString(fromFsPath(files[i]))});
    }

    std::vector<SiteRecCell> getComponents() override { return cells_; }

    bool GetRecCellByUrlID(UrlID50 id, SiteRecCell& cell) override {
        if (id < 1 || static_cast<size_t>(id) > cells_.size())
            return false;
        cell = cells_[static_cast<size_t>(id) - 1];
        return true;
    }

private:
    std::vector<SiteRecCell> cells_;
};

}  // namespace

bool ZelSiteMgr::isSiteOpened() { return !siteRoot().empty(); }

bool ZelSiteMgr::getCurrentSiteInfo(ZelSiteInfo& info) {
    fs::path root = siteRoot();
    if (root.empty())
        return false;
    info.rootPath = CString(fromFsPath(root));
    info.hasSharedComponents = !HostSiteMgr(root).getComponents().empty();
    return true;
}

SiteMgr50* ZelSiteMgr::getSiteMgr() {
    // The manager is read afresh for each question: the site's files change
    // under the editor.
    static std::unique_ptr<HostSiteMgr> current;
    fs::path root = siteRoot();
    if (root.empty())
        return nullptr;
    current = std::make_unique<HostSiteMgr>(root);
    return current.get();
}
