/*
 * Scans markup held in [begin, end): where tags end, the attribute pieces of a start tag, and JSP
 * and tag-library constructs that may sit inside tags and quoted values. find and scanQuoted
 * remember searches that failed, in misses_ and quoteMiss_. This keeps repeated scans of a broken
 * page linear, and danglingJsp and danglingQuote report where those searches began. scanTagAt
 * calls scanQuoted and skipNestedElement, which call scanTagAt again for nested tags; depth stops
 * this after four levels.
 */
#include "host/dom/MarkupScanner.h"

#include <cstring>

#include "host/dom/HostDocument.h"

namespace host {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

namespace {

// Includes ':', so atPrefixedTag has to stop its prefix loop at ':' on its own.
bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c == ':';
}

}  // namespace

MarkupScanner::MarkupScanner(const char* begin, const char* end, const HostDocument* doc, bool jsp)
    : begin_(begin), end_(end), doc_(doc), jsp_(jsp) {}

// A search for the same string that failed from m.from covered all of [m.from, end). Any p at or
// after it must fail too, so it returns null without scanning. A new failure keeps the earliest
// start. Example: "%>" missing from 100 on means a search from 150 returns at once. A search from
// 50 scans again, and if it also fails, from moves to 50.
const char* MarkupScanner::find(const char* p, std::string_view what) {
    if (p >= end_)
        return nullptr;
    for (Miss& m : misses_)
        if (m.what == what && p >= m.from)
            return nullptr;
    const void* r = memmem(p, static_cast<std::size_t>(end_ - p), what.data(), what.size());
    if (r)
        return static_cast<const char*>(r);
    for (Miss& m : misses_)
        if (m.what == what) {
            m.from = p < m.from ? p : m.from;
            return nullptr;
        }
    misses_.push_back({what, p});
    return nullptr;
}

// Every skipJsp search for "%>" goes through find, so this is the earliest start from which no
// "%>" was found.
const char* MarkupScanner::danglingJsp() const {
    for (const Miss& m : misses_)
        if (m.what == "%>")
            return m.from;
    return nullptr;
}

const char* MarkupScanner::nameEnd(const char* p) const {
    while (p < end_ && !isSpace(*p) && *p != '>' && *p != '/' && *p != '<')
        ++p;
    return p;
}

// Accepts "<p:x" or "</p:x", where p is a non-empty run of name characters followed by ':' and one
// more name character. Example: "<c:url" gives prefix "c", which the document must know; "jsp"
// needs no document. "<:x" is refused because the prefix is empty.
bool MarkupScanner::atPrefixedTag(const char* p) const {
    if (!jsp_ || p >= end_ || *p != '<')
        return false;
    ++p;
    if (p < end_ && *p == '/')
        ++p;
    const char* nb = p;
    while (p < end_ && isNameChar(*p) && *p != ':')
        ++p;
    if (p == nb || p >= end_ || *p != ':' || p + 1 >= end_ || !isNameChar(p[1]))
        return false;
    std::string_view prefix(nb, static_cast<std::size_t>(p - nb));
    return prefix == "jsp" || (doc_ && doc_->prefixKind(prefix) != 0);
}

// p points at "<%", so the search starts past it. The result is just past "%>", or null.
const char* MarkupScanner::skipJsp(const char* p) {
    const char* r = find(p + 2, "%>");
    return r ? r + 2 : nullptr;
}

const char* MarkupScanner::scanQuoted(const char* p, char quote, bool jspQuoting, int depth) {
    // A search that found no closing quote is remembered with what it
    // skipped: a later search from outside those parts would read the rest
    // the same way and fail too. From inside one it searches again, a few
    // times at most, so that broken pages stay linear.
    QuoteMiss& miss = quoteMiss_[quote == '"' ? 0 : 1];
    // Only starts at or after the recorded failure are checked; each quote kind has its own
    // record.
    if (miss.from && p >= miss.from) {
        bool inside = false;
        for (const auto& r : miss.skipped)
            inside = inside || (p > r.first && p < r.second);
        if (!inside || miss.retries >= 16)
            return nullptr;
        ++miss.retries;
    }
    std::vector<std::pair<const char*, const char*>> skipped;
    const char* q = p;
    while (q < end_) {
        const char* close = static_cast<const char*>(std::memchr(q, quote, static_cast<std::size_t>(end_ - q)));
        const char* limit = close ? close : end_;
        // Anything in the way that changes where the value ends?
        const char* special = nullptr;
        // Within the stretch before the next quote, looks for '<' (JSP mode only) or a backslash
        // (jspQuoting only), taking whichever comes first.
        if (jsp_)
            special = static_cast<const char*>(std::memchr(q, '<', static_cast<std::size_t>(limit - q)));
        if (jspQuoting) {
            const char* bs = static_cast<const char*>(std::memchr(q, '\\', static_cast<std::size_t>(limit - q)));
            if (bs && (!special || bs < special))
                special = bs;
        }
        if (!special) {
            if (close)
                return close;
            break;
        }
        q = special;
        // Skips the backslash and the byte after it, so an escaped quote is not taken as the
        // close. Example: in value="a\"b" the first quote found is the escaped one; the backslash
        // comes before it, so the search resumes past it and finds the real close.
        if (*q == '\\') {
            skipped.emplace_back(q, q + 2);
            q += 2;
            continue;
        }
        // A JSP expression or a tag of a tag library inside the value keeps
        // its own quotes: <a href="<%= u.get("x") %>">, value="<c:url value="/x"/>".
        if (q + 1 < end_ && q[1] == '%') {
            const char* after = skipJsp(q);
            if (after)
                skipped.emplace_back(q, after);
            // An unterminated "<%" is stepped over by one byte.
            q = after ? after : q + 1;
            continue;
        }
        // Only a nested start tag is skipped, and it is scanned with backslash quoting one level
        // deeper. If the tag does not end, it is read as plain bytes.
        if (depth < 4 && atPrefixedTag(q) && q[1] != '/') {
            TagEnd te = scanTagAt(nameEnd(q + 1), kTagSyntax, true, nullptr, depth + 1);
            if (te.end) {
                skipped.emplace_back(q, te.end);
                q = te.end;
                continue;
            }
        }
        ++q;
    }
    // Only the earliest failing start is kept, together with the spans it skipped.
    if (!miss.from || p < miss.from) {
        miss.from = p;
        miss.skipped = std::move(skipped);
    }
    return nullptr;
}

// Example: <c:if test="${s}">selected</c:if> returns just past "</c:if>". When the body holds a
// '<' or '>' that does not start the matching end tag, only the start tag is skipped.
const char* MarkupScanner::skipNestedElement(const char* p, int depth) {
    const char* ne = nameEnd(p + 1);
    TagEnd te = scanTagAt(ne, kTagSyntax, true, nullptr, depth + 1);
    if (!te.end || te.selfClosed)
        return te.end;
    // Its body is taken along when it is plain text ("checked") up to its
    // end tag; otherwise the start tag stands alone.
    const char* q = te.end;
    while (q < end_ && *q != '<' && *q != '>')
        ++q;
    std::string_view name(p + 1, static_cast<std::size_t>(ne - p - 1));
    // The bounds test keeps the closing '>' of the end tag inside the buffer before it is read.
    if (q + 2 + name.size() < end_ && q[0] == '<' && q[1] == '/' &&
        std::string_view(q + 2, name.size()) == name && q[2 + name.size()] == '>')
        return q + 3 + name.size();
    return te.end;
}

TagEnd MarkupScanner::scanTag(const char* p, ElementSyntax syntax, bool jspQuoting, std::vector<ScanPiece>* pieces) {
    return scanTagAt(p, syntax, jspQuoting, pieces, 0);
}

TagEnd MarkupScanner::scanTagAt(const char* p, ElementSyntax syntax, bool jspQuoting, std::vector<ScanPiece>* pieces,
                                int depth) {
    const char* e = end_;
    // Directives close with "%>", SSI with "-->", and every other syntax with ">" or "/>".
    auto atClose = [&](const char* q) -> std::size_t {  // length of the tag's closing delimiter at q
        switch (syntax) {
        case kDirectiveSyntax:
            return q + 1 < e && q[0] == '%' && q[1] == '>' ? 2 : 0;
        case kSsiSyntax:
            return q + 2 < e && q[0] == '-' && q[1] == '-' && q[2] == '>' ? 3 : 0;
        default:
            if (*q == '>')
                return 1;
            return q + 1 < e && q[0] == '/' && q[1] == '>' ? 2 : 0;
        }
    };
    bool tagSyntax = syntax == kTagSyntax;
    auto atJsp = [&](const char* q) { return jsp_ && tagSyntax && q + 1 < e && q[0] == '<' && q[1] == '%'; };
    const char* q = p;
    for (;;) {
        // ws marks where the white space begins, so each piece's begin and the tail both include
        // leading space.
        const char* ws = q;
        while (q < e && isSpace(*q))
            ++q;
        // The buffer ends inside the tag, so TagEnd has a null end.
        if (q >= e)
            return {};
        if (std::size_t n = atClose(q)) {
            TagEnd t;
            t.end = q + n;
            t.tail = ws;
            t.selfClosed = tagSyntax && n == 2;
            return t;
        }
        ScanPiece piece{ws, nullptr, nullptr, nullptr, nullptr, nullptr, 0, false, false};
        // A JSP construct inside a tag is kept as a raw piece; one without "%>" fails the whole
        // tag.
        if (atJsp(q)) {
            const char* after = skipJsp(q);
            if (!after)
                return {};
            piece.end = after;
            piece.raw = true;
            if (pieces)
                pieces->push_back(piece);
            q = after;
            continue;
        }
        if (tagSyntax && depth < 4 && atPrefixedTag(q) && q[1] != '/') {
            // A tag-library tag inside a tag writes attributes at run time:
            // <option <c:if test="${s}">selected</c:if>>. Kept whole, as text.
            if (const char* after = skipNestedElement(q, depth)) {
                piece.end = after;
                piece.raw = true;
                if (pieces)
                    pieces->push_back(piece);
                q = after;
                continue;
            }
        }
        const char* nb = q;
        while (q < e && !isSpace(*q) && *q != '=' && !atClose(q) && !atJsp(q))
            ++q;
        // A piece of one byte keeps the loop moving forward.
        if (q == nb) {
            // A stray "=" or "/": kept as it stands.
            piece.end = q + 1;
            piece.raw = true;
            if (pieces)
                pieces->push_back(piece);
            q = q + 1;
            continue;
        }
        piece.nameBegin = nb;
        piece.nameEnd = q;
        const char* a = q;
        while (a < e && isSpace(*a))
            ++a;
        if (a < e && *a == '=') {
            ++a;
            while (a < e && isSpace(*a))
                ++a;
            // An '=' at the end of the buffer fails the tag.
            if (a >= e)
                return {};
            piece.hasValue = true;
            if (*a == '"' || *a == '\'') {
                piece.quote = *a;
                piece.valueBegin = a + 1;
                const char* close = scanQuoted(a + 1, *a, jspQuoting, depth);
                if (close) {
                    piece.valueEnd = close;
                    q = close + 1;
                } else {
                    // No closing quote: the value stops where the tag does.
                    const char* stop = a + 1;
                    while (stop < e && !atClose(stop))
                        ++stop;
                    if (stop >= e)
                        return {};
                    piece.valueEnd = stop;
                    q = stop;
                }
            } else {
                // In tag syntax only '>' stops the value, so a '/' stays in it. Example: href=/x/>
                // gives the value "/x/", and the '>' then closes the tag without it being
                // self-closed. A "<%...%>" inside the value is taken whole.
                const char* v = a;
                while (v < e && !isSpace(*v)) {
                    if (tagSyntax ? *v == '>' : atClose(v) != 0)
                        break;
                    if (atJsp(v)) {
                        const char* after = skipJsp(v);
                        if (!after)
                            break;
                        v = after;
                        continue;
                    }
                    ++v;
                }
                piece.valueBegin = a;
                piece.valueEnd = v;
                q = v;
            }
        } else {
            // An attribute with no '=' gets an empty value at its name's end, and hasValue stays
            // false.
            piece.valueBegin = piece.valueEnd = q;
        }
        piece.end = q;
        if (pieces)
            pieces->push_back(piece);
    }
}

}  // namespace host
