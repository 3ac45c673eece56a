/*
 * Maps each leaf syntax to its opening and closing delimiters, makes data bytes safe to sit
 * between them, and implements reading and writing the data of text, CDATA, comment,
 * processing-instruction and DOCTYPE nodes over their source slice. Reading strips the delimiters
 * from the slice and decodes the rest through the document. Writing encodes through the document,
 * escapes whatever could end the node early, records a DocumentChange, and rebuilds open + data +
 * close in the document's extra store, marking the node kFromExtra so its slice is read from
 * there.
 */
#include "host/dom/HostCharacterData.h"

#include "host/dom/Entities.h"
#include "host/dom/HostDocument.h"
#include "host/dom/NodeSource.h"

namespace host {

// kPlainText and kRawContent have no delimiters and fall to the empty default.
std::string_view leafOpen(LeafSyntax s) {
    switch (s) {
    case kCDataSection:
        return "<![CDATA[";
    case kHtmlComment:
        return "<!--";
    case kJspComment:
        return "<%--";
    case kBogusComment:
        return "<!";
    case kXmlPI:
    case kHtmlPI:
        return "<?";
    case kDoctypeDecl:
        return "<!DOCTYPE";
    default:
        return "";
    }
}

// kBogusComment, kHtmlPI and kDoctypeDecl end at a bare ">", while kXmlPI needs "?>".
std::string_view leafClose(LeafSyntax s) {
    switch (s) {
    case kCDataSection:
        return "]]>";
    case kHtmlComment:
        return "-->";
    case kJspComment:
        return "--%>";
    case kBogusComment:
    case kHtmlPI:
    case kDoctypeDecl:
        return ">";
    case kXmlPI:
        return "?>";
    default:
        return "";
    }
}

namespace {

// The search resumes after the inserted text, so a replacement that itself contains `from` (as
// "]]]]><![CDATA[>" contains "]]>") is not scanned again and the loop ends.
void replaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (std::size_t i = 0; (i = s.find(from, i)) != std::string::npos; i += to.size())
        s.replace(i, from.size(), to);
}

}  // namespace

// Each case breaks up only the sequences that would close its syntax. Example for CDATA: "a]]>b"
// becomes "a]]]]><![CDATA[>b", two sections whose joined data is still "a]]>b".
std::string safeLeafData(LeafSyntax s, std::string data) {
    switch (s) {
    case kPlainText:
        // Source form: references stay, but no "<" may open markup.
        replaceAll(data, "<", "&lt;");
        break;
    case kRawContent:
        // "</" would let an end tag close SCRIPT or STYLE early.
        replaceAll(data, "</", "<\\/");
        break;
    case kCDataSection:
        replaceAll(data, "]]>", "]]]]><![CDATA[>");
        break;
    case kHtmlComment:
        replaceAll(data, "-->", "-- >");
        replaceAll(data, "--!>", "--! >");
        break;
    case kJspComment:
        replaceAll(data, "--%>", "--%\\>");
        break;
    case kXmlPI:
        replaceAll(data, "?>", "? >");
        break;
    case kBogusComment:
    case kHtmlPI:
    case kDoctypeDecl:
        // These syntaxes end at any ">", so each one becomes a space and the character is not
        // kept.
        replaceAll(data, ">", " ");
        break;
    }
    return data;
}

// The data is the slice minus the opening and closing lengths; an unterminated node has no close
// to strip. Example: unterminated "<!--ab" gives open 4, close 0, data "ab". A slice shorter than
// both delimiters, such as "<!--->" (6 bytes against 4 + 3), yields whatever follows the opening,
// here "->", or empty when nothing does.
template <class Iface>
std::string_view LeafBase<Iface>::dataBytes() const {
    std::string_view s = this->slice();
    auto syn = static_cast<LeafSyntax>(this->syntax);
    std::size_t open = leafOpen(syn).size();
    std::size_t close = this->has(kUnterminated) ? 0 : leafClose(syn).size();
    if (s.size() < open + close)
        return s.size() > open ? s.substr(open) : std::string_view();
    return s.substr(open, s.size() - open - close);
}

template <class Iface>
std::wstring LeafBase<Iface>::getData() const {
    return this->doc()->decode(dataBytes());
}

// The page's bytes are never edited in place: the rebuilt slice is appended to the extra store and
// off/len point there. A close is always appended, so kUnterminated is cleared, and kJunk is
// cleared so a text node's getText reads the new data.
template <class Iface>
void LeafBase<Iface>::replaceData(std::string_view data) {
    auto syn = static_cast<LeafSyntax>(this->syntax);
    std::string_view s = this->slice();
    std::size_t openLen = leafOpen(syn).size();
    // Keep the opening as written ("<!doctype"), close as the syntax does.
    std::string bytes(s.size() >= openLen ? s.substr(0, openLen) : leafOpen(syn));
    bytes += data;
    bytes += leafClose(syn);
    this->off = this->doc()->appendExtra(bytes);
    this->len = static_cast<uint32_t>(bytes.size());
    this->set(kFromExtra);
    this->set(kUnterminated, false);
    this->set(kJunk, false);
    this->set(kModifiedFlag);
}

template <class Iface>
void LeafBase<Iface>::setData(const std::wstring& data) {
    auto syn = static_cast<LeafSyntax>(this->syntax);
    auto how = syn == kRawContent ? Encoding::Unmappable::JavaEscape : Encoding::Unmappable::CharRef;
    std::string bytes = safeLeafData(syn, this->doc()->encode(data, how));
    // Identical bytes mean no change and no record, unless the node is unterminated: rewriting
    // then adds the missing close.
    if (bytes == dataBytes() && !this->has(kUnterminated))
        return;
    this->doc()->record([&]() -> DocumentChange {
        return {DocumentChange::SetData, describeNode(this), L"data", getData(), data};
    });
    replaceData(bytes);
}

// The template's members are defined only in this file, so every leaf interface that uses them
// must be instantiated here.
template class LeafBase<Text>;
template class LeafBase<CDATASection>;
template class LeafBase<Comment>;
template class LeafBase<ProcessingInstruction>;
template class LeafBase<DocumentType>;

HostText::HostText(HostDocument* d) {
    (void)d;
    type = Node::TEXT_NODE;
    syntax = kPlainText;
}

// Text data is kept in source form, so references are resolved to give the plain text; a kJunk
// text reads as empty.
std::wstring HostText::getText() const {
    if (has(kJunk))
        return {};
    return resolveReferences(getData());
}

// Escapes & < > and, when the document has a quote left dangling that this position must avoid,
// writes that quote as a reference too. Example: with a '"' left open before the node, a"b becomes
// a&quot;b.
std::string textSource(const HostDocument& doc, const NodeCore* where, const std::wstring& text) {
    std::wstring src = escapeText(text);
    // After a quote left open earlier in the page, none may follow.
    bool dq = doc.mustAvoid('"', where), sq = doc.mustAvoid('\'', where);
    if (dq || sq) {
        std::wstring out;
        for (wchar_t c : src)
            out += c == L'"' && dq ? L"&quot;" : c == L'\'' && sq ? L"&#39;" : std::wstring(1, c);
        src = std::move(out);
    }
    return doc.encode(src);
}

// Compared in source form, so setting the same text again changes and records nothing.
void HostText::parse(const std::wstring& text) {
    std::string bytes = textSource(*doc(), this, text);
    if (bytes == dataBytes())
        return;
    doc()->record([&]() -> DocumentChange {
        return {DocumentChange::SetData, describeNode(this), L"text", getText(), text};
    });
    replaceData(bytes);
}

HostCData::HostCData(HostDocument* d, LeafSyntax s) {
    (void)d;
    type = Node::CDATA_SECTION_NODE;
    syntax = s;
}

HostComment::HostComment(HostDocument* d, LeafSyntax s) {
    (void)d;
    type = Node::COMMENT_NODE;
    syntax = s;
}

// The comment is taken out of the census under its old syntax and put back under the new one, so
// the counts stay balanced across the change.
void HostComment::setJSPFormat(bool jsp) {
    if (jsp == isJSPFormat())
        return;
    std::wstring data = getData();
    doc()->record([&]() -> DocumentChange {
        return {DocumentChange::SetFormat, describeNode(this), L"comment format", jsp ? L"HTML" : L"JSP",
                jsp ? L"JSP" : L"HTML"};
    });
    doc()->recount(this, -1);
    syntax = jsp ? kJspComment : kHtmlComment;
    doc()->recount(this, +1);
    // Rebuilt with the new delimiters; the data made safe for them.
    set(kGenerated, false);
    std::string bytes = safeLeafData(static_cast<LeafSyntax>(syntax), doc()->encode(data));
    std::string full(leafOpen(static_cast<LeafSyntax>(syntax)));
    full += bytes;
    full += leafClose(static_cast<LeafSyntax>(syntax));
    off = doc()->appendExtra(full);
    len = static_cast<uint32_t>(full.size());
    set(kFromExtra);
    set(kUnterminated, false);
    set(kModifiedFlag);
}

HostPI::HostPI(HostDocument* d, LeafSyntax s) {
    (void)d;
    type = Node::PROCESSING_INSTRUCTION_NODE;
    syntax = s;
}

// The target is the data up to the first space, tab, CR or LF, or the whole data when there is
// none. Example: data "xml version" gives "xml".
std::wstring HostPI::getTarget() const {
    std::wstring data = getData();
    std::size_t i = 0;
    while (i < data.size() && data[i] != L' ' && data[i] != L'\t' && data[i] != L'\r' && data[i] != L'\n')
        ++i;
    return data.substr(0, i);
}

HostDoctype::HostDoctype(HostDocument* d) {
    (void)d;
    type = Node::DOCUMENT_TYPE_NODE;
    syntax = kDoctypeDecl;
}

}  // namespace host
