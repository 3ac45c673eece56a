/*
 * Resolves the folder for the user's data, where an in-process override comes before the
 * environment, and writes files there by replacing them whole. The override lives in a
 * function-local static, so setting it affects every later lookup in the process.
 */
#include "host/links/AppDataDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

namespace host {

namespace fs = std::filesystem;

namespace {
fs::path& overrideDirectory() {
    static fs::path dir;
    return dir;
}
}  // namespace

void setApplicationDataDirectory(const fs::path& dir) { overrideDirectory() = dir; }

fs::path applicationDataDirectory() {
    if (!overrideDirectory().empty())
        return overrideDirectory();
    // A relative value is made absolute against the current folder; if that fails, it is returned
    // as written.
    if (const char* dir = std::getenv("ZELATTR_USER_DATA"); dir && *dir) {
        std::error_code ec;
        fs::path absolute = fs::absolute(dir, ec);
        return ec ? fs::path(dir) : absolute;
    }
    // XDG: a relative XDG_DATA_HOME is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data && fs::path(data).is_absolute())
        return fs::path(data) / "zelattr";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "zelattr";
    return {};
}

bool writeFileAtomically(const fs::path& path, const std::string& bytes) {
    // A name without its folder is a folder that was not known: the file
    // would land wherever the process happens to run.
    if (path.filename().empty() || path.parent_path().empty())
        return false;
    std::error_code ec;
    // Errors are ignored here: a folder that cannot be made surfaces as the open below failing.
    fs::create_directories(path.parent_path(), ec);
    std::random_device random;
    fs::path temporary = path;
    // A random suffix keeps two writers of the same file from sharing one temporary, e.g.
    // "names.txt.tmp12345".
    temporary += ".tmp" + std::to_string(random());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            return false;
        }
    }
    // rename puts the finished temporary in place of path in one step; on failure the temporary is
    // removed and path keeps its old contents.
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace host
