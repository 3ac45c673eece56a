/*
 * Builds the document tree from its stored bytes in one pass, tolerating broken markup in HTML,
 * XHTML, XML and JSP pages. run scans for '<' and tryMarkup hands each construct to its handler. A
 * handler flushes the text before it, slices a node over its bytes, calls prepare to imply HTML,
 * HEAD or BODY, inserts the node under the top of the open-element stack, and moves p_ past it.
 * Per-kind open counts and a depth bound keep the searches for implied and explicit end tags
 * cheap. Elements with raw text switch the scan to handleRaw. Server constructs that come before
 * any html start the prologue: nodes listed in the document so saving writes them first, with
 * later real HTML and HEAD start tags adopted by the implied elements.
 */
#include "host/dom/PageParser.h"

#include <cstring>
#include <string>
#include <vector>

#include "host/dom/ElementTable.h"
#include "host/dom/HostDocument.h"
#include "host/dom/MarkupScanner.h"
#include "platform/dom/ElementKind.h"

namespace host {
namespace {

namespace K = ElementKind;

// ASCII-only helpers: none of these treat non-ASCII bytes as letters or fold their case.
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool startsNoCase(const char* p, const char* end, std::string_view what) {
    if (static_cast<std::size_t>(end - p) < what.size())
        return false;
    return equalsNoCase(std::string_view(p, what.size()), what);
}

bool startsWith(const char* p, const char* end, std::string_view what) {
    return static_cast<std::size_t>(end - p) >= what.size() && std::memcmp(p, what.data(), what.size()) == 0;
}

bool allSpace(const char* b, const char* e) {
    for (; b < e; ++b)
        if (!isSpace(*b))
            return false;
    return true;
}

// findOpen uses this to let a table part's end tag reach through cells up to the table.
bool isTableStructure(int kind) {
    switch (kind) {
    case K::TABLE: case K::TBODY: case K::THEAD: case K::TFOOT: case K::TR: case K::TD: case K::TH:
    case K::CAPTION: case K::COLGROUP:
        return true;
    default:
        return false;
    }
}

/// Whether an element is a JSP/server construct or a tag-library tag: HTML's
/// implied end tags never reach through it.
bool isServerElement(const HostElement* e) {
    // Every construct not written as a tag counts as server-side: directives, scriptlets and SSI.
    if (e->syntax != kTagSyntax)
        return true;
    int k = e->kind();
    return (tagProps(k) & kServer) != 0 || k == K::CUSTOM_TAG || k == K::CUSTOM_TAG_2 || k == K::CUSTOM_TAG_3;
}

/// What a token is for placing it: HTML, HEAD and BODY are implied by it.
enum class Cat { Trivia, Doctype, Server, Head, Content };
// Raw content becomes CDATA nodes marked kRawContent, RcData becomes text nodes, and Plain takes
// the rest of the input as text.
enum class RawKind { None, Raw, RcData, Plain };

/// How far down the open elements implied and explicit end tags look. Real
/// pages close what is near; the bound keeps absurd nesting linear (an end
/// tag beyond it is kept as text).
constexpr std::size_t kSearchDepth = 512;

// Parses bytes [begin, end) of one of the document's stores into the tree under a root. The root
// stays at stack_[0] for the whole parse, and all node offsets are relative to base_.
class Parser {
public:
    // Implied HTML, HEAD and BODY are never made in XML mode. inPage_ is set when the root is the
    // document or lies below it, which decides how appended nodes are counted.
    Parser(HostDocument& doc, bool extra, uint32_t begin, uint32_t end, NodeCore* root, bool implied)
        : doc_(doc),
          extra_(extra),
          base_(doc.store(extra).data()),
          p_(base_ + begin),
          end_(base_ + end),
          xml_(doc.mode() == PageMode::Xml),
          implied_(implied && doc.mode() != PageMode::Xml),
          scan_(base_ + begin, base_ + end, &doc, doc.mode() != PageMode::Xml) {
        stack_.push_back(root);
        docRoot_ = root->type == Node::DOCUMENT_NODE;
        for (const NodeCore* n = root; n && !inPage_; n = n->parent())
            inPage_ = n == &doc;
    }

    // Returns the first node inserted directly under the root, or null when nothing was.
    NodeCore* run();
    /// Tells the document where broken markup was left open.
    void noteDangling() {
        // Dangling quotes and JSP openers the scanner saw are stored as offsets into the store;
        // openMarkup_ records that some handler refused a construct with no end.
        for (char q : {'"', '\''})
            if (const char* at = scan_.danglingQuote(q))
                doc_.setDangling(q, static_cast<uint32_t>(at - base_));
        if (const char* at = scan_.danglingJsp())
            doc_.setDangling('%', static_cast<uint32_t>(at - base_));
        if (openMarkup_)
            doc_.noteOpenMarkup();
    }

private:
    // Tokens.
    bool tryMarkup(const char* lt);
    bool startTag(const char* lt);
    bool endTag(const char* lt);
    bool jspConstruct(const char* lt);
    bool ssi(const char* lt);
    bool comment(const char* lt);
    bool doctype(const char* lt);
    bool cdata(const char* lt);
    bool pi(const char* lt);
    bool bogusComment(const char* lt);
    void handleRaw();
    void flushText(const char* upto);
    void rawText(const char* b, const char* e);

    // Tree building.
    NodeCore* current() const { return stack_.back(); }
    template <class T>
    T* slice(T* n, const char* b, const char* e) {
        n->off = static_cast<uint32_t>(b - base_);
        n->len = static_cast<uint32_t>(e - b);
        if (extra_)
            n->set(kFromExtra);
        return n;
    }
    void insert(NodeCore* n);
    void prepare(Cat cat);
    void startPrologue();
    HostElement* openImplied(int kind);
    void closeHead();
    void push(HostElement* el, unsigned props);
    void popTo(std::size_t size);
    void closeImpliedBy(int kind, unsigned props);
    bool closeThrough(std::initializer_list<int> targets, std::initializer_list<int> stops);
    void startStructural(HostElement* el, const char* b, const char* e);
    void adopt(HostElement* el, const char* b, const char* e);
    void wrapContainers(HostElement* target);
    int findOpen(std::string_view name, bool serverTag) const;
    std::string_view openName(const HostElement* e) const;
    void junk(const char* b, const char* e);
    // Kinds outside [0, UNKNOWN] are not counted. A delta of -1 converts to the largest uint32_t,
    // and adding it decrements by wraparound.
    void countOpen(NodeCore* n, int delta) {
        if (n->type != Node::ELEMENT_NODE)
            return;
        int k = static_cast<HostElement*>(n)->kind();
        if (k >= 0 && k <= K::UNKNOWN)
            openCount_[static_cast<std::size_t>(k)] += static_cast<uint32_t>(delta);
    }
    void classify(std::string_view name, int* kind, unsigned* props) const;
    void noteCase(std::string_view name);

    HostDocument& doc_;
    bool extra_;
    const char* base_;
    const char* p_;
    const char* end_;
    bool xml_;
    bool implied_;
    MarkupScanner scan_;
    // Open elements, innermost last. Index 0 is the parse root and is never popped.
    std::vector<NodeCore*> stack_;
    bool docRoot_ = false;
    bool inPage_ = false;  ///< the root is under the document: the census counts what is linked
    // The first node placed directly under the root; parseFragment returns it.
    NodeCore* first_ = nullptr;

    // The page's structural elements, explicit or implied; prepare and startStructural make at
    // most one of each.
    HostElement* html_ = nullptr;
    HostElement* head_ = nullptr;
    HostElement* body_ = nullptr;
    HostElement* frameset_ = nullptr;
    bool headOpen_ = false;
    // While set, nodes inserted into HEAD or directly under the root are listed in the prologue.
    // Closing HEAD or adopting a real <head> clears it.
    bool prologue_ = false;
    // Set by the first tag name written in a single case; later names are not examined.
    bool caseDecided_ = false;
    bool openMarkup_ = false;
    // The latest void element, cleared by every insert, so only an end tag that comes straight
    // after it can claim it.
    HostElement* lastVoid_ = nullptr;

    // How many elements of each kind are open: searches for an element to
    // close are skipped when none is.
    std::vector<uint32_t> openCount_ = std::vector<uint32_t>(K::UNKNOWN + 1, 0);

    // When the element at rawIndex_ is popped, raw mode ends (see popTo).
    std::size_t rawIndex_ = 0;  // stack index of the raw-text element; 0 when none
    RawKind rawKind_ = RawKind::None;
    std::string rawName_;
};

NodeCore* Parser::run() {
    // Parsing again into a document that already has structure picks up its HTML, HEAD and BODY
    // instead of implying new ones.
    if (implied_ && docRoot_) {
        // A document parsed again into: continue its structure.
        HostDocument& d = doc_;
        html_ = static_cast<HostElement*>(d.getHTMLElement());
        head_ = static_cast<HostElement*>(d.getHEADElement());
        body_ = static_cast<HostElement*>(d.getBODYElement());
    }
    while (p_ < end_) {
        if (rawKind_ != RawKind::None) {
            handleRaw();
            continue;
        }
        const char* q = p_;
        for (;;) {
            // A '<' that no handler accepts stays as text. The search resumes after it while p_
            // stays put, so the whole run of text is flushed as one node later.
            const char* lt = static_cast<const char*>(std::memchr(q, '<', static_cast<std::size_t>(end_ - q)));
            if (!lt) {
                flushText(end_);
                p_ = end_;
                break;
            }
            if (tryMarkup(lt))
                break;
            q = lt + 1;
        }
    }
    return first_;
}

// ---- tokens ---------------------------------------------------------------

bool Parser::tryMarkup(const char* lt) {
    // A '<' as the last byte is text.
    const char* n = lt + 1;
    if (n >= end_)
        return false;
    char c = *n;
    // A handler says no only when its construct never ends: noted, since
    // text written later could give it an end.
    auto attempt = [&](bool ok) {
        openMarkup_ = openMarkup_ || !ok;
        return ok;
    };
    if (c == '%' && !xml_)
        return attempt(jspConstruct(lt));
    if (c == '!') {
        // An SSI needs "<!--#" followed by a letter. If ssi refuses, the construct is read as an
        // ordinary comment.
        if (!xml_ && startsWith(lt, end_, "<!--#") && lt + 5 < end_ && isAlpha(lt[5]) && ssi(lt))
            return true;
        if (startsWith(lt, end_, "<!--"))
            return comment(lt);
        if (startsNoCase(lt, end_, "<!DOCTYPE"))
            return attempt(doctype(lt));
        if (startsWith(lt, end_, "<![CDATA["))
            return cdata(lt);
        return attempt(bogusComment(lt));
    }
    if (c == '?')
        return attempt(pi(lt));
    // "</" must be followed by a letter, else the '<' is text.
    if (c == '/')
        return n + 1 < end_ && isAlpha(n[1]) && attempt(endTag(lt));
    if (isAlpha(c))
        return attempt(startTag(lt));
    return false;
}

// Text goes to rawText inside raw elements. Otherwise whitespace-only text is Trivia, so it
// implies no BODY, and any other text is Content.
void Parser::flushText(const char* upto) {
    if (upto <= p_)
        return;
    const char* b = p_;
    p_ = upto;
    if (rawKind_ != RawKind::None) {
        rawText(b, upto);
        return;
    }
    prepare(allSpace(b, upto) ? Cat::Trivia : Cat::Content);
    insert(slice(doc_.newText(), b, upto));
}

void Parser::rawText(const char* b, const char* e) {
    if (b >= e)
        return;
    NodeCore* n;
    if (rawKind_ == RawKind::Raw)
        n = slice(doc_.newCData(kRawContent), b, e);
    else
        n = slice(doc_.newText(), b, e);
    insert(n);
}

// PLAINTEXT never ends, so it takes everything left. Otherwise the scan looks only for the raw
// element's own end tag and for server constructs.
void Parser::handleRaw() {
    if (rawKind_ == RawKind::Plain) {
        flushText(end_);
        return;
    }
    const char* q = p_;
    for (;;) {
        const char* lt = static_cast<const char*>(std::memchr(q, '<', static_cast<std::size_t>(end_ - q)));
        if (!lt) {
            flushText(end_);
            return;
        }
        // The name must be followed by whitespace, '/', '>' or the end of input, so "</scripts"
        // does not close SCRIPT. endTag may still refuse the tag.
        const char* after = lt + 2 + rawName_.size();
        if (lt + 1 < end_ && lt[1] == '/' && startsNoCase(lt + 2, end_, rawName_) &&
            (after >= end_ || isSpace(*after) || *after == '/' || *after == '>') && endTag(lt))
            return;
        if (!xml_) {
            // Server-side constructs are live inside SCRIPT, STYLE, TITLE and
            // TEXTAREA too: the server sees them before any browser does.
            if (lt + 1 < end_ && lt[1] == '%' && jspConstruct(lt))
                return;
            if (startsWith(lt, end_, "<!--#") && lt + 5 < end_ && isAlpha(lt[5]) && ssi(lt))
                return;
            // Tag-library tags (prefixed names) are parsed as tags even inside raw text.
            if (scan_.atPrefixedTag(lt) && (lt[1] == '/' ? endTag(lt) : startTag(lt)))
                return;
        }
        q = lt + 1;
    }
}

// flushText runs before prepare, so the text before the comment becomes its own node under the
// current element. An unterminated comment runs to the end of input.
bool Parser::comment(const char* lt) {
    const char* close = scan_.find(lt + 4, "-->");
    const char* e = close ? close + 3 : end_;
    flushText(lt);
    HostComment* c = slice(doc_.newComment(kHtmlComment), lt, e);
    if (!close)
        c->set(kUnterminated);
    prepare(Cat::Trivia);
    insert(c);
    p_ = e;
    return true;
}

// Anything else after "<!" runs to its first '>'. Without one the '<' is left as text and the
// construct noted as open.
bool Parser::bogusComment(const char* lt) {
    const char* close = static_cast<const char*>(std::memchr(lt, '>', static_cast<std::size_t>(end_ - lt)));
    if (!close)
        return false;
    flushText(lt);
    prepare(Cat::Trivia);
    insert(slice(doc_.newComment(kBogusComment), lt, close + 1));
    p_ = close + 1;
    return true;
}

bool Parser::doctype(const char* lt) {
    // HTML ends the declaration at the first ">", as browsers do. XML skips
    // quoted strings and an internal subset, within a bound so that broken
    // declarations stay cheap.
    const char* q = lt + 9;
    if (!xml_) {
        q = static_cast<const char*>(std::memchr(q, '>', static_cast<std::size_t>(end_ - q)));
        if (!q)
            return false;
    } else {
        // XML looks at most 64 KB past "<!DOCTYPE"; without a closing '>' at depth 0 within that,
        // the declaration is refused.
        const char* limit = end_ - q > (1 << 16) ? q + (1 << 16) : end_;
        char quote = 0;
        int depth = 0;
        for (; q < limit; ++q) {
            char c = *q;
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                ++depth;
            } else if (c == ']') {
                // A stray ']' never drives the bracket depth below zero.
                depth = depth > 0 ? depth - 1 : 0;
            } else if (c == '>' && depth == 0) {
                break;
            }
        }
        if (q >= limit)
            return false;
    }
    flushText(lt);
    HostDoctype* d = slice(doc_.newDoctype(), lt, q + 1);
    p_ = q + 1;
    // Example: "<%@ page %><!DOCTYPE html><html>". The directive implied HTML and HEAD, so the
    // doctype is moved to the document before the outermost ancestor of html_ and listed in the
    // prologue. lastVoid_ is cleared by hand because insert is not called.
    if (prologue_ && docRoot_ && current() == head_) {
        // Between leading JSP directives and <html>: a child of the document
        // before HTML, written in its place in the prologue.
        NodeCore* top = html_;
        while (top->parent() != stack_[0])
            top = top->parent();
        doc_.moveParsed(d, stack_[0], top, inPage_);
        d->set(kPrologue);
        doc_.prologue().push_back({d, false});
        lastVoid_ = nullptr;
        return true;
    }
    prepare(Cat::Doctype);
    insert(d);
    return true;
}

// CDATA sections are read in every mode and run to the end of input when unterminated.
bool Parser::cdata(const char* lt) {
    const char* close = scan_.find(lt + 9, "]]>");
    const char* e = close ? close + 3 : end_;
    flushText(lt);
    HostCData* c = slice(doc_.newCData(kCDataSection), lt, e);
    if (!close)
        c->set(kUnterminated);
    prepare(Cat::Content);
    insert(c);
    p_ = e;
    return true;
}

bool Parser::pi(const char* lt) {
    // XML reads to "?>"; HTML to the first ">" (which "<?xml ...?>" ends with too).
    const char* e;
    LeafSyntax syntax = kXmlPI;
    if (xml_) {
        const char* close = scan_.find(lt + 2, "?>");
        if (!close)
            return false;
        e = close + 2;
    } else {
        const char* gt = static_cast<const char*>(std::memchr(lt + 2, '>', static_cast<std::size_t>(end_ - lt - 2)));
        if (!gt)
            return false;
        e = gt + 1;
        // "<?xml version='1.0'?>" ends in "?>" and gives kXmlPI. "<?php x>" gives kHtmlPI. The
        // bound check keeps "<?>" from using the opener's own '?'.
        syntax = gt[-1] == '?' && gt - 1 >= lt + 2 ? kXmlPI : kHtmlPI;
    }
    flushText(lt);
    prepare(Cat::Trivia);
    insert(slice(doc_.newPI(syntax), lt, e));
    p_ = e;
    return true;
}

bool Parser::jspConstruct(const char* lt) {
    // A JSP comment runs to "--%>", or to the end of input when unterminated, and is never
    // refused.
    if (startsWith(lt, end_, "<%--")) {
        const char* close = scan_.find(lt + 4, "--%>");
        const char* e = close ? close + 4 : end_;
        flushText(lt);
        HostComment* c = slice(doc_.newComment(kJspComment), lt, e);
        if (!close)
            c->set(kUnterminated);
        prepare(Cat::Server);
        insert(c);
        p_ = e;
        return true;
    }
    if (lt + 2 < end_ && lt[2] == '@') {
        const char* q = lt + 3;
        while (q < end_ && isSpace(*q))
            ++q;
        const char* nb = q;
        while (q < end_ && isAlpha(*q))
            ++q;
        std::string_view name(nb, static_cast<std::size_t>(q - nb));
        const char* a = q;
        while (a < end_ && isSpace(*a))
            ++a;
        // The early form has no directive name: <%@ import="java.util.*" %>.
        bool named = !name.empty() && !(a < end_ && *a == '=');
        TagEnd t = scan_.scanTag(named ? q : lt + 3, kDirectiveSyntax, true, nullptr);
        if (!t.end)
            return false;
        int kind = !named ? K::JSP_OTHER_DIRECTIVE
                   : name == "page" ? K::JSP_PAGE_DIRECTIVE
                   : name == "include" ? K::JSP_INCLUDE_DIRECTIVE
                   : name == "taglib" ? K::JSP_TAGLIB_DIRECTIVE
                   : K::JSP_OTHER_DIRECTIVE;
        flushText(lt);
        HostElement* el = slice(doc_.newElement(kind, kDirectiveSyntax), lt, t.end);
        prepare(Cat::Server);
        insert(el);
        p_ = t.end;
        // A taglib directive's prefix is registered so later tags with that prefix classify as
        // tag-library tags: CUSTOM_TAG_2 when a tagdir attribute is present, else CUSTOM_TAG.
        if (kind == K::JSP_TAGLIB_DIRECTIVE) {
            std::wstring prefix = el->getAttribute(L"prefix");
            if (!prefix.empty())
                doc_.declarePrefix(doc_.encode(prefix), el->getAttributeNode(L"tagdir") ? K::CUSTOM_TAG_2 : K::CUSTOM_TAG);
        }
        return true;
    }
    // "<%=" is an expression, "<%!" a declaration, anything else a scriptlet. Without "%>" the
    // construct is refused.
    const char* body = lt + 2;
    ElementSyntax syntax = kScriptletSyntax;
    if (body < end_ && *body == '=')
        syntax = kExpressionSyntax, ++body;
    else if (body < end_ && *body == '!')
        syntax = kDeclarationSyntax, ++body;
    const char* close = scan_.find(body, "%>");
    if (!close)
        return false;
    flushText(lt);
    HostElement* el = slice(doc_.newElement(K::JSP_SCRIPTLET, syntax), lt, close + 2);
    prepare(Cat::Server);
    insert(el);
    p_ = close + 2;
    return true;
}

// The letters after "<!--#" are lower-cased and looked up with their '#'. "<!--#INCLUDE ... -->"
// looks up "#include", and an unknown name gives SSI_OTHER.
bool Parser::ssi(const char* lt) {
    const char* nb = lt + 5;
    const char* q = nb;
    while (q < end_ && isAlpha(*q))
        ++q;
    TagEnd t = scan_.scanTag(q, kSsiSyntax, false, nullptr);
    if (!t.end)
        return false;
    std::string name = "#" + std::string(nb, q);
    for (char& c : name)
        c = lower(c);
    const TagInfo* info = findTag(name);
    flushText(lt);
    HostElement* el = slice(doc_.newElement(info ? info->kind : K::SSI_OTHER, kSsiSyntax), lt, t.end);
    prepare(Cat::Server);
    insert(el);
    p_ = t.end;
    return true;
}

// In XML mode every name is UNKNOWN with no properties. Otherwise a table name wins. Then a "jsp:"
// prefix gives a JSP action, and a prefix declared by a taglib gives its registered kind.
// prefixKind returning 0 means undeclared.
void Parser::classify(std::string_view name, int* kind, unsigned* props) const {
    *kind = K::UNKNOWN;
    *props = 0;
    if (xml_)
        return;
    if (const TagInfo* t = findTag(name)) {
        *kind = t->kind;
        *props = t->props;
        return;
    }
    std::size_t colon = name.find(':');
    if (colon == std::string_view::npos)
        return;
    std::string_view prefix = name.substr(0, colon);
    if (prefix == "jsp") {
        *kind = K::JSP_OTHER_ACTION;
        *props = kJsp | kServer;
    } else if (int k = doc_.prefixKind(prefix)) {
        *kind = k;
        *props = kJsp | kServer;
    }
}

// "TABLE" marks the style upper-case and "table" lower-case. "Table", or a name with no letters,
// gives no clue and leaves the question open.
void Parser::noteCase(std::string_view name) {
    bool upper = false, lowerSeen = false;
    for (char c : name) {
        upper = upper || (c >= 'A' && c <= 'Z');
        lowerSeen = lowerSeen || (c >= 'a' && c <= 'z');
    }
    if (upper == lowerSeen)
        return;  // mixed, or no letters: no clue
    doc_.setUpperCaseStyle(upper);
    caseDecided_ = true;
}

bool Parser::startTag(const char* lt) {
    const char* nb = lt + 1;
    const char* ne = scan_.nameEnd(nb);
    std::string_view name(nb, static_cast<std::size_t>(ne - nb));
    int kind;
    unsigned props;
    classify(name, &kind, &props);
    bool custom = kind == K::CUSTOM_TAG || kind == K::CUSTOM_TAG_2 || kind == K::CUSTOM_TAG_3;
    TagEnd t = scan_.scanTag(ne, kTagSyntax, (props & kJsp) != 0 || custom, nullptr);
    if (!t.end)
        return false;
    flushText(lt);
    // p_ moves past the tag before any structural handling, so a tag that becomes junk is still
    // consumed.
    p_ = t.end;
    HostElement* el = slice(doc_.newElement(kind, kTagSyntax), lt, t.end);
    if (t.selfClosed)
        el->set(kSelfClosed);
    if (!caseDecided_ && kind < K::RB && !xml_)
        noteCase(name);
    // HTML, HEAD, BODY and FRAMESET start tags go to startStructural, which may adopt them or turn
    // them into junk instead of inserting them.
    if (implied_ && (kind == K::HTML || kind == K::HEAD || kind == K::BODY || kind == K::FRAMESET)) {
        startStructural(el, lt, t.end);
        return true;
    }
    if (!xml_) {
        prepare((props & kServer) || custom ? Cat::Server : (props & kHeadContent) ? Cat::Head : Cat::Content);
        // Implied end tags close before the insert, so "<li>a<li>b" makes the second LI a sibling
        // of the first, not its child.
        closeImpliedBy(kind, props);
    }
    insert(el);
    // A taglib directive written as a tag registers its prefix as CUSTOM_TAG_3.
    if (kind == K::JSP_TAGLIB_DIRECTIVE) {
        std::wstring prefix = el->getAttribute(L"prefix");
        if (!prefix.empty())
            doc_.declarePrefix(doc_.encode(prefix), K::CUSTOM_TAG_3);
    }
    if (t.selfClosed)
        return true;
    // Void elements are never pushed; remembering the element lets an end tag written right after
    // it claim it.
    if (props & kVoid) {
        lastVoid_ = el;
        return true;
    }
    push(el, props);
    return true;
}

bool Parser::endTag(const char* lt) {
    const char* nb = lt + 2;
    const char* ne = scan_.nameEnd(nb);
    TagEnd t = scan_.scanTag(ne, kTagSyntax, false, nullptr);
    if (!t.end)
        return false;
    std::string_view name(nb, static_cast<std::size_t>(ne - nb));
    flushText(lt);
    p_ = t.end;
    // Only when the void element is the current element's last child and the names match,
    // case-insensitively. Its end tag's place is stored on it, not on an open element.
    if (lastVoid_ && lastVoid_->parent() == current() && lastVoid_ == current()->lastChild() &&
        equalsNoCase(openName(lastVoid_), name)) {
        // <embed ...></embed>: the end tag belongs to the void element.
        lastVoid_->endOff = static_cast<uint32_t>(lt - base_);
        lastVoid_->endLen = static_cast<uint32_t>(t.end - lt);
        lastVoid_ = nullptr;
        return true;
    }
    int kind;
    unsigned props;
    classify(name, &kind, &props);
    bool serverTag = (props & kServer) || kind == K::CUSTOM_TAG || kind == K::CUSTOM_TAG_2 || kind == K::CUSTOM_TAG_3;
    // An end tag that matches no reachable open element is kept as junk text, not dropped.
    int at = findOpen(name, serverTag);
    if (at < 0) {
        junk(lt, t.end);
        return true;
    }
    auto* el = static_cast<HostElement*>(stack_[static_cast<std::size_t>(at)]);
    el->endOff = static_cast<uint32_t>(lt - base_);
    el->endLen = static_cast<uint32_t>(t.end - lt);
    // Closing an element also closes everything opened inside it.
    popTo(static_cast<std::size_t>(at));
    lastVoid_ = nullptr;
    return true;
}

void Parser::junk(const char* b, const char* e) {
    HostText* t = slice(doc_.newText(), b, e);
    t->set(kJunk);
    // Inside raw text the junk node does not imply structure.
    if (rawKind_ == RawKind::None)
        prepare(Cat::Trivia);
    insert(t);
}

std::string_view Parser::openName(const HostElement* e) const {
    // Implied and generated elements have no name in the source, so their table name is used.
    // Non-tag constructs get an empty name and so never match an end tag.
    if (e->has(kImplied) || e->has(kGenerated) || e->syntax != kTagSyntax) {
        const TagInfo* t = findKind(e->kind());
        return t && e->syntax == kTagSyntax ? std::string_view(t->name) : std::string_view();
    }
    const char* nb = base_ + e->off + 1;
    return std::string_view(nb, static_cast<std::size_t>(scan_.nameEnd(nb) - nb));
}

// Searches from the innermost element down to index 1, or down through at most kSearchDepth
// elements. Returns -1 when the name is not reachable.
int Parser::findOpen(std::string_view name, bool serverTag) const {
    bool tableEnd = false;
    if (!xml_) {
        const TagInfo* t = findTag(name);
        tableEnd = t && isTableStructure(t->kind);
    }
    std::size_t floor = stack_.size() > kSearchDepth ? stack_.size() - kSearchDepth : 1;
    for (std::size_t i = stack_.size(); i-- > floor;) {
        auto* e = static_cast<HostElement*>(stack_[i]);
        std::string_view open = openName(e);
        // XML names match exactly; HTML names match in any case.
        if (xml_ ? open == name : equalsNoCase(open, name))
            return static_cast<int>(i);
        // XML end tags, and end tags of server tags, reach through any element.
        if (xml_ || serverTag)
            continue;
        // End tags of HTML elements do not reach through a server construct,
        // nor through a table cell or the like (a table's parts only through
        // the table itself).
        if (isServerElement(e))
            return -1;
        int k = e->kind();
        // Example: "</td>" reaches through anything but TABLE or HTML. "</div>" stops at the first
        // element whose kind has kScope.
        if (tableEnd ? (k == K::TABLE || k == K::HTML) : (tagProps(k) & kScope) != 0)
            return -1;
    }
    return -1;
}

// ---- tree building ----------------------------------------------------------

void Parser::insert(NodeCore* n) {
    NodeCore* parent = current();
    doc_.appendParsed(parent, n, inPage_);
    // During the prologue, children of HEAD and of the root are listed so saving writes them
    // first.
    if (prologue_ && (parent == head_ || parent == stack_[0])) {
        n->set(kPrologue);
        doc_.prologue().push_back({n, false});
    }
    if (!first_ && parent == stack_[0])
        first_ = n;
    lastVoid_ = nullptr;
}

void Parser::push(HostElement* el, unsigned props) {
    stack_.push_back(el);
    countOpen(el, 1);
    if (xml_)
        return;
    // Raw modes apply only outside XML; PLAINTEXT takes precedence over raw text, and raw text
    // over RcData.
    RawKind raw = (props & kPlaintext) ? RawKind::Plain
                  : (props & kRawText) ? RawKind::Raw
                  : (props & kRcData)  ? RawKind::RcData
                                       : RawKind::None;
    if (raw == RawKind::None)
        return;
    rawKind_ = raw;
    rawIndex_ = stack_.size() - 1;
    // The name as spelled in the source is what handleRaw matches the end tag against.
    rawName_ = std::string(openName(el));
}

void Parser::popTo(std::size_t size) {
    // The root at index 0 is never popped.
    if (size < 1)
        size = 1;
    for (std::size_t i = size; i < stack_.size(); ++i) {
        // Popping HEAD ends both HEAD and the prologue.
        if (stack_[i] == head_)
            headOpen_ = false, prologue_ = false;
        countOpen(stack_[i], -1);
    }
    stack_.resize(size);
    if (rawKind_ != RawKind::None && rawIndex_ >= stack_.size()) {
        rawKind_ = RawKind::None;
        rawIndex_ = 0;
    }
}

// Implied elements have no source slice and are not listed in the prologue, even while it is open.
HostElement* Parser::openImplied(int kind) {
    HostElement* el = doc_.newElement(kind, kTagSyntax);
    el->set(kImplied);
    if (extra_)
        el->set(kFromExtra);
    NodeCore* parent = current();
    doc_.appendParsed(parent, el, inPage_);
    if (!first_ && parent == stack_[0])
        first_ = el;
    stack_.push_back(el);
    countOpen(el, 1);
    return el;
}

// HEAD and everything opened inside it close if HEAD is still on the stack; the flags are cleared
// either way.
void Parser::closeHead() {
    for (std::size_t i = stack_.size(); i-- > 1;)
        if (stack_[i] == head_) {
            popTo(i);
            break;
        }
    headOpen_ = false;
    prologue_ = false;
}

// Example: "<!-- c --><%@ page %><html>". The comment, already under the root, joins the prologue
// first. Then HTML and HEAD are implied, and insert puts the directive into HEAD and the prologue.
// The later <html> is adopted by the implied HTML.
void Parser::startPrologue() {
    // Leading JSP directives and beans belong to HEAD, which is implied here;
    // what stood before them is written first, as it was.
    std::vector<NodeCore*> before;
    for (NodeCore* c = stack_[0]->first(); c; c = c->next())
        before.push_back(c);
    html_ = openImplied(K::HTML);
    head_ = openImplied(K::HEAD);
    headOpen_ = true;
    prologue_ = true;
    for (NodeCore* c : before) {
        c->set(kPrologue);
        doc_.prologue().push_back({c, false});
    }
}

void Parser::prepare(Cat cat) {
    // Implied structure is made only when parsing at the document root.
    if (!implied_ || !docRoot_)
        return;
    // With no HTML yet, trivia and doctypes stay at the root. Server constructs start the
    // prologue. Head content implies HTML and an open HEAD. Content implies HTML, an already
    // closed HEAD, and BODY.
    if (!html_) {
        switch (cat) {
        case Cat::Trivia:
        case Cat::Doctype:
            return;
        case Cat::Server:
            startPrologue();
            return;
        case Cat::Head:
            html_ = openImplied(K::HTML);
            head_ = openImplied(K::HEAD);
            headOpen_ = true;
            return;
        case Cat::Content:
            html_ = openImplied(K::HTML);
            head_ = openImplied(K::HEAD);
            closeHead();
            body_ = openImplied(K::BODY);
            return;
        }
    }
    // An explicit <html> with no HEAD yet: HEAD is implied for server or head content, and content
    // also closes it and opens BODY unless a BODY or FRAMESET exists.
    if (!head_) {
        switch (cat) {
        case Cat::Trivia:
        case Cat::Doctype:
            return;
        case Cat::Server:
        case Cat::Head:
            head_ = openImplied(K::HEAD);
            headOpen_ = true;
            return;
        case Cat::Content:
            head_ = openImplied(K::HEAD);
            closeHead();
            if (!body_ && !frameset_)
                body_ = openImplied(K::BODY);
            return;
        }
    }
    // Once the structure exists, only content has anything to close or open.
    if (cat != Cat::Content)
        return;
    if (headOpen_) {
        if (current() != head_)
            return;  // inside something in HEAD (a tag-library tag): stays there
        closeHead();
    }
    // BODY is implied only when content lands directly in HTML, not inside some other element
    // there.
    if (!body_ && !frameset_ && current() == html_)
        body_ = openImplied(K::BODY);
}

void Parser::startStructural(HostElement* el, const char* b, const char* e) {
    int kind = el->kind();
    auto junkInstead = [&] {
        doc_.destroy(el);
        junk(b, e);
    };
    // "<body/>": the element, with nothing in it.
    bool open = !el->has(kSelfClosed);
    if (kind == K::HTML) {
        // The first HTML start tag goes where prepare leaves it, with no structure implied for it.
        if (!html_) {
            prepare(Cat::Trivia);
            insert(el);
            if (open)
                push(el, 0);
            html_ = el;
            return;
        }
        // A real <html> after an implied one made by the prologue gives its start tag to the
        // implied element, once. Any other extra <html> becomes junk.
        if (html_->has(kImplied) && prologue_ && !html_->has(kStartInPrologue)) {
            doc_.destroy(el);
            adopt(html_, b, e);
            return;
        }
        return junkInstead();
    }
    if (kind == K::HEAD) {
        if (!html_)
            html_ = openImplied(K::HTML);
        if (!head_) {
            insert(el);
            head_ = el;
            if (open)
                push(el, 0);
            headOpen_ = open;
            return;
        }
        // A real <head> while the implied HEAD is still open in the prologue is adopted, and ends
        // the prologue.
        if (head_->has(kImplied) && headOpen_ && prologue_) {
            doc_.destroy(el);
            adopt(head_, b, e);
            prologue_ = false;
            return;
        }
        return junkInstead();
    }
    // BODY or FRAMESET.
    if (frameset_) {
        // <noframes><body>...: an ordinary element there.
        insert(el);
        if (open)
            push(el, 0);
        return;
    }
    // A second BODY start tag is kept as junk text.
    if (body_)
        return junkInstead();
    if (!html_)
        html_ = openImplied(K::HTML);
    if (!head_) {
        head_ = openImplied(K::HEAD);
        closeHead();
    } else if (headOpen_) {
        closeHead();
    }
    insert(el);
    if (open)
        push(el, 0);
    if (kind == K::BODY)
        body_ = el;
    else
        frameset_ = el;
}

// The implied element takes the real start tag's slice, and becomes a startOnly prologue entry.
// Its start tag is then written in the prologue, in source order, while its children and end tag
// stay in tree place.
void Parser::adopt(HostElement* el, const char* b, const char* e) {
    wrapContainers(el);
    el->set(kImplied, false);
    el->off = static_cast<uint32_t>(b - base_);
    el->len = static_cast<uint32_t>(e - b);
    el->set(kStartInPrologue);
    doc_.prologue().push_back({el, true});
    lastVoid_ = nullptr;
}

// Example: with stack [doc, html, head, f:view], adopting html moves f:view to before html under
// the document and html into f:view as its last child. The stack becomes [doc, f:view, html,
// head].
void Parser::wrapContainers(HostElement* target) {
    // Tag-library tags opened in the prologue and still open (<f:view>,
    // <html:html>) enclose the page: they become ancestors of the element
    // adopting its start tag, their start tags written in the prologue.
    std::size_t headAt = 0;
    for (std::size_t i = 1; i < stack_.size(); ++i)
        if (stack_[i] == head_)
            headAt = i;
    // With nothing open above HEAD there is nothing to wrap.
    if (headAt == 0 || headAt + 1 >= stack_.size())
        return;
    std::vector<NodeCore*> cs(stack_.begin() + static_cast<std::ptrdiff_t>(headAt) + 1, stack_.end());
    auto& pr = doc_.prologue();
    // The outermost container was listed as a whole subtree when inserted into HEAD; that entry is
    // removed, because it is now written start tag first.
    for (std::size_t i = pr.size(); i-- > 0;)
        if (pr[i].node == cs[0]) {
            pr.erase(pr.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    for (std::size_t i = 0; i < cs.size(); ++i) {
        NodeCore* c = cs[i];
        c->set(kPrologue, false);
        c->set(kStartInPrologue);
        pr.push_back({c, true});
        for (NodeCore* ch = c->first(); ch; ch = ch->next()) {
            // Each container's next container is skipped here, because it gets its own startOnly
            // entry on the next pass.
            if (i + 1 < cs.size() && ch == cs[i + 1])
                continue;
            ch->set(kPrologue);
            pr.push_back({ch, false});
        }
    }
    NodeCore* outer = target->parent();
    doc_.moveParsed(cs.front(), outer, target, inPage_);
    doc_.moveParsed(target, cs.back(), nullptr, inPage_);
    // The stack follows the tree: containers, then the target and what it holds.
    std::size_t targetAt = 0;
    for (std::size_t i = 1; i < stack_.size(); ++i)
        if (stack_[i] == target)
            targetAt = i;
    std::vector<NodeCore*> moved(stack_.begin() + static_cast<std::ptrdiff_t>(targetAt),
                                 stack_.begin() + static_cast<std::ptrdiff_t>(headAt) + 1);
    stack_.resize(targetAt);
    stack_.insert(stack_.end(), cs.begin(), cs.end());
    stack_.insert(stack_.end(), moved.begin(), moved.end());
}

// Closes the innermost open element of a target kind, with everything inside it, and returns true.
// It stops with false at a server element, a stop kind, a scope element, or the depth bound. The
// per-kind counts skip the walk when no target is open.
bool Parser::closeThrough(std::initializer_list<int> targets, std::initializer_list<int> stops) {
    bool anyOpen = false;
    for (int t : targets)
        anyOpen = anyOpen || openCount_[static_cast<std::size_t>(t)] > 0;
    if (!anyOpen)
        return false;
    std::size_t floor = stack_.size() > kSearchDepth ? stack_.size() - kSearchDepth : 1;
    for (std::size_t i = stack_.size(); i-- > floor;) {
        auto* e = static_cast<HostElement*>(stack_[i]);
        if (isServerElement(e))
            return false;
        int k = e->kind();
        for (int t : targets)
            if (k == t) {
                popTo(i);
                return true;
            }
        for (int s : stops)
            if (k == s)
                return false;
        if (tagProps(k) & kScope)
            return false;
    }
    return false;
}

void Parser::closeImpliedBy(int kind, unsigned props) {
    // Every block start tag closes an open P within reach: "<p>a<div>" puts the DIV after the
    // paragraph.
    if (props & kBlock)
        closeThrough({K::P}, {});
    switch (kind) {
    case K::LI:
        closeThrough({K::LI}, {K::UL, K::OL, K::MENU, K::DIR});
        break;
    case K::DT:
    case K::DD:
        closeThrough({K::DT, K::DD}, {K::DL});
        break;
    case K::OPTION:
        // OPTION closes only an OPTION that is the current element, so nothing further down is
        // searched.
        if (current() != stack_[0] && static_cast<HostElement*>(current())->kind() == K::OPTION)
            popTo(stack_.size() - 1);
        break;
    case K::OPTGROUP:
        closeThrough({K::OPTION, K::OPTGROUP}, {K::SELECT});
        break;
    case K::TR:
        // Each call closes one target, so the loop repeats until none is within reach.
        // "<tr><td>x<tr>" closes the TD, then the TR, and stops at TBODY or TABLE.
        while (closeThrough({K::TD, K::TH, K::TR, K::CAPTION, K::COLGROUP}, {K::TABLE, K::THEAD, K::TBODY, K::TFOOT}))
            ;
        break;
    case K::TD:
    case K::TH:
        while (closeThrough({K::TD, K::TH, K::CAPTION, K::COLGROUP}, {K::TR, K::TABLE, K::THEAD, K::TBODY, K::TFOOT}))
            ;
        break;
    case K::THEAD:
    case K::TBODY:
    case K::TFOOT:
        while (closeThrough({K::TD, K::TH, K::TR, K::THEAD, K::TBODY, K::TFOOT, K::CAPTION, K::COLGROUP}, {K::TABLE}))
            ;
        break;
    case K::CAPTION:
    case K::COLGROUP:
        closeThrough({K::CAPTION, K::COLGROUP}, {K::TABLE});
        break;
    case K::RB:
    case K::RT:
    case K::RP:
        closeThrough({K::RB, K::RT, K::RP}, {K::RUBY});
        break;
    default:
        break;
    }
}

}  // namespace

// The whole main store is parsed into the document with structure implied. Dangling quotes and
// open markup are recorded once the parse ends.
void parseDocument(HostDocument& doc) {
    Parser parser(doc, false, 0, static_cast<uint32_t>(doc.original().size()), &doc, true);
    parser.run();
    parser.noteDangling();
}

// Fragments come from the extra store. Structure is implied only when parsing straight into an
// empty document, and the first node placed under parent is returned.
NodeCore* parseFragment(HostDocument& doc, uint32_t begin, uint32_t end, NodeCore* parent, bool implied) {
    return Parser(doc, true, begin, end, parent, implied && parent == &doc && !doc.first()).run();
}

}  // namespace host
