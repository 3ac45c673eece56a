/*
 * Implements the element node: its name, its attributes and content queries, and how its tags are
 * written back. Every name and attribute is read from the element's bytes in the document's store
 * (the extra store when kFromExtra is set) or, for elements made by the API or spelled out from an
 * implied tag, from the ElementState the document keeps for it. Attributes are parsed on demand
 * into pieces of the start tag held in that state, and each edit rewrites one piece in place,
 * keeping the rest of the tag byte for byte. Edits bump the document's version, set kStartEdited
 * and kModifiedFlag, and go to the change record while recording is on. writeStart and writeEnd
 * then rebuild only what changed: the untouched head and tail of the tag around the current
 * pieces.
 */
#include "host/dom/HostElement.h"

#include <cctype>
#include <cwctype>
#include <iterator>
#include <optional>

#include "host/dom/ElementTable.h"
#include "host/dom/Entities.h"
#include "host/dom/HostDocument.h"
#include "host/dom/MarkupScanner.h"
#include "host/dom/NodeSource.h"
#include "platform/dom/ElementKind.h"

namespace host {

namespace K = ElementKind;

namespace {

/// The dynamic mark, kept in the page as this attribute and hidden from
/// the attribute list.
constexpr std::string_view kMarkName = "zel:dynamic";

// Folds only ASCII letters, so bytes of multi-byte encodings pass through unchanged and names
// compare case-insensitively only in ASCII.
char lowerChar(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Byte names equal up to ASCII case, e.g. "HREF" and "href"; a length difference fails at once.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerChar(a[i]) != lowerChar(b[i]))
            return false;
    return true;
}

// A copy folded to ASCII lower case, same length as the input.
std::string lowered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = lowerChar(c);
    return out;
}

// A copy folded to ASCII upper case, same length as the input.
std::string uppered(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = upperChar(c);
    return out;
}

// The three custom tag kinds, those a declared tag-library prefix can map to; their names and
// attribute names are kept as given.
bool isCustomKind(int k) { return k == K::CUSTOM_TAG || k == K::CUSTOM_TAG_2 || k == K::CUSTOM_TAG_3; }

/// An attribute name the model can write: nothing in it can end the tag.
bool validName(const std::wstring& name) {
    // The empty name is refused, as are control characters, space, DEL, quotes, '<', '>', '/',
    // '=', '`' and '%'.
    if (name.empty())
        return false;
    for (wchar_t c : name)
        if (c <= 0x20 || c == 0x7F || c == L'"' || c == L'\'' || c == L'<' || c == L'>' || c == L'/' || c == L'=' ||
            c == L'`' || c == L'%')
            return false;
    return true;
}

// JSP attribute names are case-sensitive; the library names them in upper
// case. The spelling each takes in the page (others are lower case).
const std::pair<const char*, const char*> kJspSpelling[] = {
    {"autoflush", "autoFlush"},       {"isthreadsafe", "isThreadSafe"},
    {"errorpage", "errorPage"},       {"iserrorpage", "isErrorPage"},
    {"contenttype", "contentType"},   {"pageencoding", "pageEncoding"},
    {"iselignored", "isELIgnored"},   {"beanname", "beanName"},
    {"trimdirectivewhitespaces", "trimDirectiveWhitespaces"},
    {"deferredsyntaxallowedasliteral", "deferredSyntaxAllowedAsLiteral"},
    {"dynamic-attributes", "dynamic-attributes"}, {"body-content", "body-content"},
};

// The opening of a script element by its syntax; anything that is neither an expression nor a
// declaration gets "<%". Both writeStart and scriptBytes rely on this length.
std::string_view scriptMarker(uint8_t syntax) {
    switch (syntax) {
    case kExpressionSyntax:
        return "<%=";
    case kDeclarationSyntax:
        return "<%!";
    default:
        return "<%";
    }
}

// Script elements are written as marker, code and "%>", and have no attributes.
bool isScript(uint8_t syntax) {
    return syntax == kScriptletSyntax || syntax == kExpressionSyntax || syntax == kDeclarationSyntax;
}

// A fixed container type; getElementType hands out shared static instances of it.
class StaticType final : public ElementType {
public:
    explicit StaticType(int c) : c_(c) {}
    int getContainerType() const override { return c_; }

private:
    int c_;
};

}  // namespace

// The document argument is not used here; the kind is narrowed to 16 bits.
HostElement::HostElement(HostDocument*, int kind, ElementSyntax s) {
    elementKind = static_cast<uint16_t>(kind);
    type = Node::ELEMENT_NODE;
    syntax = s;
}

// Only an element flagged as having state has an entry in the document's map to remove, so other
// elements cost no lookup.
HostElement::~HostElement() {
    if (has(kStateKept))
        doc()->dropState(this);
}

// Sets kStateKept before stateOf makes the entry, so the destructor and findState know the entry
// exists.
ElementState& HostElement::state() const {
    const_cast<HostElement*>(this)->set(kStateKept);
    return doc()->stateOf(this);
}

// Null when no state was ever made; read paths use it so that they never create state.
const ElementState* HostElement::findState() const { return has(kStateKept) ? &doc()->stateOf(this) : nullptr; }

// Makes a detached element for the API from either a kind (empty name) or a tag name. Returns null
// for kinds with no fixed name and for names holding a character that would end the tag.
HostElement* HostElement::generate(HostDocument* d, int kind, const std::string& name) {
    ElementSyntax syntax = kTagSyntax;
    std::string tag;
    if (name.empty()) {
        switch (kind) {
        case K::JSP_PAGE_DIRECTIVE:
            syntax = kDirectiveSyntax, tag = "page";
            break;
        case K::JSP_INCLUDE_DIRECTIVE:
            syntax = kDirectiveSyntax, tag = "include";
            break;
        case K::JSP_TAGLIB_DIRECTIVE:
            syntax = kDirectiveSyntax, tag = "taglib";
            break;
        // A nameless directive: writeStart writes just "<%@" before its pieces.
        case K::JSP_OTHER_DIRECTIVE:
            syntax = kDirectiveSyntax;
            break;
        case K::JSP_SCRIPTLET:
            syntax = kScriptletSyntax;
            break;
        default: {
            const TagInfo* t = findKind(kind);
            // Kinds missing from the table, and the generic SSI and JSP action kinds, have no tag
            // to write.
            if (!t || kind == K::SSI_OTHER || kind == K::JSP_OTHER_ACTION)
                return nullptr;
            tag = t->name;
            // Table names starting with '#' are SSI commands; the '#' is dropped because
            // writeStart writes "<!--#" itself.
            if (tag[0] == '#') {
                syntax = kSsiSyntax;
                tag.erase(0, 1);
            } else if (!(t->props & kJsp) && tag.find(':') == std::string::npos && d->upperCaseStyle() &&
                       d->mode() == PageMode::Html) {
                // Upper case only for plain HTML tags in an HTML page whose style is upper; JSP
                // tags and prefixed names keep the table's spelling.
                tag = uppered(tag);
            }
        }
        }
    } else {
        for (char c : name)
            if (static_cast<unsigned char>(c) <= 0x20 || c == '"' || c == '\'' || c == '<' || c == '>' || c == '/' ||
                c == '=')
                return nullptr;
        const std::string_view dir = "jsp:directive";
        if (name.rfind(dir, 0) == 0) {
            syntax = kDirectiveSyntax;
            // "jsp:directive" is 13 bytes: for "jsp:directive.include" name[13] is '.', so tag
            // becomes "include". Both "jsp:directive" and "jsp:directive." give an empty tag and
            // the other-directive kind.
            tag = name.size() > dir.size() + 1 && name[dir.size()] == '.' ? name.substr(dir.size() + 1) : "";
            kind = tag == "page" ? K::JSP_PAGE_DIRECTIVE
                   : tag == "include" ? K::JSP_INCLUDE_DIRECTIVE
                   : tag == "taglib" ? K::JSP_TAGLIB_DIRECTIVE
                   : K::JSP_OTHER_DIRECTIVE;
        } else if (name == "jsp:scriptlet" || name == "jsp:expression" || name == "jsp:declaration") {
            kind = K::JSP_SCRIPTLET;
            syntax = name == "jsp:scriptlet" ? kScriptletSyntax
                     : name == "jsp:expression" ? kExpressionSyntax
                     : kDeclarationSyntax;
        } else if (name[0] == '#') {
            // A lone "#" names no command.
            if (name.size() < 2)
                return nullptr;
            const TagInfo* t = findTag(name);
            // An SSI command the table lacks still becomes an SSI element, of the generic kind.
            kind = t ? t->kind : K::SSI_OTHER;
            syntax = kSsiSyntax;
            tag = name.substr(1);
        } else {
            tag = name;
            kind = K::UNKNOWN;
            // In XML pages every name stays of unknown kind; elsewhere the table is tried, then
            // the prefix: "jsp:" gives the generic action, a declared prefix its custom kind, any
            // other prefix stays unknown.
            if (d->mode() != PageMode::Xml) {
                if (const TagInfo* t = findTag(name)) {
                    kind = t->kind;
                } else if (std::size_t colon = name.find(':'); colon != std::string::npos) {
                    std::string_view prefix(name.data(), colon);
                    if (prefix == "jsp")
                        kind = K::JSP_OTHER_ACTION;
                    else if (int k = d->prefixKind(prefix))
                        kind = k;
                }
            }
        }
    }
    // No source bytes exist for a generated element, so its name lives in the state, and parsed is
    // set because there are no pieces to scan.
    auto* el = d->newElement(kind, syntax);
    el->set(kGenerated);
    ElementState& st = el->state();
    st.name = tag;
    st.parsed = true;
    return el;
}

// ---- names ----------------------------------------------------------------------

std::string HostElement::nameBytes() const {
    // Generated elements, including implied tags spelled out by specifyTag, answer from the name
    // kept in the state.
    if (has(kGenerated))
        return state().name;
    // Implied elements stand nowhere in the page: the table's name, in the page's upper-case style
    // for HTML pages.
    if (has(kImplied)) {
        const TagInfo* t = findKind(elementKind);
        std::string n = t ? t->name : "";
        return doc()->upperCaseStyle() && doc()->mode() == PageMode::Html ? uppered(n) : n;
    }
    // Otherwise the name is read from the element's own bytes, by syntax.
    std::string_view s = slice();
    std::size_t p;
    switch (syntax) {
    case kTagSyntax:
        // After '<' up to white space, '>', '/' or '<': "<td class=x>" gives "td".
        p = 1;
        while (p < s.size() && !isSpace(s[p]) && s[p] != '>' && s[p] != '/' && s[p] != '<')
            ++p;
        return std::string(s.substr(1, p - 1));
    case kDirectiveSyntax: {
        // Skips "<%@" (3 bytes) and white space, then takes letters: "<%@ page import=..." gives
        // "page".
        p = 3;
        while (p < s.size() && isSpace(s[p]))
            ++p;
        std::size_t b = p;
        while (p < s.size() && ((s[p] >= 'a' && s[p] <= 'z') || (s[p] >= 'A' && s[p] <= 'Z')))
            ++p;
        std::size_t a = p;
        while (a < s.size() && isSpace(s[a]))
            ++a;
        // Letters followed by '=' were an attribute name, as in "<%@ language=...": the directive
        // has no name.
        if (a < s.size() && s[a] == '=')
            return {};  // the early form: no directive name
        return std::string(s.substr(b, p - b));
    }
    case kSsiSyntax:
        // "<!--#" is 5 bytes, so the letters after it name the command: "<!--#include file=..."
        // gives "include".
        p = 5;
        while (p < s.size() && ((s[p] >= 'a' && s[p] <= 'z') || (s[p] >= 'A' && s[p] <= 'Z')))
            ++p;
        return std::string(s.substr(5, p - 5));
    // Script elements and other syntaxes have no name.
    default:
        return {};
    }
}

// The DOM tag name: the inverse of generate's name parsing, so a directive named "page" gives
// "jsp:directive.page" and an SSI command gets its '#' back.
std::string HostElement::tagNameBytes() const {
    switch (syntax) {
    case kDirectiveSyntax: {
        std::string n = nameBytes();
        return n.empty() ? "jsp:directive" : "jsp:directive." + n;
    }
    case kScriptletSyntax:
        return "jsp:scriptlet";
    case kExpressionSyntax:
        return "jsp:expression";
    case kDeclarationSyntax:
        return "jsp:declaration";
    case kSsiSyntax:
        return "#" + nameBytes();
    default:
        return nameBytes();
    }
}

// The prefixes are ASCII and end on a character of their own: decoding them
// with the name gives them unchanged.
std::wstring HostElement::getTagName() const { return doc()->decode(tagNameBytes()); }

// ---- attributes ----------------------------------------------------------------

bool HostElement::jspQuoting() const {
    // Directives, and tag-syntax JSP or custom tags, take JSP quoting: quoteValue then escapes
    // with backslashes instead of HTML references, and the scanner reads their values the same
    // way.
    if (syntax == kDirectiveSyntax)
        return true;
    return syntax == kTagSyntax && ((tagProps(elementKind) & kJsp) != 0 || isCustomKind(elementKind));
}

// Splits the start tag into the head (marker and name, headLen bytes), the attribute pieces, and
// the tail from tailAt on. Script elements and an empty slice report no pieces and both offsets at
// the end. When the scanner finds no tag end, pieces are cleared and tailAt equals headLen, so
// everything after the head is kept as tail.
bool HostElement::scanStartTag(std::vector<ScanPiece>& found, uint32_t& headLen, uint32_t& tailAt) const {
    std::string_view s = slice();
    if (s.empty() || isScript(syntax)) {
        headLen = tailAt = static_cast<uint32_t>(s.size());
        return false;
    }
    // ScanPiece holds pointers, so the element's bytes are located in the store it came from: off
    // and len within original or extra.
    const char* base = doc()->store(has(kFromExtra)).data();
    const char* b = base + off;
    const char* e = b + len;
    const char* after = b;
    switch (syntax) {
    case kTagSyntax:
        // The attributes start right after '<' and the name; for a directive after "<%@", white
        // space and the name (or right after "<%@" when nameless); for SSI after "<!--#" and the
        // name.
        after = b + 1 + nameBytes().size();
        break;
    case kDirectiveSyntax: {
        after = b + 3;
        std::string n = nameBytes();
        if (!n.empty()) {
            while (after < e && isSpace(*after))
                ++after;
            after += n.size();
        }
        break;
    }
    case kSsiSyntax:
        after = b + 5 + nameBytes().size();
        break;
    default:
        break;
    }
    headLen = static_cast<uint32_t>(after - b);
    MarkupScanner scan(b, e, doc(), doc()->mode() != PageMode::Xml);
    TagEnd t = scan.scanTag(after, static_cast<ElementSyntax>(syntax), jspQuoting(), &found);
    if (!t.end) {
        tailAt = headLen;
        found.clear();
        return false;
    }
    tailAt = static_cast<uint32_t>(t.tail - b);
    return true;
}

// Runs once per element: parsed is set before scanning, so a tag the scanner cannot end is not
// scanned again and simply has no pieces. Piece offsets are turned from pointers into offsets: off
// from the store's start, name and value offsets from the piece's start. Raw pieces, which the
// scanner could not read as attributes, keep only their span.
void HostElement::parsePieces() const {
    ElementState& st = state();
    if (st.parsed)
        return;
    st.parsed = true;
    std::vector<ScanPiece> found;
    if (!scanStartTag(found, st.headLen, st.tailAt))
        return;
    const char* base = doc()->store(has(kFromExtra)).data();
    auto* self = const_cast<HostElement*>(this);
    for (const ScanPiece& p : found) {
        auto a = std::make_unique<HostAttr>();
        a->owner = self;
        a->off = static_cast<uint32_t>(p.begin - base);
        a->len = static_cast<uint32_t>(p.end - p.begin);
        a->raw = p.raw;
        if (!p.raw) {
            a->nameAt = static_cast<uint32_t>(p.nameBegin - p.begin);
            a->nameLen = static_cast<uint32_t>(p.nameEnd - p.nameBegin);
            a->valueAt = static_cast<uint32_t>(p.valueBegin - p.begin);
            a->valueLen = static_cast<uint32_t>(p.valueEnd - p.valueBegin);
            a->quote = p.quote;
            a->hasValue_ = p.hasValue;
        }
        st.pieces.push_back(std::move(a));
    }
}

// Once pieces are parsed they hold the edits, so they are searched; otherwise the start tag is
// scanned without keeping anything, the first name matching up to ASCII case wins, and the value
// view points into the store.
bool HostElement::lookUpAttr(std::string_view name, std::string_view* value) const {
    if (const ElementState* st = findState(); st && st->parsed) {
        HostAttr* a = findAttr(name);
        if (a && value)
            *value = a->valueBytes();
        return a != nullptr;
    }
    // Read the untouched start tag where it lies: a page-wide search for an
    // attribute must not leave a parsed copy of every start tag behind.
    // The pieces go in a buffer reused from call to call (taken, so that a
    // nested call would get one of its own).
    thread_local std::vector<ScanPiece> spare;
    std::vector<ScanPiece> found = std::move(spare);
    found.clear();
    uint32_t head = 0, tail = 0;
    bool hit = false;
    if (scanStartTag(found, head, tail)) {
        for (const ScanPiece& p : found) {
            if (!p.raw && sameName(std::string_view(p.nameBegin, p.nameEnd - p.nameBegin), name)) {
                if (value)
                    *value = std::string_view(p.valueBegin, p.valueEnd - p.valueBegin);
                hit = true;
                break;
            }
        }
    }
    // The buffer goes back for the next call on this thread, keeping its capacity.
    spare = std::move(found);
    return hit;
}

// The dynamic mark is never reported as an attribute.
bool HostElement::hasAttrBytes(std::string_view name) const {
    return !sameName(name, kMarkName) && lookUpAttr(name, nullptr);
}

const std::vector<std::unique_ptr<HostAttr>>& HostElement::pieces() const {
    parsePieces();
    return state().pieces;
}

// Parses the pieces (making state) and returns the first non-raw piece whose name matches up to
// ASCII case.
HostAttr* HostElement::findAttr(std::string_view name) const {
    for (const auto& a : pieces())
        if (!a->raw && sameName(a->nameBytes(), name))
            return a.get();
    return nullptr;
}

// The name is encoded in the page's encoding before matching; a missing attribute and the mark
// both give an empty string, as does an empty value.
std::wstring HostElement::getAttribute(const std::wstring& name) const {
    std::string n = doc()->encode(name, Encoding::Unmappable::Question);
    std::string_view value;
    if (sameName(n, kMarkName) || !lookUpAttr(n, &value))
        return std::wstring();
    return doc()->decode(value);
}

// Unlike getAttribute, this parses the pieces, since the returned node must outlive the call.
Attr* HostElement::getAttributeNode(const std::wstring& name) const {
    std::string n = doc()->encode(name, Encoding::Unmappable::Question);
    if (sameName(n, kMarkName))
        return nullptr;
    return findAttr(n);
}

// Raw pieces and the mark are left out of the list.
std::vector<Attr*> HostElement::getAttrNodes() const {
    std::vector<Attr*> out;
    for (const auto& a : pieces())
        if (!a->raw && !sameName(a->nameBytes(), kMarkName))
            out.push_back(a.get());
    return out;
}

// The spelling a new attribute name takes in the page. XML keeps it as given, SSI lower-cases it,
// JSP and directives lower-case it and then take the table's spelling ("CONTENTTYPE" becomes
// "contentType"), custom and unknown tags keep it, XHTML lower-cases it.
std::string HostElement::spellNewName(std::string_view name) const {
    if (doc()->mode() == PageMode::Xml || syntax == kSsiSyntax)
        return syntax == kSsiSyntax ? lowered(name) : std::string(name);
    unsigned props = tagProps(elementKind);
    if (syntax == kDirectiveSyntax || (props & kJsp)) {
        // Attributes of these dynamic kinds keep the name as given.
        if (elementKind >= K::DYN_TEXT && elementKind <= K::DYN_PROPERTY)
            return std::string(name);
        std::string low = lowered(name);
        for (const auto& [from, to] : kJspSpelling)
            if (low == from)
                return to;
        return low;
    }
    if (isCustomKind(elementKind) || elementKind == K::UNKNOWN || elementKind == K::JSP_OTHER_ACTION)
        return std::string(name);
    if (doc()->mode() == PageMode::Xhtml)
        return lowered(name);
    // HTML: the case of the tag as written; with no clue, the page's.
    bool upper = doc()->upperCaseStyle();
    // Implied and generated tags have no written case, so the page's style stands.
    if (!has(kImplied) && !has(kGenerated)) {
        std::string n = nameBytes();
        bool u = false, l = false;
        for (char c : n) {
            u = u || (c >= 'A' && c <= 'Z');
            l = l || (c >= 'a' && c <= 'z');
        }
        // u != l means the name has letters of one case only: "TD" gives upper, "td" lower; "Td"
        // or a name with no letters falls to the first attribute name written in one case.
        if (u != l) {
            upper = u;
        } else {
            for (const auto& a : pieces()) {
                if (a->raw)
                    continue;
                std::string_view an = a->nameBytes();
                bool au = false, al = false;
                for (char c : an) {
                    au = au || (c >= 'A' && c <= 'Z');
                    al = al || (c >= 'a' && c <= 'z');
                }
                if (au != al) {
                    upper = au;
                    break;
                }
            }
        }
    }
    // When no clue is found, the page's upper-case style decides.
    return upper ? uppered(name) : lowered(name);
}

// What ends a tag of this syntax, so that the probe ends where a real tag would.
std::string HostElement::closerForProbe() const {
    switch (syntax) {
    case kDirectiveSyntax:
        return " %>";
    case kSsiSyntax:
        return " -->";
    default:
        return ">";
    }
}

// Checks that written, as the value of attribute "a", scans back to exactly value and ends the tag
// where expected. For written "\"x\"" on a tag the probe is " a=\"x\">", expectedEnd is 7, and the
// scan must stop there with one piece whose value is "x"; the appended closers catch anything the
// value left open.
bool HostElement::readsBack(const std::string& written, const std::string& value) const {
    // What follows the tag in the page must not change where it ends: a
    // "<%" or tag the value leaves open would reach into it. The probe is
    // followed by everything that could close such a thing.
    std::string probe = " a=" + written + closerForProbe();
    std::size_t expectedEnd = probe.size();
    probe += "%>\"'/>-->%>]]>?>";
    MarkupScanner scan(probe.data(), probe.data() + probe.size(), doc(), doc()->mode() != PageMode::Xml);
    std::vector<ScanPiece> found;
    // Script elements have no attribute syntax of their own, so they are probed as plain tags.
    auto probeSyntax = static_cast<ElementSyntax>(isScript(syntax) ? static_cast<uint8_t>(kTagSyntax) : syntax);
    TagEnd t = scan.scanTag(probe.data(), probeSyntax,
                            jspQuoting(), &found);
    return t.end == probe.data() + expectedEnd && found.size() == 1 && !found[0].raw && found[0].hasValue &&
           std::string_view(found[0].valueBegin, static_cast<std::size_t>(found[0].valueEnd - found[0].valueBegin)) ==
               value;
}

namespace {

/// Whether s at i begins a character reference: "&name;", "&#123;", "&#x1F;".
bool startsReference(const std::string& s, std::size_t i) {
    // i is at '&'. Numeric forms need at least one digit ("&#;" and "&#x;" fail); named forms take
    // letters, digits, '_', '-', '.' and ':' up to ';', so "&amp;" passes and "&a b;" fails.
    std::size_t j = i + 1;
    auto isAlnum = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); };
    if (j < s.size() && s[j] == '#') {
        ++j;
        bool hex = j < s.size() && (s[j] == 'x' || s[j] == 'X');
        if (hex)
            ++j;
        std::size_t digits = j;
        while (j < s.size() && (hex ? std::isxdigit(static_cast<unsigned char>(s[j])) != 0 : s[j] >= '0' && s[j] <= '9'))
            ++j;
        return j > digits && j < s.size() && s[j] == ';';
    }
    std::size_t name = j;
    while (j < s.size() && (isAlnum(s[j]) || s[j] == '_' || s[j] == '-' || s[j] == '.' || s[j] == ':'))
        ++j;
    return j > name && j < s.size() && s[j] == ';';
}

}  // namespace

// Returns the value as written in the tag, quotes included. It first rewrites sequences that would
// break JSP or XML, then tries, in order, unquoted, each quote, the value with quotes escaped, and
// a last form made of references only; every form but the last must pass readsBack.
std::string HostElement::quoteValue(const std::string& raw, char preferred, bool mayStayUnquoted) const {
    bool jsp = jspQuoting();
    // After broken markup left open earlier in the page, a quote or "%>"
    // written here would close it on the next load.
    bool avoidDouble = doc()->mustAvoid('"', this), avoidSingle = doc()->mustAvoid('\'', this);
    // JSP code in a value is kept ("<%= bean.getX() %>"), but a "%>" that
    // closes no "<%" of the value, or a "<%" it leaves open, would end or
    // start JSP code around it: written as JSP or HTML escapes.
    std::string value;
    bool anyOpenJsp = doc()->mustAvoid('%', this);
    // XML pages must stay well-formed: a typed "<", or a "&" that begins no
    // character reference, is written as a reference.
    bool xml = doc()->mode() != PageMode::Html;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        // A "<%" with a later "%>" is kept whole as JSP code, unless some "<%" earlier in the page
        // is left open; otherwise it is escaped, so "a<%b" becomes "a&lt;%b" in an HTML tag.
        if (raw.compare(i, 2, "<%") == 0) {
            std::size_t close = raw.find("%>", i + 2);
            if (close != std::string::npos && !anyOpenJsp) {
                value.append(raw, i, close + 2 - i);
                i = close + 1;
                continue;
            }
            value += jsp ? "<\\%" : "&lt;%";
            ++i;
            continue;
        }
        // A "%>" not inside kept code is escaped.
        if (raw.compare(i, 2, "%>") == 0) {
            value += jsp ? "%\\>" : "%&gt;";
            ++i;
            continue;
        }
        if (xml && raw[i] == '<') {
            value += "&lt;";
            continue;
        }
        if (xml && raw[i] == '&' && !startsReference(raw, i)) {
            value += "&amp;";
            continue;
        }
        value.push_back(raw[i]);
    }
    // Unquoted only when the caller allows it (the old value was unquoted), in HTML pages, for a
    // non-empty name-like value that reads back.
    if (mayStayUnquoted && !value.empty() && doc()->mode() == PageMode::Html) {
        bool plain = true;
        for (char c : value)
            plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                              c == '.' || c == '_' || c == ':');
        if (plain && readsBack(value, value))
            return value;
    }
    bool avoided[2] = {avoidDouble, avoidSingle};
    auto usable = [&](char q) { return (q == '"' && !avoided[0]) || (q == '\'' && !avoided[1]); };
    // The preferred quote first, then double, then single. writeAttr passes 0 for an unquoted old
    // value, and usable(0) is false, so that entry is skipped. clean fails whenever the value
    // holds a quote that must be avoided, whichever q is tried.
    for (char q : {preferred, '"', '\''}) {
        if (!usable(q))
            continue;
        bool clean = !(avoided[0] && value.find('"') != std::string::npos) &&
                     !(avoided[1] && value.find('\'') != std::string::npos);
        std::string w = q + value + q;
        if (clean && readsBack(w, value))
            return w;
    }
    // The quote kinds the value holds written as escapes, so that it can
    // never end its attribute or the tag early.
    char q = usable('"') ? '"' : usable('\'') ? '\'' : '"';
    std::string esc;
    // Quotes equal to q or to be avoided become backslash escapes under JSP quoting and references
    // otherwise; under JSP "%>" becomes "%\>", and a backslash at the end or before q is doubled,
    // so "a\" becomes "a\\".
    for (std::size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '"' && (q == '"' || avoided[0]))
            esc += jsp ? "\\\"" : "&quot;";
        else if (c == '\'' && (q == '\'' || avoided[1]))
            esc += jsp ? "\\'" : "&#39;";
        else if (jsp && c == '%' && i + 1 < value.size() && value[i + 1] == '>')
            esc += "%\\";
        else if (jsp && c == '\\' && (i + 1 == value.size() || value[i + 1] == q))
            esc += "\\\\";  // would escape the closing quote
        else
            esc.push_back(c);
    }
    if (readsBack(q + esc + q, esc))
        return q + esc + q;
    // Last resort: nothing that scanning could take for markup.
    esc.clear();
    for (char c : value) {
        switch (c) {
        case '"':
            esc += "&quot;";
            break;
        case '\'':
            esc += "&#39;";
            break;
        case '<':
            esc += "&lt;";
            break;
        case '>':
            esc += "&gt;";
            break;
        case '\\':
            esc += "&#92;";
            break;
        case '%':
            esc += "&#37;";
            break;
        default:
            esc.push_back(c);
        }
    }
    return q + esc + q;
}

// Rewrites piece a, or adds a new one when a is null; value null writes the name alone. An
// existing piece keeps its leading white space, its name as written and its spacing around '=' ("
// = " in "x = 'a'"); a new one gets one space and spellNewName's spelling.
HostAttr* HostElement::writeAttr(HostAttr* a, const std::string& name, const std::string* value) {
    doc()->noteAttributeEdit(this);
    // Rewrites one piece (or adds one at the end), keeping the white space
    // before it and the name as written.
    std::string piece;
    std::string nameText = a ? std::string(a->nameBytes()) : spellNewName(name);
    std::string lead = a ? std::string(a->bytes().substr(0, a->nameAt)) : std::string(" ");
    piece = lead + nameText;
    uint32_t nameAt = static_cast<uint32_t>(lead.size());
    uint32_t valueAt = static_cast<uint32_t>(piece.size());
    char quote = 0;
    if (value) {
        std::string eq = "=";
        if (a && a->hasValue_) {
            std::string_view b = a->bytes();
            std::size_t from = a->nameAt + a->nameLen;
            // When the old offsets do not leave room for the text between name and value, a plain
            // "=" is used.
            std::size_t to = a->valueAt - (a->quote ? 1 : 0);
            if (to >= from)
                eq = std::string(b.substr(from, to - from));
        }
        // The old quote is preferred, double for a new piece; staying unquoted is allowed only for
        // an old value that was unquoted.
        std::string written = quoteValue(*value, a ? a->quote : '"', a && a->hasValue_ && a->quote == 0);
        piece += eq;
        // The quote actually used is read back from the written form, since quoteValue may have
        // chosen another one or none.
        quote = written.empty() || (written[0] != '"' && written[0] != '\'') ? 0 : written[0];
        valueAt = static_cast<uint32_t>(piece.size() + (quote ? 1 : 0));
        piece += written;
    }
    HostAttr* target = a;
    if (!target) {
        auto fresh = std::make_unique<HostAttr>();
        fresh->owner = this;
        target = fresh.get();
        // A value whose quote never closes runs to the end of the tag: a new
        // attribute goes before it, or it would become part of that value.
        auto& ps = state().pieces;
        // A new piece goes last unless an earlier piece must stay after it.
        auto at = ps.end();
        for (auto it = ps.begin(); it != ps.end(); ++it) {
            const HostAttr& p = **it;
            // A quoted value that reaches the piece's end never closed its quote.
            if (!p.raw && p.quote && p.valueAt + p.valueLen >= p.bytes().size()) {
                at = it;
                break;
            }
        }
        // A piece that ends in "=" (an empty unquoted value, stray markup)
        // would take the new attribute as its value: the new one goes
        // before it. Right after the tag name nothing can swallow it.
        auto endsOpen = [](const HostAttr& p) {
            std::string_view b = p.bytes();
            std::size_t last = b.find_last_not_of(" \t\r\n");
            return last != std::string_view::npos && b[last] == '=';
        };
        // Steps back over every piece ending in '=', however many stand in a row.
        while (at != ps.begin() && endsOpen(**std::prev(at)))
            --at;
        ps.insert(at, std::move(fresh));
    }
    // own now holds the piece's bytes; name and value offsets are relative to it.
    target->edited = true;
    target->own = std::move(piece);
    target->nameAt = nameAt;
    target->nameLen = static_cast<uint32_t>(nameText.size());
    target->quote = quote;
    target->hasValue_ = value != nullptr;
    if (value) {
        target->valueAt = valueAt;
        // The length leaves out the closing quote. For " title=\"hi\"": nameAt 1, nameLen 5,
        // valueAt 8, own size 11, so valueLen is 11 - 8 - 1 = 2.
        target->valueLen = static_cast<uint32_t>(target->own.size() - valueAt - (quote ? 1 : 0));
    } else {
        // A name-only piece has an empty value at its end.
        target->valueAt = static_cast<uint32_t>(target->own.size());
        target->valueLen = 0;
    }
    set(kStartEdited);
    set(kModifiedFlag);
    return target;
}

// Invalid names and script elements are ignored, and the mark cannot be set this way. Setting the
// value an attribute already has records nothing and leaves the version alone.
void HostElement::setAttribute(const std::wstring& name, const std::wstring& value) {
    if (!validName(name) || isScript(syntax))
        return;
    // An implied tag has nowhere to hold an attribute: it is written out first.
    specifyTag();
    std::string n = doc()->encode(name, Encoding::Unmappable::Question);
    if (sameName(n, kMarkName))
        return;
    // The value is encoded with the default handling of unmappable characters, unlike the name.
    std::string v = doc()->encode(value);
    HostAttr* a = findAttr(n);
    if (a && a->hasValue_ && a->valueBytes() == v)
        return;
    // The old value is read before the write.
    std::optional<DocumentChange> c;
    if (doc()->isRecordEnabled())
        c = DocumentChange{DocumentChange::SetAttribute, describeNode(this), name, a ? a->getValue() : L"", value,
                           a != nullptr};
    // The record is made after the write, so a failed change never reaches it; the change itself
    // was built earlier.
    writeAttr(a, n, &v);
    if (c)
        doc()->record([&] { return std::move(*c); });
}

// Writes the attribute with no value. An attribute that already has none is left alone, and an
// existing one with a value loses it.
void HostElement::setAttributeNameOnly(const std::wstring& name) {
    if (!validName(name) || isScript(syntax))
        return;
    // An implied tag has nowhere to hold an attribute: it is written out first.
    specifyTag();
    std::string n = doc()->encode(name, Encoding::Unmappable::Question);
    if (sameName(n, kMarkName))
        return;
    HostAttr* a = findAttr(n);
    if (a && !a->hasValue_)
        return;
    // A directive without a name would read a lone word as its name.
    if (!a && syntax == kDirectiveSyntax && nameBytes().empty())
        return;
    std::optional<DocumentChange> c;
    if (doc()->isRecordEnabled())
        c = DocumentChange{DocumentChange::SetAttribute, describeNode(this), name, a ? a->getValue() : L"", L"",
                           a != nullptr, true};
    writeAttr(a, n, nullptr);
    if (c)
        doc()->record([&] { return std::move(*c); });
}

// Recorded before erasePiece, which destroys the piece that getValue reads.
void HostElement::removeAttribute(const std::wstring& name) {
    std::string n = doc()->encode(name, Encoding::Unmappable::Question);
    if (sameName(n, kMarkName))
        return;
    HostAttr* a = findAttr(n);
    if (!a)
        return;
    doc()->record([&]() -> DocumentChange {
        return {DocumentChange::RemoveAttribute, describeNode(this), name, a->getValue(), L""};
    });
    erasePiece(a);
}

// Bumps the version and drops the piece; the start tag is then rebuilt by writeStart from the
// remaining pieces.
void HostElement::erasePiece(HostAttr* a) {
    doc()->noteAttributeEdit(this);
    auto& ps = state().pieces;
    for (auto it = ps.begin(); it != ps.end(); ++it)
        if (it->get() == a) {
            ps.erase(it);
            break;
        }
    set(kStartEdited);
    set(kModifiedFlag);
}

// An element is dynamic exactly when its start tag holds the mark attribute.
bool HostElement::isDynamicElement() const { return findAttr(kMarkName) != nullptr; }

// Already in the wanted state, or a script element: nothing happens. An implied tag is spelled out
// first so the mark has a start tag to live in.
void HostElement::setDynamicElement(bool dynamic) {
    if (dynamic == isDynamicElement() || isScript(syntax))
        return;
    specifyTag();
    doc()->record([&]() -> DocumentChange {
        return {DocumentChange::SetDynamic, describeNode(this), L"", dynamic ? L"false" : L"true",
                dynamic ? L"true" : L"false"};
    });
    std::string n(kMarkName);
    if (dynamic) {
        std::string v = "true";
        // The mark is ours: its name is written as is, whatever the tag's case.
        HostAttr* a = writeAttr(nullptr, n, &v);
        // Every spelling spellNewName gives this name has the same length, so nameAt and nameLen
        // still fit after the exact name is put back.
        a->own.replace(a->nameAt, a->nameLen, n);
    } else {
        erasePiece(findAttr(n));
    }
}

// ---- content ------------------------------------------------------------------------

std::wstring HostElement::getText() const {
    // A walk of the whole subtree, bounded by this element: text not flagged junk and CDATA
    // content are joined in page order; comments and other nodes add nothing themselves.
    std::wstring out;
    for (const NodeCore* n = first(); n; n = n->nextInTree(this)) {
        if (n->type == Node::TEXT_NODE) {
            if (!n->has(kJunk))
                out += static_cast<const HostText*>(n)->getText();
        } else if (n->type == Node::CDATA_SECTION_NODE) {
            out += static_cast<const HostCData*>(n)->getData();
        }
    }
    return out;
}

// The children's markup as the page would hold it, decoded.
std::wstring HostElement::getTextSource() const {
    std::string bytes;
    for (const NodeCore* c = first(); c; c = c->next())
        writeNode(c, bytes);
    return doc()->decode(bytes);
}

// An implied element writes no start tag, so its source is empty.
std::wstring HostElement::getStartSource() const {
    if (has(kImplied))
        return {};
    std::string bytes;
    writeStart(bytes);
    return doc()->decode(bytes);
}

// Turns an implied tag into a generated one. The name must be read while kImplied is still set,
// since afterwards nameBytes answers from the state's name. An element with no end tag in the page
// gets a generated one too.
void HostElement::specifyTag() {
    if (!has(kImplied))
        return;
    std::string name = nameBytes();  // the table's name in the page's case
    set(kImplied, false);
    set(kGenerated);
    ElementState& st = state();
    st.name = name;
    st.parsed = true;
    if (endLen == 0)
        set(kEndGenerated);
    set(kModifiedFlag);
    doc()->record([&]() -> DocumentChange {
        return {DocumentChange::SpecifyTag, describeNode(this), L"", L"", L""};
    });
}

// Direct children only.
bool HostElement::hasNonTextChild() const {
    for (const NodeCore* c = first(); c; c = c->next())
        if (c->type != Node::TEXT_NODE && c->type != Node::CDATA_SECTION_NODE)
            return true;
    return false;
}

// True when a direct child stands where this container does not admit it.
bool HostElement::hasUnexpectedChild() const {
    // Which children each container admits; comments and server-side
    // constructs are welcome anywhere, and so is white space.
    auto allowed = [&](int k) {
        // allowed(-1) asks about non-blank text: only containers of the default case admit it.
        switch (elementKind) {
        case K::SELECT:
            return k == K::OPTION || k == K::OPTGROUP;
        case K::OPTGROUP:
            return k == K::OPTION;
        case K::TABLE:
            return k == K::CAPTION || k == K::COLGROUP || k == K::COL || k == K::THEAD || k == K::TBODY ||
                   k == K::TFOOT || k == K::TR || k == K::FORM || k == K::SCRIPT;
        case K::THEAD:
        case K::TBODY:
        case K::TFOOT:
            return k == K::TR || k == K::FORM || k == K::SCRIPT;
        case K::TR:
            return k == K::TD || k == K::TH || k == K::FORM || k == K::SCRIPT;
        case K::UL:
        case K::OL:
        case K::DIR:
        case K::MENU:
            return k == K::LI || k == K::SCRIPT;
        case K::DL:
            return k == K::DT || k == K::DD || k == K::SCRIPT;
        case K::COLGROUP:
            return k == K::COL;
        case K::JSP_PLUGIN:
            return k == K::JSP_PARAMS || k == K::JSP_FALLBACK;
        case K::JSP_PARAMS:
            return k == K::JSP_PARAM;
        default:
            return true;
        }
    };
    for (const NodeCore* c = first(); c; c = c->next()) {
        if (c->type == Node::COMMENT_NODE || c->type == Node::PROCESSING_INSTRUCTION_NODE)
            continue;
        if (c->type == Node::TEXT_NODE || c->type == Node::CDATA_SECTION_NODE) {
            std::string_view s = c->slice();
            bool blank = true;
            for (char ch : s)
                blank = blank && isSpace(ch);
            // Blank text and text flagged junk never count.
            if (!blank && !allowed(-1) && !c->has(kJunk))
                return true;
            continue;
        }
        auto* el = static_cast<const HostElement*>(c);
        // Non-tag constructs, server-side kinds and custom tags are allowed in any container.
        if (el->syntax != kTagSyntax || (tagProps(el->elementKind) & kServer) || isCustomKind(el->elementKind))
            continue;
        if (!allowed(el->elementKind))
            return true;
    }
    return false;
}

// Direct children only, by element kind.
NodeList HostElement::getChildElementsByID(int kind) const {
    NodeList out;
    for (NodeCore* c = first(); c; c = c->next())
        if (c->type == Node::ELEMENT_NODE && static_cast<HostElement*>(c)->elementKind == kind)
            out.append(c->node());
    return out;
}

// Compares nameBytes up to ASCII case, so an SSI element matches without its '#' and script
// elements, having no name, match only an empty one.
NodeList HostElement::getChildElementsByName(const std::wstring& name) const {
    NodeList out;
    std::string n = doc()->encode(name, Encoding::Unmappable::Question);
    for (NodeCore* c = first(); c; c = c->next())
        if (c->type == Node::ELEMENT_NODE && sameName(static_cast<HostElement*>(c)->nameBytes(), n))
            out.append(c->node());
    return out;
}

// ---- what the element is --------------------------------------------------------------

bool HostElement::isSolidElement() const {
    // Elements whose content the model keeps whole: every non-tag syntax, void, raw-text and
    // RCDATA tags, and the kinds listed.
    if (syntax != kTagSyntax)
        return true;
    unsigned props = tagProps(elementKind);
    if (props & (kVoid | kRawText | kRcData))
        return true;
    switch (elementKind) {
    case K::JSP_USEBEAN:
    case K::JSP_SETPROPERTY:
    case K::JSP_GETPROPERTY:
    case K::JSP_INCLUDE_ACTION:
    case K::JSP_FORWARD:
    case K::JSP_PLUGIN:
    case K::JSP_PARAMS:
    case K::JSP_FALLBACK:
    case K::JSP_PARAM:
    case K::TSX_GETPROPERTY:
    case K::DYN_PROPERTY:
    case K::SELECT:
    case K::OBJECT:
    case K::APPLET:
    case K::IFRAME:
        return true;
    default:
        return false;
    }
}

// The image needs a name or id. The walk climbs element ancestors and the first A found decides.
bool HostElement::isRollOver() const {
    // A rollover image: an IMG whose link swaps its picture when the pointer
    // is over it (the link's onmouseover names the image).
    if (elementKind != K::IMG)
        return false;
    std::wstring name = getAttribute(L"name");
    if (name.empty())
        name = getAttribute(L"id");
    if (name.empty())
        return false;
    for (const NodeCore* p = parent(); p && p->type == Node::ELEMENT_NODE; p = p->parent()) {
        auto* a = static_cast<const HostElement*>(p);
        if (a->elementKind != K::A)
            continue;
        // The link around the image may also hand the image's quoted name to
        // its swap function ("swap('n')").
        std::wstring over = a->getAttribute(L"onmouseover");
        // Matches "('n'", ",'n'" or ", 'n'" with either quote: onmouseover="swap('pic1')" for an
        // image named pic1.
        for (const wchar_t* q : {L"'", L"\""})
            for (const wchar_t* open : {L"(", L",", L", "})
                if (over.find(open + (q + name + q)) != std::wstring::npos)
                    return true;
        return handlerSwapsImage(over, name);
    }
    return false;
}

namespace {

// Characters of a script identifier, including '$'.
bool isScriptIdentChar(wchar_t c) { return std::iswalnum(c) || c == L'_' || c == L'$'; }

std::size_t skipBlanks(std::wstring_view s, std::size_t at) {
    while (at < s.size() && std::iswspace(s[at]))
        ++at;
    return at;
}

// Only s is folded to lower case, so tail must be given in lower case.
bool endsWithNoCase(std::wstring_view s, std::wstring_view tail) {
    if (s.size() < tail.size())
        return false;
    for (std::size_t i = 0; i < tail.size(); ++i)
        if (std::towlower(s[s.size() - tail.size() + i]) != tail[i])
            return false;
    return true;
}

bool isPictureFile(std::wstring_view s) {
    for (std::wstring_view ext : {L".gif", L".jpg", L".jpeg", L".png", L".bmp", L".webp", L".svg"})
        if (endsWithNoCase(s, ext))
            return true;
    return false;
}

/// Whether the call whose argument list holds `at` also passes a quoted
/// picture file name.
bool callPassesPicture(std::wstring_view s, std::size_t at) {
    int depth = 0;
    std::size_t open = std::wstring_view::npos;
    for (std::size_t i = at; i-- > 0;) {
        if (s[i] == L')')
            ++depth;
        else if (s[i] == L'(' && depth-- == 0) {
            open = i;
            break;
        }
    }
    if (open == std::wstring_view::npos)
        return false;
    // A call: a name right before the parenthesis.
    std::size_t callee = open;
    while (callee > 0 && std::iswspace(s[callee - 1]))
        --callee;
    if (callee == 0 || !isScriptIdentChar(s[callee - 1]))
        return false;
    depth = 0;
    for (std::size_t i = open + 1; i < s.size(); ++i) {
        wchar_t c = s[i];
        if (c == L'(')
            ++depth;
        else if (c == L')' && depth-- == 0)
            return false;
        else if (c == L'\'' || c == L'"') {
            std::size_t close = s.find(c, i + 1);
            if (close == std::wstring_view::npos)
                return false;
            if (isPictureFile(s.substr(i + 1, close - i - 1)))
                return true;
            i = close;
        }
    }
    return false;
}

}  // namespace

// Tries each occurrence of name. An unquoted one must be a whole word; a quoted one needs the same
// quote on both sides. After an optional ']' or ')' a ".src" that ends the word means the image's
// picture is set: "document.images['pic'].src='on.gif'" is true.
bool handlerSwapsImage(std::wstring_view s, std::wstring_view name) {
    if (name.empty())
        return false;
    for (std::size_t at = s.find(name); at != std::wstring_view::npos; at = s.find(name, at + 1)) {
        std::size_t end = at + name.size();
        wchar_t before = at > 0 ? s[at - 1] : L' ';
        wchar_t after = end < s.size() ? s[end] : L' ';
        bool quoted = (before == L'\'' || before == L'"') && after == before;
        if (!quoted && (isScriptIdentChar(before) || isScriptIdentChar(after)))
            continue;  // part of a longer word
        std::size_t next = quoted ? end + 1 : end;
        // Past a closing "]" or ")": images['n'].src, getElementById('n').src.
        std::size_t probe = skipBlanks(s, next);
        if (probe < s.size() && (s[probe] == L']' || s[probe] == L')'))
            probe = skipBlanks(s, probe + 1);
        if (s.substr(probe, 4) == L".src" && (probe + 4 >= s.size() || !isScriptIdentChar(s[probe + 4])))
            return true;
        if (quoted && callPassesPicture(s, at))
            return true;
    }
    return false;
}

// The rollover image's name, or id when it has no name, must start with prefix.
bool HostElement::isRollOverPrefix(const std::wstring& prefix) const {
    if (!isRollOver() || prefix.empty())
        return false;
    std::wstring name = getAttribute(L"name");
    if (name.empty())
        name = getAttribute(L"id");
    return name.compare(0, prefix.size(), prefix) == 0;
}

// A valueless marker attribute counts as well as one with a value.
bool HostElement::isDTC() const {
    // A design-time control: an OBJECT marked as such by the authoring tool.
    if (elementKind != K::OBJECT)
        return false;
    std::wstring t = getAttribute(L"zel:dtc");
    return !t.empty() || getAttributeNode(L"zel:dtc") != nullptr;
}

// classid must start with "clsid:": the letters compared up to ASCII case by setting bit 0x20, the
// colon exactly.
bool HostElement::isActiveX() const {
    if (elementKind != K::OBJECT)
        return false;
    std::wstring id = getAttribute(L"classid");
    return id.size() >= 6 && (id[0] | 0x20) == L'c' && (id[1] | 0x20) == L'l' && (id[2] | 0x20) == L's' &&
           (id[3] | 0x20) == L'i' && (id[4] | 0x20) == L'd' && id[5] == L':';
}

// Every non-tag syntax counts as empty.
const ElementType* HostElement::getElementType() const {
    static const StaticType empty(ElementType::CONTAINER_EMPTY), elements(ElementType::CONTAINER_ELEMENTS),
        raw(ElementType::CONTAINER_RAW_TEXT), text(ElementType::CONTAINER_TEXT), body(ElementType::CONTAINER_BODY);
    if (syntax != kTagSyntax)
        return &empty;
    unsigned props = tagProps(elementKind);
    if (props & kVoid)
        return &empty;
    if (props & kRawText)
        return &raw;
    if ((props & kRcData) || elementKind == K::OPTION)
        return &text;
    // A custom tag is empty only when it has no children and was written self-closed, or was
    // generated; otherwise its content is body.
    if (isCustomKind(elementKind)) {
        // A tag written empty ("<c:out/>") has no body content.
        bool empty_ = has(kSelfClosed) || (has(kGenerated) && !first());
        return empty_ && !first() ? &empty : &body;
    }
    return &elements;
}

// ---- JSP code ---------------------------------------------------------------------------

std::string_view HostElement::scriptBytes() const {
    // An edited script comes from the state; otherwise the slice minus the marker and the closing
    // two bytes, so "<%= x %>" with a 3-byte marker gives " x ". A slice shorter than marker plus
    // "%>" gives nothing.
    if (const ElementState* st = findState(); st && st->scriptEdited)
        return st->script;
    std::string_view s = slice();
    std::size_t m = scriptMarker(syntax).size();
    if (s.size() < m + 2)
        return {};
    return s.substr(m, s.size() - m - 2);
}

// A jsp:scriptlet element in tag syntax gives its text content instead of script bytes.
std::wstring HostElement::getJSPScriptData() const {
    if (isScript(syntax))
        return doc()->decode(scriptBytes());
    if (elementKind == K::JSP_SCRIPTLET)
        return getText();
    return {};
}

// Only script elements hold code. Each "%>" becomes the 3-byte "%\>", and the search resumes past
// it; code equal to the current bytes is a no-op.
void HostElement::setJSPScriptData(const std::wstring& text) {
    if (!isScript(syntax))
        return;
    std::string code = doc()->encode(text, Encoding::Unmappable::JavaEscape);
    // "%>" would end the scriptlet: JSP reads "%\>" as those two characters.
    for (std::size_t i = 0; (i = code.find("%>", i)) != std::string::npos; i += 3)
        code.replace(i, 2, "%\\>");
    if (code == scriptBytes())
        return;
    // Recorded before the state changes, since getJSPScriptData reads the old code.
    doc()->record([&]() -> DocumentChange {
        return {DocumentChange::SetData, describeNode(this), L"script", getJSPScriptData(), text};
    });
    ElementState& st = state();
    st.script = std::move(code);
    st.scriptEdited = true;
    set(kStartEdited);
    set(kModifiedFlag);
}

// ---- writing ------------------------------------------------------------------------------

bool HostElement::writesAsEmpty() const {
    // Non-tag syntax always writes as empty. A parsed tag does only when written self-closed and
    // still childless. A generated tag with children never does; a void one does outside HTML
    // ("<br />" in XHTML, "<br>" in HTML); JSP, custom and generic-action tags, and every tag in
    // XML pages, do.
    if (syntax != kTagSyntax)
        return true;
    if (!has(kGenerated))
        return has(kSelfClosed) && !first();
    if (first())
        return false;
    unsigned props = tagProps(elementKind);
    if (props & kVoid)
        return doc()->mode() != PageMode::Html;
    return (props & kJsp) || isCustomKind(elementKind) || elementKind == K::JSP_OTHER_ACTION || doc()->mode() == PageMode::Xml;
}

// An untouched start tag is copied from the page. Otherwise it is rebuilt: script elements from
// marker, code and "%>"; generated ones from their name and a closer of their syntax; parsed ones
// from the source head, the current pieces and the source tail.
void HostElement::writeStart(std::string& out) const {
    if (has(kImplied))
        return;
    // A tag written "<x/>" that got children must be reopened, or its children would stand outside
    // it.
    bool openedSelfClosed = has(kSelfClosed) && first();  // "<x/>" that got children
    if (!has(kGenerated) && !has(kStartEdited) && !openedSelfClosed) {
        out += slice();
        return;
    }
    if (isScript(syntax)) {
        out += scriptMarker(syntax);
        out += scriptBytes();
        out += "%>";
        return;
    }
    std::string_view s = slice();
    const ElementState& st = state();
    if (has(kGenerated)) {
        switch (syntax) {
        case kDirectiveSyntax:
            out += st.name.empty() ? "<%@" : "<%@ " + st.name;
            break;
        case kSsiSyntax:
            out += "<!--#" + st.name;
            break;
        default:
            out += "<" + st.name;
        }
    } else {
        parsePieces();
        out += s.substr(0, st.headLen);
    }
    for (const auto& a : pieces())
        out += a->bytes();
    if (has(kGenerated)) {
        switch (syntax) {
        case kDirectiveSyntax:
            out += " %>";
            break;
        case kSsiSyntax:
            out += " -->";
            break;
        default:
            out += writesAsEmpty() ? " />" : ">";
        }
        return;
    }
    std::string_view tail = s.substr(st.tailAt);
    // Only the final "/>" is replaced, so white space before it stays: "<br />" becomes "<br >".
    if (openedSelfClosed && tail.size() >= 2 && tail.substr(tail.size() - 2) == "/>") {
        out += tail.substr(0, tail.size() - 2);
        out += ">";
        return;
    }
    out += tail;
}

// An end tag in the page is copied as is; non-tag syntaxes have none to write.
void HostElement::writeEnd(std::string& out) const {
    if (endLen) {
        out += doc()->store(has(kFromExtra)).substr(endOff, endLen);
        return;
    }
    if (syntax != kTagSyntax)
        return;
    // Written when flagged, when a self-closed tag got children, or for a generated non-void tag
    // not written as empty; in the name's page spelling.
    bool generated = has(kEndGenerated) || (has(kSelfClosed) && first()) ||
                     (has(kGenerated) && !(tagProps(elementKind) & kVoid) && !writesAsEmpty());
    if (generated)
        out += "</" + nameBytes() + ">";
}

// When fresh replaces old, fresh keeps old's choice to leave its end tag out. Both must be this
// model's tag-syntax elements of one kind; old left the end out when it had none in the page and
// none generated, was not generated, self-closed or implied.
void keepEndTagChoice(Element* fresh, const Element* old) {
    auto* to = dynamic_cast<HostElement*>(fresh);
    auto* from = dynamic_cast<const HostElement*>(old);
    if (!to || !from || to->kind() != from->kind() || to->syntax != kTagSyntax || from->syntax != kTagSyntax)
        return;
    bool leftOut = from->endLen == 0 && !from->has(kEndGenerated) && !from->has(kGenerated) &&
                   !from->has(kSelfClosed) && !from->has(kImplied);
    if (leftOut && to->endLen == 0 && !to->has(kGenerated))
        to->set(kEndGenerated, false);
}

}  // namespace host
