#pragma once
// Where a caret or the ends of a range given on the command line stand in a
// loaded page: byte offsets of the file, or lines and columns.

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

/// The length in bytes of the character that starts at bytes[at] in the
/// page's encoding (1 for an encoding without multi-byte characters).
std::size_t charLengthAt(std::string_view bytes, std::size_t at, std::string_view encoding);

/// The line and column (both from 1; the column counts characters) of a
/// byte offset: the inverse of byteOffsetOf.
void lineColumnOf(std::string_view bytes, std::string_view encoding, std::size_t offset, std::size_t& line,
                  std::size_t& column);

/// One end of a range at a byte offset of the page as loaded: in a text (or
/// a script's content) the text and the character offset in its source;
/// else before or after the node that starts or ends there, or at the
/// start or end of an element's content. False with a message when the
/// offset falls inside a tag, a comment, a character reference or a
/// character, or past the end of the page.
bool pointAtByteOffset(Document& doc, std::size_t offset, dom::Range& point, std::string& error);

/// The node at the byte offset of the page as loaded, and the caret there:
/// a text and the character offset in its source, or an element whose
/// start tag (or content between children) holds the offset. Null when
/// the offset lies outside the page's nodes.
Node* nodeAtByteOffset(Document& doc, std::size_t offset, dom::Range& caret);

}  // namespace zelattr
