#pragma once
// Loading and saving pages: the entry points of the reference document model.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dom/Document.h"

namespace host {

enum class PageSyntax { Auto, Html, Xhtml, Xml };

struct PageLoadReport {
    std::string encoding;               ///< the encoding the page was read in ("UTF-8", "Shift_JIS"...)
    std::vector<std::string> problems;  ///< undecodable bytes, ignored declarations...
    /// Why the page cannot be edited at all (a UTF-16 page), saying what it
    /// is; empty when it can.
    std::string refused;
};

/// Parses a page from its bytes (any supported encoding). Never throws;
/// never null. Auto reads XHTML when the DOCTYPE or the html element says so.
std::unique_ptr<Document> parsePage(std::string_view bytes, PageSyntax syntax = PageSyntax::Auto,
                                    PageLoadReport* report = nullptr);
/// The same, the document taking over the bytes instead of copying them.
/// They are left as they were when it holds them converted (ISO-2022-JP)
/// or cannot hold them at all (4 GB and more).
std::unique_ptr<Document> parseOwnedPage(std::string&& bytes, PageSyntax syntax = PageSyntax::Auto,
                                    PageLoadReport* report = nullptr);
/// The source bytes the document holds: the page as read, unless it was
/// held converted (ISO-2022-JP); empty for a document of another model.
std::string_view sourceBytes(const Document& doc);

/// The page's bytes in the encoding it came in: identical to the input when
/// nothing was edited. Empty for a document of another model.
std::string savePage(const Document& doc);

/// A position in the page as loaded: line and column (both from 1; the
/// column counts characters).
struct SourcePosition {
    std::size_t line = 1;
    std::size_t column = 1;
};
SourcePosition positionOf(const Document& doc, std::size_t byteOffset);

/// Positions of many offsets, cheapest when asked in increasing order.
class PositionTracker {
public:
    explicit PositionTracker(const Document& doc) : doc_(doc) {}
    SourcePosition at(std::size_t byteOffset);

private:
    const Document& doc_;
    std::size_t offset_ = 0;
    SourcePosition pos_;
};

}  // namespace host
