#pragma once
// UrlFiles: the two lists of named URLs for the whole process, the
// predefined one that comes with the installation (read only) and the
// user's own. Both are read on first use and kept until released; the
// user's list is written back as soon as it changes.
//
// The user's file is written through a temporary file that then takes its
// name, under a lock, after reading the file again: what another process
// wrote meanwhile is merged in, not lost. A user file that is a symbolic
// link stays one: the file it leads to is replaced. A user file that could
// not be read whole is copied aside before it is first rewritten.
// Everything runs on the user-interface thread.

#include <string>
#include <vector>

#include "urlfiles/UrlEntry.h"
#include "urlfiles/UrlFileFormat.h"

namespace Zelopp {

/// A window that shows the user's list and refills itself when it changes.
class UserUrlView {
public:
    virtual ~UserUrlView() = default;
    virtual void refillUserUrls() = 0;
};

struct UrlFiles {
    std::vector<UrlEntry> predefinedUrls;
    std::vector<UrlEntry> userUrls;
    bool loaded = false;
    bool userDirty = false;
    UserUrlView* openUserUrlPage = nullptr;  ///< not owned

    /// What the last read and writes could not do, oldest first; emptied
    /// by takeUrlFileProblems.
    std::vector<UrlFileProblem> problems;

    // The user's file as last read or written, to merge what other
    // processes add meanwhile.
    std::vector<UrlEntry> userBase;
    std::string userBaseBytes;
    bool userBaseExists = false;  ///< userBaseBytes came from the file written to
    bool userFileDamaged = false;  ///< copy it aside before rewriting it
};

/// The one instance.
UrlFiles& urlFiles();

/// The path of a file: the install directory's etc/purl.xml, or the user's
/// uurl.xml in the application-data directory (for reading: the install
/// directory's etc/uurl.xml when the user has none yet). Empty when the
/// host names no such folder: then nothing is read, and nothing written.
std::string urlFilePath(UrlFileKind kind, bool writing);

void ensureUrlFilesLoaded();
/// Appends entry to the user's list unless an entry with its name and
/// prefix is there; true when appended.
bool addUserUrl(const UrlEntry& entry);
/// Registers (name, prefix) as a user-defined URL and saves the list. A
/// name already there (or, for an empty name, the same prefix without a
/// name) is refused with a message naming the existing entry; the check
/// is made again under the lock against the file, so that another process
/// that registered the name meanwhile is not repeated.
bool registerUserUrl(const std::wstring& name, const std::wstring& prefix);
/// Replaces the user's list by entries when they differ.
void replaceUserUrls(const std::vector<UrlEntry>& entries);
/// Writes the user's list when it changed. False when it could not be
/// written (a problem says why; the list stays changed, so the next save
/// tries again).
bool saveUrlFiles();
/// Saves, then forgets both lists: the next use reads the files again.
/// False when the save failed.
bool releaseUrlFiles();
void refreshUserUrlPage();

/// The problems noted so far, which are then forgotten.
std::vector<UrlFileProblem> takeUrlFileProblems();

/// Shows the message box that says a write failed, when problems holds
/// such a failure not yet shown.
void reportUrlFileWriteFailure();

}  // namespace Zelopp
