/*
 * Saves a document by rendering it with host::savePage and writing the bytes to a temporary file
 * next to the target, then renaming that file over the target. The rename is what makes a reader
 * see either the whole old page or the whole new one. Every failure fills error with what went
 * wrong plus the strerror text. describeChanges turns the change list of a host document into
 * UTF-8 lines, one per change.
 */
#include "app/PageSaving.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "host/dom/ChangeRecord.h"
#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "toolkit/CString.h"

namespace zelattr {

namespace {

// Reads errno when it is called, so it has to run before any later call that could overwrite
// errno.
bool fail(std::string& error, const std::string& what) {
    error = what + ": " + std::strerror(errno);
    return false;
}

/// Writes bytes to a new file beside path and renames it over path, so that
/// a reader sees the old page or the new one, never a part of it.
bool writeAtomically(const std::string& path, const std::string& bytes, std::string& error) {
    // mkstemp replaces the trailing XXXXXX in place, so temp then holds the name it chose. Adding
    // a suffix to path keeps the temporary file in the same directory, which lets the rename
    // replace the target in one step.
    std::string temp = path + ".zelattr-XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return fail(error, "cannot create a file beside " + path);
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 also counts as a failure; otherwise the loop could spin forever
        // without making progress.
        if (n <= 0) {
            std::string e;
            // The message is built into e before close and remove run, so the errno it reports is
            // the write's and not theirs.
            fail(e, "cannot write " + path);
            ::close(fd);
            std::remove(temp.c_str());
            error = e;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string e;
        fail(e, "cannot write " + path);
        std::remove(temp.c_str());
        error = e;
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::string e;
        fail(e, "cannot replace " + path);
        std::remove(temp.c_str());
        error = e;
        return false;
    }
    return true;
}

}  // namespace

bool savePageFile(const Document& doc, const std::string& path, std::string& error) {
    return writeAtomically(path, host::savePage(doc), error);
}

std::string describeChanges(const Document& doc) {
    // Only a host::HostDocument records changes; any other Document gives an empty string.
    auto* hostDoc = dynamic_cast<const host::HostDocument*>(&doc);
    if (!hostDoc)
        return std::string();
    std::string out;
    for (const host::DocumentChange& c : hostDoc->changes())
        out += CString(host::describe(c)).toUtf8() + "\n";
    return out;
}

}  // namespace zelattr
