// The product's data folders: $ZELATTR_DATA_DIR when set, else the
// installed data directory, else (a build run in place) the source tree's
// data/ folder.

#include <cstdlib>
#include <filesystem>

#include "host/services/ProductFolders.h"
#include "platform/services/CZekCommon.h"

namespace {

namespace fs = std::filesystem;

// Pairs a folder number accepted by getProductFolder with its subfolder name under the data
// directory.
struct Folder {
    int number;
    const char* name;
};
constexpr Folder kFolders[] = {
    {26, "ssi"},
    {44, "table"},
};

}  // namespace

namespace host {

// The environment variable is used without checking that its folder exists; an empty value counts
// as unset.
fs::path productDataDirectory() {
    if (const char* dir = std::getenv("ZELATTR_DATA_DIR"); dir && *dir)
        return dir;
    std::error_code ec;
#ifdef ZEL_INSTALL_DATA_DIR
    if (fs::is_directory(ZEL_INSTALL_DATA_DIR, ec))
        return ZEL_INSTALL_DATA_DIR;
#endif
#ifdef ZEL_SOURCE_DATA_DIR
    if (fs::is_directory(ZEL_SOURCE_DATA_DIR, ec))
        return ZEL_SOURCE_DATA_DIR;
#endif
    return {};
}

}  // namespace host

CString CZekCommon::getProductFolder(int folder, int flags) {
    fs::path base = host::productDataDirectory();
    if (base.empty())
        return {};
    // An unknown folder number gives an empty string; flags is not read.
    for (const Folder& f : kFolders)
        if (f.number == folder)
            return CString::fromUtf8((base / f.name).string());
    return {};
}

CString CZekCommon::getProductFilePath(int folder, const CString& name, int flags) {
    CString dir = getProductFolder(folder, flags);
    if (dir.IsEmpty() || name.IsEmpty())
        return {};
    fs::path path = fs::path(dir.toUtf8()) / name.toUtf8();
    std::error_code ec;
    // Only an existing regular file yields a path, so a missing file and a directory both give
    // empty.
    if (!fs::is_regular_file(path, ec))
        return {};
    return CString::fromUtf8(path.string());
}

CString CZekCommon::getGeneratorString() { return CString(L"zelattr"); }
