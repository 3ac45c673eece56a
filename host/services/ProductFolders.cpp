// The product's data folders: $ZELATTR_DATA_DIR when set, else the
// installed data directory, else (a build run in place) the source tree's
// data/ folder.

#include <cstdlib>
#include <filesystem>

#include "host/services/ProductFolders.h"
#include "platform/services/CZekCommon.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
    int number;
    const char* name;
};
constexpr Folder kFolders[] = {
    {44, "table"},
};

}  // namespace

namespace host {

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
    for (const Folder& f : kFolders)
        if (f.number == folder)
            return CString::fromUtf8((base / f.name).string());
    return {};
}
