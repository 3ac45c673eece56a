#pragma once
// The reference host's file services: where each open document lives, its
// site, the file chooser and the conversion of the alternate mode.
//
// Rules:
// - The document's location is the local path the host loaded it from
//   (setDocumentLocation); a page never saved has none.
// - The site root is the option "site.root" when set, else the folder of
//   the document.
// - The file chooser starts in the document's folder. A chosen file inside
//   the site is given as an address relative to the document ("img/a.png",
//   "../b.html"); any other file by its absolute path.
// - The alternate mode's conversion gives a page inside the site as its
//   address from the site root ("/dir/b.html"); nothing for other files.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

class Document;

namespace host {

/// Records where doc was loaded from (a local path, made absolute).
void setDocumentLocation(const Document* doc, const std::filesystem::path& path);
/// The recorded location, or empty.
std::filesystem::path documentLocation(const Document* doc);
/// Forgets doc's location and the file services made for it.
void forgetDocumentLocation(const Document* doc);
/// The most recently recorded location of any document, or empty.
std::filesystem::path lastDocumentLocation();

/// A file a document needs beside it wherever it is saved (the script
/// that checks link passwords).
struct CompanionFile {
    std::wstring name;  ///< a file name, no folder
    std::string bytes;
};
/// Notes that doc needs the file name beside it. Nothing is written here:
/// the save that writes the page writes it next to the page, after the page
/// and only when that succeeded, and never over a file of that name.
void addCompanionFile(const Document* doc, const std::wstring& name, std::string bytes);
/// The files doc needs beside it, in the order they were noted.
std::vector<CompanionFile> companionFiles(const Document* doc);

/// The site of a folder tree.
class HostSite : public SiteIF {
public:
    explicit HostSite(std::filesystem::path root) : root_(std::move(root)) {}
    CString getRootPath() const override { return CString(fromFsPath(root_)); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

/// The site root for a document at location (see the rules above); empty
/// when neither the option nor a location gives one.
std::filesystem::path siteRootFor(const std::filesystem::path& location);

/// A file as the page would refer to it from location: relative when it
/// lies inside root, else its absolute path.
CString addressFor(const std::filesystem::path& file, const std::filesystem::path& location,
                   const std::filesystem::path& root);

/// The file operations for one document.
class HostFileServices : public CZelAdapterFileIF {
public:
    explicit HostFileServices(const Document* doc) : doc_(doc) {}

    CString getDocumentLocation(int which) override;
    SiteIF* getSite() override;
    CString convertPath(const CString& path) override;
    bool chooseFile(CString& result, int kind, SiteIF* site, const CString& location, const CString& filter,
                    const CString& title, CWnd* parent) override;

private:
    const Document* doc_;
    std::unique_ptr<HostSite> site_;
};

}  // namespace host
