#pragma once
// Where a caret given on the command line stands in a loaded page: a byte
// offset of the file, or a line and column.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dom/Range.h"

class Document;

namespace zelattr {

/// The byte offset of LINE:COL (both from 1; the column counts characters
/// of the page's encoding). False when the page has no such place.
bool byteOffsetOf(std::string_view bytes, std::string_view encoding, std::size_t line, std::size_t column,
                  std::size_t& offset);

/// The node at the byte offset of the page as loaded, and the caret there:
/// a text and the character offset in its source, or an element whose
/// start tag (or content between children) holds the offset. Null when
/// the offset lies outside the page's nodes.
Node* nodeAtByteOffset(Document& doc, std::size_t offset, dom::Range& caret);

}  // namespace zelattr
