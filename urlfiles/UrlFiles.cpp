#include "urlfiles/UrlFiles.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/services/CParamEngineer.h"
#include "platform/services/SymbolicLinks.h"
#include "resources/ids/urlfiles.h"
#include "toolkit/CString.h"
#include "toolkit/MessageBox.h"
#include "urlfiles/UrlEntryIndex.h"

namespace Zelopp {
namespace {

/// dir without one trailing separator, then file; empty when dir is: a
/// file is never looked for or written relative to nothing (that would be
/// the current folder, or the root once file starts with a separator).
std::string joined(const CString& dir, const char* file) {
    std::string d = dir.toUtf8();
    if (d.empty())
        return {};
    if (d.back() == '/' || d.back() == '\\')
        d.pop_back();
    return d + file;
}

/// Why the symbolic links at path cannot be followed (errno as
/// resolveSymbolicLinks left it).
std::string linkFailure(int error) {
    if (error == ELOOP)
        return "its symbolic links lead round in a loop (or through more than 40 links)";
    return std::string("its symbolic link cannot be followed (") + std::strerror(error) + ")";
}

/// Why path cannot be used when it is a symbolic link that leads nowhere:
/// a loop, or a file that does not exist. Empty when it leads to something
/// or is no link at all.
std::string brokenLink(const std::string& path) {
    std::string target;
    if (!resolveSymbolicLinks(path, target))
        return linkFailure(errno);
    struct stat st {};
    if (target != path && ::lstat(target.c_str(), &st) != 0 && errno == ENOENT)
        return "it is a symbolic link to " + target + ", which does not exist";
    return {};
}

enum class ReadResult { Read, Missing, Unreadable };

/// The bytes of the file at path (through its symbolic links); why says
/// why it is Unreadable.
ReadResult readBytes(const std::string& path, std::string& bytes, std::string& why) {
    bytes.clear();
    struct stat st {};
    if (path.empty())
        return ReadResult::Missing;
    if (::stat(path.c_str(), &st) != 0) {
        int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(path.c_str(), &link) != 0)
            return ReadResult::Missing;
        why = brokenLink(path);
        if (why.empty())
            why = std::strerror(error);
        return ReadResult::Unreadable;
    }
    if (S_ISDIR(st.st_mode)) {
        why = std::strerror(EISDIR);
        return ReadResult::Unreadable;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return ReadResult::Unreadable;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        why = std::strerror(errno ? errno : EIO);
        return ReadResult::Unreadable;
    }
    bytes = text.str();
    return ReadResult::Read;
}

/// Reads one file into list; the problems go to the store. True when
/// the file was read whole.
bool readUrlFile(UrlFileKind kind, std::vector<UrlEntry>& list, std::string* bytesOut = nullptr,
                 bool* exists = nullptr) {
    UrlFiles& f = urlFiles();
    std::string path = urlFilePath(kind, false);
    std::string bytes, why;
    ReadResult r = readBytes(path, bytes, why);
    if (exists)
        *exists = r == ReadResult::Read;
    if (r == ReadResult::Missing)
        return true;
    if (r == ReadResult::Unreadable) {
        f.problems.push_back({UrlFileProblem::Unreadable, kind, path, 0, why});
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

/// What to write when the file now holds disk, was base when we read it,
/// and we hold ours: our list without what another process removed (unless
/// we added it), then what another process added.
std::vector<UrlEntry> merged(const std::vector<UrlEntry>& base, const std::vector<UrlEntry>& disk,
                             const std::vector<UrlEntry>& ours) {
    UrlEntryIndex inBase(base), onDisk(disk), kept;
    std::vector<UrlEntry> out;
    out.reserve(ours.size() + disk.size());  // kept refers to its entries
    for (const UrlEntry& e : ours)
        if (!inBase.contains(e) || onDisk.contains(e))
            kept.add(out.emplace_back(e));
    for (const UrlEntry& e : disk)
        if (!inBase.contains(e) && !kept.contains(e))
            kept.add(out.emplace_back(e));
    return out;
}

bool sameList(const std::vector<UrlEntry>& a, const std::vector<UrlEntry>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), entriesEqual);
}

/// Makes list the user's list in memory; a change shows in the open page.
void adoptUserUrls(std::vector<UrlEntry> list) {
    UrlFiles& f = urlFiles();
    if (sameList(list, f.userUrls))
        return;
    f.userUrls = std::move(list);
    refreshUserUrlPage();
}

/// A change to the user's list made under the lock, on the list as the file
/// holds it then (with what this process has not yet saved): true when it
/// changed the list.
using ListChange = std::function<bool(std::vector<UrlEntry>&)>;

enum class SyncResult { Written, NothingToWrite, Failed };

/// Under a lock on the folder of the user's file: reads the file again and
/// takes in what another process wrote since it was last read, applies
/// change, and writes the list when it changed or holds changes not yet
/// saved. When the file cannot be written the change is made in memory
/// only, and the list stays marked changed for the next try.
SyncResult syncUserUrlFile(const ListChange& change) {
    UrlFiles& f = urlFiles();
    std::string path = urlFilePath(UrlFileKind::User, true);
    bool ranChange = false, changed = false;
    auto fail = [&](std::string why) {
        // What the change did to the list on disk is done to ours instead.
        if (change && (!ranChange || changed) && change(f.userUrls)) {
            f.userDirty = true;
            refreshUserUrlPage();
        }
        if (!f.userDirty)
            return SyncResult::NothingToWrite;  // the change made none
        f.problems.push_back({UrlFileProblem::WriteFailed, UrlFileKind::User, path, 0, std::move(why)});
        return SyncResult::Failed;
    };
    if (path.empty())
        return fail("no application-data folder is known");
    // A link stays a link: the file it leads to is the one replaced, and
    // the lock is on that file's folder, where the replacing happens.
    std::string target;
    if (!resolveSymbolicLinks(path, target))
        return fail(linkFailure(errno));
    if (std::string why = brokenLink(path); !why.empty())
        return fail(why + "; nothing is written there");
    FolderLock lock(folderOf(target));

    std::string diskBytes, why;
    ReadResult r = readBytes(target, diskBytes, why);
    if (r == ReadResult::Unreadable)
        return fail("the file there cannot be read (" + why + "), so it is not overwritten");
    bool diskExists = r == ReadResult::Read;
    bool changedOnDisk = diskExists != f.userBaseExists || (diskExists && diskBytes != f.userBaseBytes);
    std::vector<UrlEntry> list = f.userUrls, disk;
    bool damaged = f.userFileDamaged;
    if (diskExists && changedOnDisk) {
        // Another process wrote the file since we read it: keep its changes.
        std::vector<UrlFileProblem> diskProblems;
        parseUrlFile(diskBytes, UrlFileKind::User, path, disk, diskProblems);
        damaged = !diskProblems.empty();
        list = merged(f.userBase, disk, f.userUrls);
    }
    if (change) {
        ranChange = true;
        changed = change(list);
    }
    if (!changed && !f.userDirty) {
        // Nothing of ours to write: what the file holds now is the list.
        if (diskExists && changedOnDisk && !damaged) {
            f.userBase = std::move(disk);
            f.userBaseBytes = std::move(diskBytes);
            f.userBaseExists = true;
            adoptUserUrls(std::move(list));
        }
        return SyncResult::NothingToWrite;
    }
    if (damaged && diskExists) {
        std::string copy = keepCopy(path, diskBytes);
        if (copy.empty())
            return fail("the file there could not be read whole and no copy of it could be kept, so it is not "
                        "overwritten");
        f.problems.push_back({UrlFileProblem::KeptCopy, UrlFileKind::User, path, 0, copy});
    }
    std::string bytes = formatUrlFileBytes(list);
    if (std::string failure = writeAtomically(target, bytes); !failure.empty())
        return fail(failure);
    f.userFileDamaged = false;
    f.userBase = list;
    f.userBaseBytes = std::move(bytes);
    f.userBaseExists = true;
    f.userDirty = false;
    adoptUserUrls(std::move(list));
    return SyncResult::Written;
}

/// The entry that registering (name, prefix) would repeat: one of that
/// name, or for an empty name one without a name and with that prefix.
bool alreadyRegistered(const std::vector<UrlEntry>& list, const std::wstring& name, const std::wstring& prefix,
                       UrlEntry& found) {
    return name.empty() ? findUrlByNameAndPrefix(list, L"", prefix, found) : findUrlByName(list, name, found);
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
    // Anything in the user's place, a broken link too, is the user's file:
    // it is read (or reported), not passed over for the installation's.
    struct stat st {};
    if (!user.empty() && ::lstat(user.c_str(), &st) == 0)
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
    // Another process may have registered the name (or removed it) since
    // the list was read: the check is made against the file, under the
    // lock that keeps the others out until this entry is written.
    UrlEntry found;
    bool refused = false;
    SyncResult result = syncUserUrlFile([&](std::vector<UrlEntry>& list) {
        refused = alreadyRegistered(list, name, prefix, found);
        if (!refused)
            list.push_back({name, prefix, {}});
        return !refused;
    });
    if (result == SyncResult::Failed)
        reportUrlFileWriteFailure();
    if (refused) {
        CString text;
        text.Format(IDS_URL_ALREADY_REGISTERED, found.name, found.prefix);
        zel::afxMessageBox(text, 0, 0);
        return false;
    }
    return true;
}

void replaceUserUrls(const std::vector<UrlEntry>& entries) {
    ensureUrlFilesLoaded();
    saveUrlFiles();
    UrlFiles& f = urlFiles();
    if (entries.size() == f.userUrls.size()) {
        UrlEntryIndex held(f.userUrls);
        if (std::all_of(entries.begin(), entries.end(), [&](const UrlEntry& e) { return held.contains(e); }))
            return;
    }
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
    return syncUserUrlFile({}) == SyncResult::Written;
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
