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
    std::string path;
    std::string bytes;  ///< the file as read
    std::unique_ptr<Document> doc;
    host::PageLoadReport report;
};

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
