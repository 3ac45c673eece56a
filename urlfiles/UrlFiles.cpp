#include "urlfiles/UrlFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/services/CParamEngineer.h"
#include "resources/ids/urlfiles.h"
#include "toolkit/CString.h"
#include "toolkit/MessageBox.h"

namespace Zelopp {
namespace {

/// dir without one trailing separator, then file.
std::string joined(const CString& dir, const char* file) {
    std::string d = dir.toUtf8();
    if (!d.empty() && (d.back() == '/' || d.back() == '\\'))
        d.pop_back();
    return d + file;
}

enum class ReadResult { Read, Missing, Unreadable };

ReadResult readBytes(const std::string& path, std::string& bytes) {
    bytes.clear();
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || path.empty() ? ReadResult::Missing : ReadResult::Unreadable;
    if (S_ISDIR(st.st_mode))
        return ReadResult::Unreadable;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ReadResult::Unreadable;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return ReadResult::Unreadable;
    bytes = text.str();
    return ReadResult::Read;
}

/// Reads one file into list; the problems go to the store. True when
/// the file was read whole.
bool readUrlFile(UrlFileKind kind, std::vector<UrlEntry>& list, std::string* bytesOut = nullptr,
                 bool* exists = nullptr) {
    UrlFiles& f = urlFiles();
    std::string path = urlFilePath(kind, false);
    std::string bytes;
    ReadResult r = readBytes(path, bytes);
    if (exists)
        *exists = r == ReadResult::Read;
    if (r == ReadResult::Missing)
        return true;
    if (r == ReadResult::Unreadable) {
        f.problems.push_back({UrlFileProblem::Unreadable, kind, path, 0, std::strerror(errno)});
        return false;
    }
    size_t before = f.problems.size();
    parseUrlFile(bytes, kind, path, list, f.problems);
    if (bytesOut)
        *bytesOut = bytes;
    return f.problems.size() == before;
}

/// Holds an exclusive lock on a folder while it lives, so that two
/// processes do not read-merge-write the user's file at the same time.
class FolderLock {
public:
    explicit FolderLock(const std::string& dir) : fd_(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FolderLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

/// Writes bytes to path through a temporary file in the same folder that
/// then takes its name. Empty on success, else why not.
std::string writeAtomically(const std::string& path, const std::string& bytes) {
    std::string temporary = path + ".XXXXXX";
    int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    struct stat st {};
    ::fchmod(fd, ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    std::string why;
    if (done != bytes.size() || ::fsync(fd) != 0)
        why = std::strerror(errno ? errno : EIO);
    if (::close(fd) != 0 && why.empty())
        why = std::strerror(errno);
    if (why.empty() && ::rename(temporary.c_str(), path.c_str()) != 0)
        why = std::strerror(errno);
    if (!why.empty())
        ::unlink(temporary.c_str());
    return why;
}

/// Copies the file at path to the first free PATH.bak, PATH.bak.1...; the
/// copy's path, or empty when none could be made.
std::string keepCopy(const std::string& path, const std::string& bytes) {
    for (int i = 0; i < 100; ++i) {
        std::string copy = path + ".bak" + (i ? "." + std::to_string(i) : std::string());
        struct stat st {};
        if (::stat(copy.c_str(), &st) == 0)
            continue;
        return writeAtomically(copy, bytes).empty() ? copy : std::string();
    }
    return {};
}

bool contains(const std::vector<UrlEntry>& list, const UrlEntry& e) {
    return std::any_of(list.begin(), list.end(), [&](const UrlEntry& x) { return entriesEqual(x, e); });
}

/// What to write when the file now holds disk, was base when we read it,
/// and we hold ours: our list without what another process removed (unless
/// we added it), then what another process added.
std::vector<UrlEntry> merged(const std::vector<UrlEntry>& base, const std::vector<UrlEntry>& disk,
                             const std::vector<UrlEntry>& ours) {
    std::vector<UrlEntry> out;
    for (const UrlEntry& e : ours)
        if (!contains(base, e) || contains(disk, e))
            out.push_back(e);
    for (const UrlEntry& e : disk)
        if (!contains(base, e) && !contains(out, e))
            out.push_back(e);
    return out;
}

bool sameList(const std::vector<UrlEntry>& a, const std::vector<UrlEntry>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), entriesEqual);
}

/// Writes userUrls; see the header for the rules.
bool writeUserUrlFile() {
    UrlFiles& f = urlFiles();
    std::string path = urlFilePath(UrlFileKind::User, true);
    auto fail = [&](std::string why) {
        f.problems.push_back({UrlFileProblem::WriteFailed, UrlFileKind::User, path, 0, std::move(why)});
        return false;
    };
    if (path.empty())
        return fail("no application-data folder is known");
    FolderLock lock(folderOf(path));

    std::string diskBytes;
    ReadResult r = readBytes(path, diskBytes);
    if (r == ReadResult::Unreadable)
        return fail(std::string("the file there cannot be read (") + std::strerror(errno) +
                    "), so it is not overwritten");
    std::vector<UrlEntry> result = f.userUrls;
    bool damaged = f.userFileDamaged;
    bool changedOnDisk = (r == ReadResult::Read) != f.userBaseExists || (r == ReadResult::Read && diskBytes != f.userBaseBytes);
    if (r == ReadResult::Read && changedOnDisk) {
        // Another process wrote the file since we read it: keep its changes.
        std::vector<UrlEntry> disk;
        std::vector<UrlFileProblem> diskProblems;
        parseUrlFile(diskBytes, UrlFileKind::User, path, disk, diskProblems);
        damaged = !diskProblems.empty();
        result = merged(f.userBase, disk, f.userUrls);
    }
    if (damaged && r == ReadResult::Read) {
        std::string copy = keepCopy(path, diskBytes);
        if (copy.empty())
            return fail("the file there could not be read whole and no copy of it could be kept, so it is not "
                        "overwritten");
        f.problems.push_back({UrlFileProblem::KeptCopy, UrlFileKind::User, path, 0, copy});
    }
    std::string bytes = formatUrlFileBytes(result);
    if (std::string why = writeAtomically(path, bytes); !why.empty())
        return fail(why);
    f.userFileDamaged = false;
    f.userBase = result;
    f.userBaseBytes = bytes;
    f.userBaseExists = true;
    if (!sameList(result, f.userUrls)) {
        f.userUrls = result;
        refreshUserUrlPage();
    }
    return true;
}

}  // namespace

UrlFiles& urlFiles() {
    static UrlFiles files;
    return files;
}

std::string urlFilePath(UrlFileKind kind, bool writing) {
    CParamEngineer* params = CParamEngineer::getInstance();
    if (kind == UrlFileKind::Predefined)
        return joined(params ? params->getInstallPath() : CString(), "/etc/purl.xml");
    std::string user = joined(params ? params->getAppDataDirectory(writing) : CString(), "/uurl.xml");
    if (writing)
        return user;
    struct stat st {};
    if (::stat(user.c_str(), &st) == 0)
        return user;
    return joined(params ? params->getInstallPath() : CString(), "/etc/uurl.xml");
}

void ensureUrlFilesLoaded() {
    UrlFiles& f = urlFiles();
    if (f.loaded)
        return;
    f.loaded = true;
    f.predefinedUrls.clear();
    f.userUrls.clear();
    readUrlFile(UrlFileKind::Predefined, f.predefinedUrls);
    bool exists = false;
    std::string bytes;
    f.userFileDamaged = !readUrlFile(UrlFileKind::User, f.userUrls, &bytes, &exists);
    // What a merge compares against is the file the next write replaces.
    CParamEngineer* params = CParamEngineer::getInstance();
    bool fromUserFolder = urlFilePath(UrlFileKind::User, false) ==
                          joined(params ? params->getAppDataDirectory(false) : CString(), "/uurl.xml");
    f.userBase = f.userUrls;
    f.userBaseExists = exists && fromUserFolder;
    f.userBaseBytes = f.userBaseExists ? bytes : std::string();
    if (!fromUserFolder)
        f.userFileDamaged = false;  // the installation's copy is never rewritten
    f.userDirty = false;
}

bool addUserUrl(const UrlEntry& entry) {
    ensureUrlFilesLoaded();
    UrlFiles& f = urlFiles();
    UrlEntry found;
    if (findUrlByNameAndPrefix(f.userUrls, entry.name, entry.prefix, found))
        return false;
    f.userUrls.push_back(entry);
    f.userDirty = true;
    refreshUserUrlPage();
    return true;
}

bool registerUserUrl(const std::wstring& name, const std::wstring& prefix) {
    ensureUrlFilesLoaded();
    UrlFiles& f = urlFiles();
    UrlEntry found;
    bool exists = name.empty() ? findUrlByNameAndPrefix(f.userUrls, L"", prefix, found)
                               : findUrlByName(f.userUrls, name, found);
    if (exists) {
        CString text;
        text.Format(IDS_URL_ALREADY_REGISTERED, found.name, found.prefix);
        zel::afxMessageBox(text, 0, 0);
        return false;
    }
    addUserUrl({name, prefix, {}});
    if (!saveUrlFiles())
        reportUrlFileWriteFailure();
    return true;
}

void replaceUserUrls(const std::vector<UrlEntry>& entries) {
    ensureUrlFilesLoaded();
    saveUrlFiles();
    UrlFiles& f = urlFiles();
    bool differ = entries.size() != f.userUrls.size() ||
                  std::any_of(entries.begin(), entries.end(), [&](const UrlEntry& e) { return !contains(f.userUrls, e); });
    if (!differ)
        return;
    f.userUrls = entries;
    f.userDirty = true;
    refreshUserUrlPage();
}

bool saveUrlFiles() {
    UrlFiles& f = urlFiles();
    if (!f.userDirty)
        return true;
    // A failed write leaves the list marked changed: releasing the lists
    // or the next change tries again rather than dropping the user's entries.
    if (!writeUserUrlFile())
        return false;
    f.userDirty = false;
    return true;
}

bool releaseUrlFiles() {
    bool saved = saveUrlFiles();
    UrlFiles& f = urlFiles();
    f.predefinedUrls.clear();
    f.userUrls.clear();
    f.userBase.clear();
    f.userBaseBytes.clear();
    f.userBaseExists = false;
    f.userFileDamaged = false;
    f.userDirty = false;
    f.loaded = false;
    return saved;
}

void refreshUserUrlPage() {
    if (UserUrlView* view = urlFiles().openUserUrlPage)
        view->refillUserUrls();
}

std::vector<UrlFileProblem> takeUrlFileProblems() {
    std::vector<UrlFileProblem> out;
    out.swap(urlFiles().problems);
    return out;
}

void reportUrlFileWriteFailure() {
    const std::vector<UrlFileProblem>& problems = urlFiles().problems;
    for (auto it = problems.rbegin(); it != problems.rend(); ++it)
        if (it->kind == UrlFileProblem::WriteFailed) {
            CString text;
            text.Format(IDS_URL_FILE_WRITE_FAILED, it->path, it->detail);
            zel::afxMessageBox(text, MB_OK | MB_ICONEXCLAMATION, 0);
            return;
        }
}

}  // namespace Zelopp
