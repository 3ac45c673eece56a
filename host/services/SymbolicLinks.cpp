/*
 * Follows a chain of symbolic links to the path it ends at, resolving each relative link text
 * against the directory of the link that held it.
 */
#include "platform/services/SymbolicLinks.h"

#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The part before the last slash: "a/b" gives "a", "/x" gives "/", and a bare "x" gives ".".
std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool resolveSymbolicLinks(const std::string& path, std::string& target) {
    std::string current = path;
    // The limit the system itself puts on a chain of links.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        // A path that cannot be examined, such as a missing one, also ends the chain and is
        // returned as the result.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = current;
            return true;
        }
        char buffer[PATH_MAX];
        ssize_t n = ::readlink(current.c_str(), buffer, sizeof buffer);
        if (n < 0)
            return false;
        // A reply that fills the whole buffer may have been cut short, so it is refused rather
        // than followed.
        if (n == 0 || n == static_cast<ssize_t>(sizeof buffer)) {
            errno = n == 0 ? ENOENT : ENAMETOOLONG;
            return false;
        }
        std::string to(buffer, static_cast<std::size_t>(n));
        // Example: "/etc/x" holding "y" becomes "/etc/y".
        current = to[0] == '/' ? to : directoryOf(current) + "/" + to;
    }
    errno = ELOOP;
    return false;
}
