#pragma once
// Low-level scanning of markup: where a tag, its attributes and its quoted
// values end. The parser uses it to find the end of every tag; elements use
// it again on their start tag to read their attributes, so both agree.

#include <string_view>
#include <vector>

#include "host/dom/HostElement.h"

namespace host {

class HostDocument;

/// One piece of a start tag found by the scanner (pointers into the buffer).
struct ScanPiece {
    const char* begin;       ///< leading white space included
    const char* end;
    const char* nameBegin;
    const char* nameEnd;
    const char* valueBegin;  ///< inside the quotes
    const char* valueEnd;
    char quote;
    bool hasValue;
    bool raw;                ///< not an attribute (a JSP expression, a stray character)
};

/// The result of scanning a tag's attributes.
struct TagEnd {
    const char* end = nullptr;   ///< just after the tag; null when the buffer ends first
    const char* tail = nullptr;  ///< start of what follows the last piece
    bool selfClosed = false;
};

class MarkupScanner {
public:
    /// Scans [begin, end). `doc` gives the tag-library prefixes of the page
    /// (for tags nested in attribute values); `jsp` turns JSP constructs on.
    MarkupScanner(const char* begin, const char* end, const HostDocument* doc, bool jsp);

    /// Scans the attributes after a tag name at p to the end of the tag.
    /// With `jspQuoting`, a backslash escapes the quote inside values.
    TagEnd scanTag(const char* p, ElementSyntax syntax, bool jspQuoting, std::vector<ScanPiece>* pieces);

    /// The first occurrence of `what` at or after p, or null. Remembers
    /// failures so that repeated searches stay linear.
    const char* find(const char* p, std::string_view what);
    /// A tag name's end: the first byte that cannot be in a name.
    const char* nameEnd(const char* p) const;
    /// Whether p starts a tag of a tag library the page declares (or jsp:).
    bool atPrefixedTag(const char* p) const;

    /// Where a quote of the kind was left open with none after it to close
    /// it (null when none was): text written after there must not hold one.
    const char* danglingQuote(char quote) const { return quoteMiss_[quote == '"' ? 0 : 1].from; }
    /// Where a "<%" was left without "%>" after it (null when none was).
    const char* danglingJsp() const;
    const char* begin() const { return begin_; }
    const char* end() const { return end_; }

private:
    const char* scanQuoted(const char* p, char quote, bool jspQuoting, int depth);
    const char* skipJsp(const char* p);
    /// Past a tag-library element at p (start tag, and its body and end tag
    /// when they stand before any ">"); null when the start tag does not end.
    const char* skipNestedElement(const char* p, int depth);
    TagEnd scanTagAt(const char* p, ElementSyntax syntax, bool jspQuoting, std::vector<ScanPiece>* pieces, int depth);

    const char* begin_;
    const char* end_;
    const HostDocument* doc_;
    bool jsp_;
    struct Miss {
        std::string_view what;
        const char* from;
    };
    std::vector<Miss> misses_;
    struct QuoteMiss {
        const char* from = nullptr;  ///< no closing quote after here...
        std::vector<std::pair<const char*, const char*>> skipped;  ///< ...outside these
        int retries = 0;
    };
    QuoteMiss quoteMiss_[2];
};

bool isSpace(char c);

}  // namespace host
