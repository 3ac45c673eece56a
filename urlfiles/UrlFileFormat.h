#pragma once
// The text of a URL file and how it is read back.
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <ROOT version="1.0">
//   <url name="..." prefix="..." />
//   <url prefix="...">
//     <param readonly name="..." value="..." />
//   </url>
//   </ROOT>
//
// Lines end with CR LF. A value holding '"', '&' or '<' has those written
// as &quot;, &amp; and &lt; (and references are resolved on reading), so
// that no text can end its attribute or tag early.

#include <string>
#include <vector>

#include "urlfiles/UrlEntry.h"

namespace Zelopp {

enum class UrlFileKind { Predefined, User };

/// The root element names of the two kinds; either is accepted on reading.
inline constexpr const wchar_t* kUserRootName = L"norvi-corvane-page-editor-user-defined-url-file";
inline constexpr const wchar_t* kPredefinedRootName = L"norvi-corvane-page-editor-predefined-url-file";

/// What reading a file could not take in, for the one who asked to read it.
struct UrlFileProblem {
    enum Kind {
        Unreadable,      ///< the file exists but cannot be read
        Empty,           ///< the file holds nothing
        NotUtf8,         ///< count byte sequences were not UTF-8 (read as U+FFFD)
        NoRoot,          ///< no element of either root name: nothing read
        Unclosed,        ///< the root is not closed: the file is cut short
        SkippedEntries,  ///< count url elements without an address
        SkippedContent,  ///< count other elements or texts in the root
        WriteFailed,     ///< the user file could not be written (detail says why)
        KeptCopy,        ///< a damaged user file was copied to detail before being rewritten
    };
    Kind kind;
    UrlFileKind file;
    std::string path;  ///< UTF-8
    int count = 0;
    std::string detail;  ///< UTF-8
};

/// The file's text (the writer always uses the user-defined root name).
std::wstring formatUrlFile(const std::vector<UrlEntry>& entries);
/// formatUrlFile as the bytes written (UTF-8, no byte-order mark).
std::string formatUrlFileBytes(const std::vector<UrlEntry>& entries);

/// Reads the entries of a file's bytes, in file order, appending them to
/// entries. What could not be read is appended to problems (with kind and
/// path filled in).
void parseUrlFile(const std::string& bytes, UrlFileKind kind, const std::string& path,
                  std::vector<UrlEntry>& entries, std::vector<UrlFileProblem>& problems);

}  // namespace Zelopp
