/*
 * Loads pages from bytes into a HostDocument and saves them back. Loading picks a syntax mode,
 * either as given or sniffed from the first 8 KB, and stores the bytes, unshifted when they look
 * like ISO-2022-JP. It then builds the tree with parseDocument and collects the encodings the page
 * declares in its XML declaration, JSP page directives and META tags. chooseEncoding makes the
 * final choice, and the result and any bytes that do not decode go into an optional report. Saving
 * writes the tree, reshifts ISO-2022-JP, and re-encodes when the output encoding differs.
 * positionOf and PositionTracker turn byte offsets into lines and character columns.
 */
#include "host/dom/PageIO.h"

#include <cstring>
#include <limits>

#include "host/dom/HostDocument.h"
#include "host/dom/NodeSource.h"
#include "host/dom/PageParser.h"
#include "platform/dom/ElementKind.h"

namespace host {

namespace {

namespace K = ElementKind;

// Folds ASCII letters only; other bytes, including multibyte sequences, compare exactly.
char lowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// A plain scan that tries each start from `from` onward. An empty needle, or a needle longer than
// the haystack, finds nothing, and a `from` too near the end skips the loop.
std::size_t findNoCase(std::string_view hay, std::string_view needle, std::size_t from = 0) {
    if (needle.empty() || hay.size() < needle.size())
        return std::string_view::npos;
    for (std::size_t i = from; i + needle.size() <= hay.size(); ++i) {
        std::size_t j = 0;
        while (j < needle.size() && lowerChar(hay[i + j]) == lowerChar(needle[j]))
            ++j;
        if (j == needle.size())
            return i;
    }
    return std::string_view::npos;
}

/// XHTML when the DOCTYPE names it or the html element has a namespace.
PageMode detectMode(std::string_view bytes) {
    // Only the first 8 KB is searched: the DOCTYPE and html start tag stand near the top.
    std::string_view head = bytes.substr(0, 8192);
    std::size_t dt = findNoCase(head, "<!DOCTYPE");
    if (dt != std::string_view::npos) {
        std::size_t end = head.find('>', dt);
        // The declaration runs up to its '>', or to the end of the 8 KB head when it has none.
        std::string_view decl = head.substr(dt, end == std::string_view::npos ? std::string_view::npos : end - dt);
        if (findNoCase(decl, "XHTML") != std::string_view::npos)
            return PageMode::Xhtml;
    }
    // Each "<html" match is checked in turn. A match must be followed by whitespace or '>', so
    // "<htmlfoo" is passed over; a match at the very end of the head counts as followed by '>'.
    for (std::size_t at = findNoCase(head, "<html"); at != std::string_view::npos; at = findNoCase(head, "<html", at + 5)) {
        char after = at + 5 < head.size() ? head[at + 5] : '>';
        if (after != ' ' && after != '\t' && after != '\r' && after != '\n' && after != '>')
            continue;
        std::size_t end = head.find('>', at);
        std::string_view tag = head.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
        if (findNoCase(tag, "xmlns") != std::string_view::npos)
            return PageMode::Xhtml;
        // Only the first real html start tag decides: one without xmlns means HTML.
        break;
    }
    return PageMode::Html;
}

/// The charset parameter of a content type ("text/html; charset=Shift_JIS").
std::string charsetOf(const std::wstring& contentType) {
    std::string ct;
    for (wchar_t c : contentType)
        ct.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    std::size_t at = findNoCase(ct, "charset");
    if (at == std::string::npos)
        return {};
    // Skips the 7 letters of "charset", then any spaces and '=' signs before the value.
    at += 7;
    while (at < ct.size() && (ct[at] == ' ' || ct[at] == '='))
        ++at;
    std::size_t end = at;
    // The value ends at ';', a space or a quote, so a quoted charset loses only its closing quote.
    while (end < ct.size() && ct[end] != ';' && ct[end] != ' ' && ct[end] != '"' && ct[end] != '\'')
        ++end;
    return ct.substr(at, end - at);
}

// Unlike charsetOf, this drops non-ASCII characters instead of replacing them.
std::string ascii(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w)
        if (c < 0x80)
            s.push_back(static_cast<char>(c));
    return s;
}

/// What the page declares about its encoding, strongest first: the XML
/// declaration, the JSP page directive, then META.
std::vector<std::string> declaredEncodings(const HostDocument& doc) {
    // Each source gets its own list, so joining the lists at the end ranks the values by source
    // whatever order they stand in on the page.
    std::vector<std::string> xmlDecl, jspEncoding, jspContentType, meta;
    std::string_view bytes = doc.original();
    // A UTF-8 byte order mark is skipped so that the XML declaration can still be seen at the
    // start.
    std::size_t start = bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    if (bytes.substr(start, 5) == "<?xml") {
        std::size_t end = bytes.find("?>", start);
        // A declaration without "?>" is searched only in its first 200 bytes.
        std::string_view decl = bytes.substr(start, end == std::string_view::npos ? 200 : end - start);
        std::size_t at = decl.find("encoding");
        if (at != std::string_view::npos) {
            std::size_t q = decl.find_first_of("\"'", at);
            if (q != std::string_view::npos) {
                // The value runs to the next quote of the same kind as the one that opened it.
                std::size_t close = decl.find(decl[q], q + 1);
                if (close != std::string_view::npos)
                    xmlDecl.emplace_back(decl.substr(q + 1, close - q - 1));
            }
        }
    }
    // The declarations stand near the top: look at the first nodes only.
    std::size_t budget = 5000;
    // The budget counts nodes visited in tree order, at most 5000, so a large page is not read to
    // its end for its declarations.
    for (const NodeCore* n = doc.first(); n && budget > 0; n = n->nextInTree(&doc), --budget) {
        if (n->type != Node::ELEMENT_NODE)
            continue;
        auto* el = static_cast<const HostElement*>(n);
        if (el->kind() == K::JSP_PAGE_DIRECTIVE) {
            if (std::string e = ascii(el->getAttribute(L"pageEncoding")); !e.empty())
                jspEncoding.push_back(e);
            if (std::string e = charsetOf(el->getAttribute(L"contentType")); !e.empty())
                jspContentType.push_back(e);
        } else if (el->kind() == K::META) {
            if (std::string e = ascii(el->getAttribute(L"charset")); !e.empty())
                meta.push_back(e);
            std::wstring equiv = el->getAttribute(L"http-equiv");
            // http-equiv must be "content-type" exactly, in any case: 12 characters matched at
            // position 0.
            if (equiv.size() == 12 && findNoCase(ascii(equiv), "content-type") == 0)
                if (std::string e = charsetOf(el->getAttribute(L"content")); !e.empty())
                    meta.push_back(e);
        } else if (el->kind() == K::BODY && !el->has(kImplied)) {
            // A BODY written in the page sets the budget to 1; the loop's decrement then makes it
            // 0 and the search stops after BODY. An implied BODY does not stop it.
            budget = 1;
        }
    }
    std::vector<std::string> all;
    for (auto* v : {&xmlDecl, &jspEncoding, &jspContentType, &meta})
        all.insert(all.end(), v->begin(), v->end());
    return all;
}

}  // namespace

namespace {

/// Parses a page: `bytes` as read, `taken` (when not null) the same bytes
/// given over to the document to hold instead of a copy.
std::unique_ptr<Document> parse(std::string_view bytes, std::string* taken, PageSyntax syntax,
                                PageLoadReport* report) {
    // Auto sniffs the mode from the bytes themselves with detectMode.
    PageMode mode = syntax == PageSyntax::Html    ? PageMode::Html
                    : syntax == PageSyntax::Xhtml ? PageMode::Xhtml
                    : syntax == PageSyntax::Xml   ? PageMode::Xml
                                                  : detectMode(bytes);
    // Node offsets are 32-bit, so a page this large gets an empty document and a report entry
    // instead of a null result.
    if (bytes.size() >= std::numeric_limits<uint32_t>::max()) {
        // Offsets are 32-bit: such a page cannot be edited; keep nothing half-read.
        if (report) {
            report->encoding = "UTF-8";
            report->problems.push_back("the page is larger than 4 GB and cannot be read");
        }
        return std::make_unique<HostDocument>(mode, std::string());
    }
    // ISO-2022-JP is held unshifted, so that markup is found where it is.
    bool shifted = looksIso2022Jp(bytes);
    std::unique_ptr<HostDocument> doc;
    // The unshifted copy is what the document holds; any taken string is left as it was.
    if (shifted) {
        doc = std::make_unique<HostDocument>(mode, unshiftIso2022Jp(bytes));
    } else if (taken) {
        doc = std::make_unique<HostDocument>(mode, std::move(*taken));
        // bytes was a view of the string just moved; a move need not keep the characters in place
        // (short strings live inside the string object), so the view is taken again from the
        // document's store.
        bytes = doc->store(false);  // the same bytes, now the document's
    } else {
        doc = std::make_unique<HostDocument>(mode, std::string(bytes));
    }
    parseDocument(*doc);
    std::vector<std::string> declared = declaredEncodings(*doc);
    // Encoding detection looks at the bytes as read. For ISO-2022-JP pages these are the shifted
    // input, not the document's unshifted copy.
    EncodingChoice choice = chooseEncoding(bytes, declared);
    // When the bytes look like ISO-2022-JP but the chosen encoding is not a shifted one,
    // ISO-2022-JP wins if it is available. A note names the declaration it overrode.
    if (shifted && !choice.encoding->isShifted()) {
        if (auto jis = Encoding::iso2022jp()) {
            if (!declared.empty())
                choice.notes.push_back("the page declares " + declared.front() +
                                       " but its bytes are ISO-2022-JP: read as ISO-2022-JP");
            choice.encoding = std::move(jis);
        }
    }
    const Encoding& enc = *choice.encoding;
    if (report) {
        report->encoding = enc.name();
        report->problems = choice.notes;
        report->refused = choice.refused;
        std::vector<std::size_t> bad;
        // findInvalid records at most 20 offsets in bad and returns the total count of bytes that
        // do not decode.
        std::size_t count = enc.findInvalid(bytes, &bad, 20);
        // The encoding is set before positionOf runs, because positionOf counts columns by
        // decoding through the document.
        doc->setEncoding(std::move(choice.encoding));
        for (std::size_t at : bad) {
            SourcePosition pos = positionOf(*doc, at);
            char buf[160];
            std::snprintf(buf, sizeof buf, "line %zu, column %zu (byte %zu): byte 0x%02X is not %s; kept as it is",
                          pos.line, pos.column, at, static_cast<unsigned char>(bytes[at]), enc.name().c_str());
            report->problems.push_back(buf);
        }
        // Offsets beyond the 20 listed are summed into one line, e.g. 25 bad bytes gives "... and
        // 5 more bytes that do not decode".
        if (count > bad.size())
            report->problems.push_back("... and " + std::to_string(count - bad.size()) + " more bytes that do not decode");
    } else {
        doc->setEncoding(std::move(choice.encoding));
    }
    return doc;
}

}  // namespace

// No string is handed over, so the document copies the bytes.
std::unique_ptr<Document> parsePage(std::string_view bytes, PageSyntax syntax, PageLoadReport* report) {
    return parse(bytes, nullptr, syntax, report);
}

std::unique_ptr<Document> parseOwnedPage(std::string&& bytes, PageSyntax syntax, PageLoadReport* report) {
    // The view is taken before parse moves the string, so parse can read the bytes whichever way
    // it stores them.
    std::string_view view = bytes;
    return parse(view, &bytes, syntax, report);
}

std::string_view sourceBytes(const Document& doc) {
    auto* d = dynamic_cast<const HostDocument*>(&doc);
    // Only the model's own documents have a store; store(false) is the main one, not the extra
    // store that fragments are parsed from.
    return d ? d->store(false) : std::string_view();
}

std::string savePage(const Document& doc) {
    auto* d = dynamic_cast<const HostDocument*>(&doc);
    if (!d)
        return {};
    std::string out;
    writeDocument(*d, out);
    // A page saved in another encoding: its text as a whole, with what the
    // new encoding cannot hold as character references.
    if (const Encoding* to = d->outputEncoding(); to && to->name() != d->encoding().name()) {
        // Reshifting comes before decoding, since the page's shifted encoding decodes ISO-2022-JP
        // as written, not the unshifted form held in memory.
        if (d->encoding().isShifted())
            out = reshiftIso2022Jp(std::move(out));
        return to->encode(d->encoding().decode(out), Encoding::Unmappable::CharRef);
    }
    if (d->encoding().isShifted())
        return reshiftIso2022Jp(std::move(out));
    return out;
}

SourcePosition positionOf(const Document& doc, std::size_t byteOffset) {
    SourcePosition pos;
    auto* d = dynamic_cast<const HostDocument*>(&doc);
    if (!d)
        return pos;
    std::string_view bytes = d->original();
    if (byteOffset > bytes.size())
        byteOffset = bytes.size();
    std::size_t lineStart = 0;
    const char* p = bytes.data();
    for (;;) {
        const void* nl = std::memchr(p + lineStart, '\n', byteOffset - lineStart);
        if (!nl)
            break;
        lineStart = static_cast<std::size_t>(static_cast<const char*>(nl) - p) + 1;
        ++pos.line;
    }
    pos.column = d->decode(bytes.substr(lineStart, byteOffset - lineStart)).size() + 1;
    return pos;
}

// Continues from the last offset asked, so increasing offsets cost only the bytes between them. A
// smaller offset starts again from the page's start.
SourcePosition PositionTracker::at(std::size_t byteOffset) {
    auto* d = dynamic_cast<const HostDocument*>(&doc_);
    if (!d)
        return {};
    std::string_view bytes = d->original();
    if (byteOffset > bytes.size())
        byteOffset = bytes.size();
    if (byteOffset < offset_) {
        offset_ = 0;
        pos_ = SourcePosition();
    }
    // Invariant: pos_ is the position of offset_. Newlines in the new span add lines and reset the
    // column to 1; then only the characters after the last newline add to it. Example: at offset 2
    // of "ab\ncd" the column is 3; asking for 4 adds one line, resets the column, and decodes "c",
    // giving 2:2.
    std::string_view span = bytes.substr(offset_, byteOffset - offset_);
    std::size_t nl = span.rfind('\n');
    if (nl != std::string_view::npos) {
        for (char c : span.substr(0, nl + 1))
            pos_.line += c == '\n';
        pos_.column = 1;
        span = span.substr(nl + 1);
    }
    pos_.column += d->decode(span).size();
    offset_ = byteOffset;
    return pos_;
}

}  // namespace host
