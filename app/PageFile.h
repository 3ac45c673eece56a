#pragma once
// Reading a page file into the document model and writing files without
// ever leaving a half-written one: the shared ground of the commands that
// open a page.

#include <memory>
#include <string>
#include <string_view>

#include "host/dom/PageIO.h"
#include "platform/dom/Document.h"

namespace zelattr {

struct PageFile {
    PageFile() = default;
    PageFile(PageFile&&) = default;
    PageFile& operator=(PageFile&&) = default;
    /// In the command-line tool, the last page loaded outlives the command:
    /// freeing a large document just before the process exits only costs
    /// time (see keepLastPageToExit).
    ~PageFile();

    std::string path;
    /// The file as read: the document's own source bytes (the file is not
    /// held twice), or `ownBytes` when the document holds them converted.
    std::string_view bytes;
    std::unique_ptr<Document> doc;
    host::PageLoadReport report;
    std::unique_ptr<std::string> ownBytes;
};

/// Called once by the command-line tool before it runs its command: from
/// then on the last page loaded is left for the process's exit to reclaim
/// instead of being freed piece by piece. A page loaded after it frees the
/// one kept before, so at most one more page is held.
void keepLastPageToExit();

/// Reads and parses the page at path. False with a message naming the file
/// and the reason when it cannot be read.
bool loadPageFile(const std::string& path, PageFile& page, std::string& error,
                  host::PageSyntax syntax = host::PageSyntax::Auto);

/// Writes bytes to path through a temporary file in the same directory and a
/// rename, keeping an existing file's permissions: the file is either the
/// old one or the new one, never half-written.
bool writeFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

/// The document saved to path atomically.
bool savePageFile(const Document& doc, const std::string& path, std::string& error);

}  // namespace zelattr
