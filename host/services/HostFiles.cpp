/*
 * Keeps three things per Document pointer in one function-local registry: the local path the
 * document was loaded from, its lazily made HostFileServices, and its companion files. From a
 * document's location it derives the site root and the addresses a page uses. Files inside the
 * root get relative addresses and other files absolute paths. The alternate mode's conversion
 * gives root-based "/..." paths. getAdapterFiles hands each adapter the services for its document.
 * Every path comparison here is lexical, without asking the disk.
 */
#include "host/services/HostFiles.h"

#include <map>

#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/services/PathUtil.h"
#include "toolkit/CFileDialog.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// Entries are keyed by pointer and stay until forgetDocumentLocation erases them; that call leaves
// last untouched.
struct Registry {
    std::map<const Document*, fs::path> locations;
    std::map<const Document*, std::unique_ptr<HostFileServices>> services;
    std::map<const Document*, std::vector<CompanionFile>> companions;
    fs::path last;
};

Registry& registry() {
    static Registry r;
    return r;
}

/// path made absolute and normal, without touching the disk.
fs::path absoluteOf(const fs::path& path) {
    std::error_code ec;
    fs::path abs = fs::absolute(path, ec);
    // If absolute fails, the path is only normalised as given.
    return (ec ? path : abs).lexically_normal();
}

/// Whether file lies inside folder (both absolute and normal).
bool isInside(const fs::path& file, const fs::path& folder) {
    if (folder.empty())
        return false;
    // File /site/img/a.png in folder /site gives "img/a.png", inside. A file above the folder
    // gives a ".."-led result, and one on another root gives an empty result; both count as
    // outside.
    fs::path rel = file.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

struct ChooserTexts {
    const wchar_t* title;
    const wchar_t* filter;
};

// Picks the chooser's default title and its filter of "description|patterns|" pairs ending in "||"
// by kind. Any kind but image or include gets the page filter.
ChooserTexts chooserTexts(int kind) {
    if (kind == kChooseImage)
        return {L"イメージファイルの選択",
                L"イメージファイル (*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.svg;*.webp;*.ico)|"
                L"*.gif;*.jpg;*.jpeg;*.png;*.bmp;*.svg;*.webp;*.ico|すべてのファイル (*.*)|*.*||"};
    if (kind == kChooseInclude)
        return {L"インクルードするファイルの選択",
                L"インクルードファイル (*.inc;*.html;*.htm;*.shtml;*.txt)|*.inc;*.html;*.htm;*.shtml;*.txt|"
                L"すべてのファイル (*.*)|*.*||"};
    return {L"ファイルの選択",
            L"HTMLファイル (*.html;*.htm;*.shtml;*.xhtml;*.jsp)|*.html;*.htm;*.shtml;*.xhtml;*.jsp|"
            L"すべてのファイル (*.*)|*.*||"};
}

}  // namespace

void setDocumentLocation(const Document* doc, const fs::path& path) {
    if (!doc)
        return;
    fs::path abs = absoluteOf(path);
    registry().locations[doc] = abs;
    // Recording also makes this the last location, whichever document it belongs to.
    registry().last = abs;
}

fs::path documentLocation(const Document* doc) {
    auto it = registry().locations.find(doc);
    return it == registry().locations.end() ? fs::path() : it->second;
}

void forgetDocumentLocation(const Document* doc) {
    registry().locations.erase(doc);
    // Erasing the services destroys the object getAdapterFiles returned for doc, so that pointer
    // must not be used afterwards.
    registry().services.erase(doc);
    registry().companions.erase(doc);
}

void addCompanionFile(const Document* doc, const std::wstring& name, std::string bytes) {
    if (!doc)
        return;
    std::vector<CompanionFile>& files = registry().companions[doc];
    // A name already noted keeps its first bytes; later ones are ignored.
    for (const CompanionFile& f : files)
        if (f.name == name)
            return;
    files.push_back({name, std::move(bytes)});
}

std::vector<CompanionFile> companionFiles(const Document* doc) {
    auto it = registry().companions.find(doc);
    return it == registry().companions.end() ? std::vector<CompanionFile>() : it->second;
}

fs::path lastDocumentLocation() { return registry().last; }

fs::path siteRootFor(const fs::path& location) {
    std::wstring option = COptionEngineer::getInstance()
                              ? COptionEngineer::getInstance()->getText("site.root", L"")
                              : std::wstring();
    // The option is taken as given, without checking that the folder exists; with no option, the
    // document's own folder is the root.
    if (!option.empty())
        return absoluteOf(toFsPath(option));
    return location.empty() ? fs::path() : location.parent_path();
}

CString addressFor(const fs::path& file, const fs::path& location, const fs::path& root) {
    fs::path abs = absoluteOf(file);
    if (location.empty() || !isInside(abs, root))
        return CString(fromFsPath(abs));
    return CString(fromFsPathGeneric(abs.lexically_relative(location.parent_path())));
}

CString HostFileServices::getDocumentLocation(int which) {
    fs::path location = documentLocation(doc_);
    if (location.empty())
        return CString();
    CString path(fromFsPath(location));
    // which 0 passes the path through cat_file_colon; any other value gives the plain local path.
    return which == 0 ? cat_file_colon(path) : path;
}

SiteIF* HostFileServices::getSite() {
    fs::path root = siteRootFor(documentLocation(doc_));
    if (root.empty())
        return nullptr;
    // The site is rebuilt only when the root changes, so the returned pointer stays valid until
    // then.
    if (!site_ || site_->root() != root)
        site_ = std::make_unique<HostSite>(root);
    return site_.get();
}

CString HostFileServices::convertPath(const CString& path) {
    fs::path location = documentLocation(doc_);
    fs::path root = siteRootFor(location);
    if (root.empty())
        return CString();
    fs::path local = toFsPath(strip_file_colon(path));
    // A relative path is taken from the document's folder: "../b.html" from /site/pages/p.html
    // with root /site gives "/b.html". Without a location, nothing is returned.
    if (local.is_relative()) {
        if (location.empty())
            return CString();
        local = location.parent_path() / local;
    }
    local = local.lexically_normal();
    if (!isInside(local, root))
        return CString();
    return CString(L"/" + fromFsPathGeneric(local.lexically_relative(root)));
}

bool HostFileServices::chooseFile(CString& result, int kind, SiteIF* site, const CString& location,
                                  const CString& filter, const CString& title, CWnd* parent) {
    // result is emptied first, so every false return leaves it empty.
    result.Empty();
    ChooserTexts texts = chooserTexts(kind);
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                        filter.IsEmpty() ? texts.filter : filter.GetString(), parent);
    chooser.setTitle(title.IsEmpty() ? CString(texts.title) : title);
    // When given, the location argument sets the starting folder and the folder that addresses are
    // relative to; otherwise the document's location does.
    fs::path page = toFsPath(strip_file_colon(location));
    if (page.empty())
        page = documentLocation(doc_);
    if (!page.empty())
        chooser.setInitialFolder(CString(fromFsPath(page.parent_path())));
    if (chooser.DoModal() != IDOK)
        return false;
    fs::path chosen = toFsPath(chooser.GetPathName());
    if (chosen.empty())
        return false;
    // A name typed without a folder is in the folder the chooser shows.
    if (chosen.is_relative() && !page.empty())
        chosen = page.parent_path() / chosen;
    // A site passed in wins over the option and the document's folder. Its root is made absolute
    // for isInside.
    fs::path root = site ? toFsPath(site->getRootPath()) : siteRootFor(page);
    result = addressFor(chosen, page, absoluteOf(root));
    return !result.IsEmpty();
}

}  // namespace host

CZelAdapterFileIF* getAdapterFiles(CZelCoreAdapterIF* adapter) {
    if (!adapter)
        return nullptr;
    // An adapter that itself implements the file interface is used as is.
    if (auto* own = dynamic_cast<CZelAdapterFileIF*>(adapter))
        return own;
    const Document* doc = adapter->getDocument();
    if (!doc)
        return nullptr;
    auto& services = host::registry().services;
    // Each document gets one HostFileServices, made on first request and owned by the registry.
    auto& slot = services[doc];
    if (!slot)
        slot = std::make_unique<host::HostFileServices>(doc);
    return slot.get();
}
