#include "app/PageFile.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/services/HostFiles.h"
#include "platform/services/SymbolicLinks.h"
#include "toolkit/CString.h"

namespace zelattr {

namespace {

std::string reason(const std::string& what, const std::string& path) {
    return "cannot " + what + " " + path + ": " + std::strerror(errno);
}

std::string directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The temporary file of the save under way, for the signal handlers: a save
// killed by a signal leaves no temporary file behind.
char gTemporary[PATH_MAX + 1];
volatile std::sig_atomic_t gHaveTemporary = 0;

extern "C" void removeTemporaryAndDie(int sig) {
    if (gHaveTemporary)
        ::unlink(gTemporary);
    ::signal(sig, SIG_DFL);
    ::raise(sig);  // delivered, with its usual effect, once the handler returns
}

/// While alive: the signals that end the program remove the temporary file
/// first, and a write beyond the file size limit fails (EFBIG) instead of
/// killing the program, so the usual error path cleans up.
class TemporaryFileGuard {
public:
    explicit TemporaryFileGuard(const std::string& path) {
        if (!path.empty() && path.size() < sizeof gTemporary) {
            std::memcpy(gTemporary, path.c_str(), path.size() + 1);
            gHaveTemporary = 1;
        }
        struct sigaction action {};
        action.sa_handler = removeTemporaryAndDie;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(kFatal); ++i)
            ::sigaction(kFatal[i], &action, &saved_[i]);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &savedXfsz_);
    }
    ~TemporaryFileGuard() {
        for (std::size_t i = 0; i < std::size(kFatal); ++i)
            ::sigaction(kFatal[i], &saved_[i], nullptr);
        ::sigaction(SIGXFSZ, &savedXfsz_, nullptr);
        gHaveTemporary = 0;
    }
    TemporaryFileGuard(const TemporaryFileGuard&) = delete;
    TemporaryFileGuard& operator=(const TemporaryFileGuard&) = delete;

private:
    static constexpr int kFatal[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};
    struct sigaction saved_[std::size(kFatal)];
    struct sigaction savedXfsz_;
};

/// Where a save to path lands: the final target of a symbolic link (the link
/// stays a link), else path itself.
bool resolveLinks(const std::string& path, std::string& target, std::string& error) {
    if (resolveSymbolicLinks(path, target))
        return true;
    error = reason("write", path);
    return false;
}

/// Appends everything left to read from fd to out; false on a read error
/// (errno tells which).
bool readAll(int fd, std::string& out) {
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(buf, static_cast<std::size_t>(n));
    }
}

/// Rewrites a file that has other names (hard links) in place, so that
/// every name keeps showing the same file. When the write fails the old
/// bytes are put back.
bool rewriteInPlace(const std::string& path, const std::string& target, std::string_view bytes, std::string& error) {
    int fd = ::open(target.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        error = reason("write", path);
        return false;
    }
    std::string old;
    if (!readAll(fd, old)) {
        error = reason("write", path);
        ::close(fd);
        return false;
    }
    TemporaryFileGuard guard("");  // no temporary file; only EFBIG instead of the signal
    auto put = [&](std::string_view text) {
        return ::lseek(fd, 0, SEEK_SET) == 0 && writeAll(fd, text) &&
               ::ftruncate(fd, static_cast<off_t>(text.size())) == 0 && ::fsync(fd) == 0;
    };
    if (!put(bytes)) {
        error = reason("write", path);
        put(old);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = reason("write", path);
        return false;
    }
    return true;
}

bool writeStandardOutput(std::string_view bytes, std::string& error) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        error = "cannot write the page to standard output: " + std::string(std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace

namespace {

bool gKeepLastPage = false;

// The page kept to exit; reachable through this pointer, so leak checkers
// see it as still in use rather than lost.
PageFile* gKeptPage = nullptr;

}  // namespace

void keepLastPageToExit() { gKeepLastPage = true; }

PageFile::~PageFile() {
    if (!gKeepLastPage || !doc)
        return;
    if (!gKeptPage)
        gKeptPage = new PageFile;
    PageFile& kept = *gKeptPage;
    // What was kept before goes now: one page at a time is held.
    std::unique_ptr<Document> older = std::move(kept.doc);
    std::unique_ptr<std::string> olderBytes = std::move(kept.ownBytes);
    kept.doc = std::move(doc);
    kept.ownBytes = std::move(ownBytes);
}

bool loadPageFile(const std::string& path, PageFile& page, std::string& error, host::PageSyntax syntax) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = reason("read", path);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        if (S_ISDIR(st.st_mode))
            errno = EISDIR;
        error = reason("read", path);
        ::close(fd);
        return false;
    }
    std::string bytes;
    if (S_ISREG(st.st_mode))
        bytes.reserve(static_cast<std::size_t>(st.st_size));
    if (!readAll(fd, bytes)) {
        error = reason("read", path);
        ::close(fd);
        return false;
    }
    ::close(fd);
    page.path = path;
    page.report = {};
    bool empty = bytes.empty();
    page.doc = host::parseOwnedPage(std::move(bytes), syntax, &page.report);
    if (bytes.empty() && !empty) {
        page.ownBytes.reset();
        page.bytes = host::sourceBytes(*page.doc);
    } else {
        // The document holds them converted, or could not take them.
        page.ownBytes = std::make_unique<std::string>(std::move(bytes));
        page.bytes = *page.ownBytes;
    }
    if (!page.report.refused.empty()) {
        error = "cannot edit " + path + ": " + page.report.refused;
        return false;
    }
    return true;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    if (path.empty()) {
        error = "no file name to write to";
        return false;
    }
    if (path == "-")
        return writeStandardOutput(bytes, error);
    std::string target;
    if (!resolveLinks(path, target, error))
        return false;
    struct stat st;
    bool exists = ::stat(target.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        error = reason("write", path);
        return false;
    }
    if (exists) {
        if (!S_ISREG(st.st_mode)) {
            error = "cannot write " + path + ": not a regular file";
            return false;
        }
        // Root may write anything; a page without any write permission is
        // still one its owner meant to keep as it is.
        if (::access(target.c_str(), W_OK) != 0 || (st.st_mode & 0222) == 0) {
            error = "cannot write " + path + ": the file is read-only";
            return false;
        }
        if (st.st_nlink > 1)
            return rewriteInPlace(path, target, bytes, error);
    }

    std::string tmp = directoryOf(target) + "/." + baseOf(target) + ".XXXXXX";
    TemporaryFileGuard guard(tmp);
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        error = reason("write", path);
        return false;
    }
    if (tmp.size() < sizeof gTemporary)
        std::memcpy(gTemporary, tmp.c_str(), tmp.size() + 1);  // the name mkstemp chose
    auto fail = [&](int fdToClose) {
        error = reason("write", path);
        if (fdToClose >= 0)
            ::close(fdToClose);
        ::unlink(tmp.c_str());
        return false;
    };
    // An existing file keeps its permissions and, where the system lets us,
    // its owner and group; a new file gets the usual permissions.
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
        if (::fchown(fd, st.st_uid, st.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes) || ::fsync(fd) != 0)
        return fail(fd);
    if (::close(fd) != 0)
        return fail(-1);
    if (::rename(tmp.c_str(), target.c_str()) != 0)
        return fail(-1);
    return true;
}

namespace {

/// Whether the file at path holds exactly bytes (a missing or unreadable
/// file does not).
bool holdsAlready(const std::string& path, const std::string& bytes) {
    struct stat st;
    if (path == "-" || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<unsigned long long>(st.st_size) != bytes.size())
        return false;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    std::string have(bytes.size(), '\0');
    size_t got = 0;
    while (got < have.size()) {
        ssize_t n = ::read(fd, have.data() + got, have.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    return got == have.size() && have == bytes;
}

}  // namespace

bool savePageFile(const Document& doc, const std::string& path, std::string& error) {
    std::string bytes = host::savePage(doc);
    // A page that comes out as it is on disk is not written again: its
    // time stamp stays, and build tools and sync see no change.
    if (!holdsAlready(path, bytes) && !writeFileAtomically(path, bytes, error))
        return false;
    // The files the page needs beside it go where the page went, and only
    // once it is there; a file of that name already there is the site's.
    for (const host::CompanionFile& file : host::companionFiles(&doc)) {
        std::string name = CString(file.name).toUtf8();
        if (path == "-") {
            std::fprintf(stderr, "zelattr: the page needs %s beside it; save it to a file to have it written\n",
                         name.c_str());
            continue;
        }
        std::string beside = directoryOf(path) + "/" + name;
        struct stat st;
        if (::lstat(beside.c_str(), &st) == 0)
            continue;
        if (!writeFileAtomically(beside, file.bytes, error))
            return false;
    }
    return true;
}

}  // namespace zelattr
