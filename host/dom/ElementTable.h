#pragma once
// What the model knows about each tag name: its ElementKind and how the
// parser treats it (void, raw text, head content, optional end tags...).

#include <string>
#include <string_view>

namespace host {

/// Parsing properties of a tag (bit set).
enum TagProp : unsigned {
    kVoid = 1u << 0,        ///< no content, no end tag (BR, IMG...)
    kRawText = 1u << 1,     ///< content is raw text up to the end tag (SCRIPT, STYLE)
    kRcData = 1u << 2,      ///< content is text with references (TEXTAREA, TITLE)
    kHeadContent = 1u << 3, ///< may stand in HEAD without closing it
    kBlock = 1u << 4,       ///< closes an open P
    kScope = 1u << 5,       ///< end tags of other elements do not look past it
    kJsp = 1u << 6,         ///< a JSP action or directive: case-sensitive, JSP quoting
    kServer = 1u << 7,      ///< server-side construct: may stand before <html>
    kPlaintext = 1u << 8,   ///< everything after the start tag is its text
};

struct TagInfo {
    const char* name;  ///< the usual spelling ("a", "jsp:useBean")
    int kind;
    unsigned props;
};

/// The entry for a tag name (HTML names compare without regard to case,
/// JSP names with it); null when unknown.
const TagInfo* findTag(std::string_view name);
/// The entry of a kind (its usual tag name); null when no tag has the kind.
const TagInfo* findKind(int kind);
/// The properties of a kind (0 when unknown).
unsigned tagProps(int kind);

}  // namespace host
