/*
 * Maps stretches of a loaded HTML page to byte offsets of its source, and wraps such a stretch in
 * a new text-level element so that the saved page changes only by the two new tags. `findText`
 * locates words in the page's text and reports each match as a DOM range plus source byte offsets.
 * `liftRange` moves range ends off text edges and up out of elements to points between whole
 * nodes, which `rangeTarget` and `PlacedElement::wrap` rely on. `wrap` splits texts byte for byte,
 * has the bookshop insert the element, and checks the result against the original bytes. It
 * records each split so that `joinSplits` and `takeOut` can restore the page as it was.
 */
#include "app/TextSelection.h"

#include <algorithm>
#include <cwctype>
#include <optional>

#include "app/CaretLocation.h"
#include "entry/BookshopIF.h"
#include "host/doctypes/KindNames.h"
#include "host/dom/Entities.h"
#include "host/dom/HostDocument.h"
#include "host/dom/NodeSource.h"
#include "host/domutil/DocumentContext.h"
#include "host/domutil/TextPoint.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CHisHTMLDocUtil.h"
#include "platform/domutil/ContentModel.h"
#include "platform/domutil/HTMLRange.h"
#include "toolkit/CString.h"

namespace zelattr {

using host::du::commonAncestor;

namespace {

// True only for text and CDATA nodes; false for null.
bool isTextLike(const Node* n) {
    return n && (n->getNodeType() == Node::TEXT_NODE || n->getNodeType() == Node::CDATA_SECTION_NODE);
}

// Precondition: n is character data. The length is counted in the wide characters of getData, not
// in source bytes.
int dataLength(const Node* n) { return static_cast<int>(static_cast<const CharacterData*>(n)->getData().size()); }

// Position of n among its parent's children, found by counting earlier siblings; linear in that
// position.
int childIndex(const Node* n) {
    int i = 0;
    for (const Node* p = n->getPreviousSibling(); p; p = p->getPreviousSibling())
        ++i;
    return i;
}

// Number of direct children, counted one by one.
int childCount(const Node* n) {
    int count = 0;
    for (const Node* c = n->getFirstChild(); c; c = c->getNextSibling())
        ++count;
    return count;
}

// Null when index is at or past the child count.
Node* childAt(const Node* parent, int index) {
    Node* c = parent->getFirstChild();
    for (int i = 0; c && i < index; ++i)
        c = c->getNextSibling();
    return c;
}

/// The node whose children a point is among: a text's parent, else the node.
Node* containerOf(Node* node) { return isTextLike(node) ? node->getParentNode() : node; }

// Strictly inside a text, not at either edge: for "abc", offsets 1 and 2 are inner, but 0 and 3
// are not.
bool isInnerTextPoint(Node* node, int offset) {
    return isTextLike(node) && offset > 0 && offset < dataLength(node);
}

// -1 for null and for any node that is not an element, so it never equals a real kind.
int kindOf(const Node* n) {
    return n && n->getNodeType() == Node::ELEMENT_NODE ? static_cast<const Element*>(n)->getElementID() : -1;
}

std::string utf8(const std::wstring& text) { return CString(text).toUtf8(); }

std::string describe(const Node* n) { return utf8(host::describeNode(host::core(n))); }

// Lower-cased tag name in angle brackets; for the B kind this gives "<b>".
std::string tagOf(int kind) {
    std::string tag = utf8(std::wstring(host::htmlTagName(kind)));
    std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) { return std::tolower(c); });
    return "<" + tag + ">";
}

/// The bytes of a text's source before its character offset chars; false
/// when the offset does not fall between the characters of its bytes.
bool bytesBefore(const host::HostDocument& doc, const host::NodeCore* text, int chars, std::size_t& bytes) {
    // Steps over chars characters of the raw source with charLengthAt in the document's encoding,
    // stopping early if the slice runs out.
    std::string_view slice = text->slice();
    const std::string& encoding = doc.encoding().name();
    std::size_t at = 0;
    for (int i = 0; i < chars && at < slice.size(); ++i)
        at += charLengthAt(slice, at, encoding);
    std::wstring data = doc.decode(slice);
    // Decoding the stepped prefix must give exactly the first chars decoded characters; otherwise
    // the steps fell inside a multi-byte or broken sequence, and no byte offset is reported.
    if (doc.decode(slice.substr(0, at)) != data.substr(0, std::min<std::size_t>(chars, data.size())))
        return false;
    bytes = at;
    return true;
}

/// Elements whose text is not the page's text.
bool holdsNoPageText(int kind) {
    using namespace ElementKind;
    // findText skips these elements' whole subtrees.
    return kind == HEAD || kind == TITLE || kind == SCRIPT || kind == STYLE || kind == TEXTAREA;
}

/// The node after n and everything under it, in page order within root.
host::NodeCore* pastSubtree(host::NodeCore* n, const host::NodeCore* root) {
    // Climbs from n until some node has a next sibling, never going past root; null when n's
    // subtree ends the document.
    for (; n && n != root; n = n->parent())
        if (n->next())
            return n->next();
    return nullptr;
}

// Also counts the no-break space (0xA0) as space, so a space in a search word matches it.
bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == L'\f' || c == 0xA0; }

/// A text with its references resolved, and for each character the stretch
/// of the source it comes from.
struct ResolvedText {
    // The source with each recognised reference replaced by the characters it resolves to.
    std::wstring text;
    // For each character of text, its source stretch [from, to) in characters; all characters of
    // one reference share its stretch. For "a&amp;b", text is "a&b", from is {0,1,6} and to is
    // {1,6,7}.
    std::vector<int> from, to;

    explicit ResolvedText(const std::wstring& source) {
        for (std::size_t i = 0; i < source.size();) {
            if (source[i] == L'&') {
                std::size_t semi = i + 1;
                // A reference name may run at most 32 characters past the '&' and holds only
                // alphanumerics and '#'.
                while (semi < source.size() && semi - i <= 32 && (std::iswalnum(source[semi]) || source[semi] == L'#'))
                    ++semi;
                // Needs a closing ';' and at least one name character, so a lone "&;" stays
                // literal.
                if (semi < source.size() && source[semi] == L';' && semi > i + 1) {
                    std::wstring ref = source.substr(i, semi - i + 1);
                    std::wstring resolved = host::resolveReferences(ref);
                    // A reference that resolveReferences leaves unchanged is kept as plain
                    // characters, starting with its '&'.
                    if (resolved != ref) {
                        for (wchar_t c : resolved)
                            add(c, i, semi + 1);
                        i = semi + 1;
                        continue;
                    }
                }
            }
            add(source[i], i, i + 1);
            ++i;
        }
    }

    void add(wchar_t c, std::size_t a, std::size_t b) {
        text += c;
        from.push_back(static_cast<int>(a));
        to.push_back(static_cast<int>(b));
    }

    /// Whether word matches at p; end: where the match ends.
    bool matchAt(std::size_t p, std::wstring_view word, std::size_t& end) const {
        // Any run of spaces in word matches a run of one or more spaces in text; every other
        // character must match exactly, case included.
        std::size_t i = p, w = 0;
        while (w < word.size()) {
            if (isSpace(word[w])) {
                while (w < word.size() && isSpace(word[w]))
                    ++w;
                if (i >= text.size() || !isSpace(text[i]))
                    return false;
                while (i < text.size() && isSpace(text[i]))
                    ++i;
                continue;
            }
            if (i >= text.size() || text[i] != word[w])
                return false;
            ++i;
            ++w;
        }
        end = i;
        // An empty word consumes nothing and so never matches.
        return i > p;
    }
};

}  // namespace

// Both offsets become collapsed points first; on failure, pointAtByteOffset has already set error.
// The order of start and end is not checked.
bool rangeAtByteOffsets(Document& doc, std::size_t start, std::size_t end, dom::Range& range, std::string& error) {
    dom::Range a, b;
    if (!pointAtByteOffset(doc, start, a, error) || !pointAtByteOffset(doc, end, b, error))
        return false;
    range = dom::Range(a.getStartContainer(), a.getStartOffset(), b.getStartContainer(), b.getStartOffset());
    return true;
}

// Each match becomes a range in the text node's character offsets plus absolute source bytes. A
// non-host document or an empty word yields no matches.
std::vector<TextMatch> findText(Document& doc, std::wstring_view word) {
    std::vector<TextMatch> matches;
    auto* hostDoc = dynamic_cast<host::HostDocument*>(&doc);
    if (!hostDoc || word.empty())
        return matches;
    const std::string& encoding = hostDoc->encoding().name();
    host::NodeCore* root = host::core(&doc);
    for (host::NodeCore* n = root->first(); n;) {
        // Elements whose text is not page text are skipped, subtree and all, before n advances.
        if (n->type == Node::ELEMENT_NODE && holdsNoPageText(static_cast<host::HostElement*>(n)->kind())) {
            n = pastSubtree(n, root);
            continue;
        }
        host::NodeCore* text = n;
        n = n->nextInTree(root);
        // Only plain, non-empty texts taken straight from the page are searched: texts flagged as
        // junk or extra are passed over.
        if (text->type != Node::TEXT_NODE || text->syntax != host::kPlainText || text->has(host::kJunk) ||
            text->has(host::kFromExtra) || text->len == 0)
            continue;
        std::wstring data = static_cast<CharacterData*>(text->node())->getData();
        ResolvedText resolved(data);
        // The byte of each character of the source, found by stepping over
        // the characters; where that does not agree with the decoder (broken
        // bytes), each offset is worked out on its own.
        std::string_view slice = text->slice();
        std::vector<std::size_t> byteOf;
        byteOf.reserve(data.size() + 1);
        // byteOf[i] ends up as the byte where source character i starts, with a final entry for
        // the slice's end.
        for (std::size_t at = 0; at < slice.size(); at += charLengthAt(slice, at, encoding))
            byteOf.push_back(at);
        byteOf.push_back(slice.size());
        // The stepping agrees with the decoder only when it yields one start per decoded character
        // plus the end; otherwise each lookup falls back to bytesBefore.
        bool stepped = byteOf.size() == data.size() + 1;
        auto bytes = [&](int chars, std::size_t& out) {
            if (stepped) {
                out = byteOf[chars];
                return true;
            }
            return bytesBefore(*hostDoc, text, chars, out);
        };
        for (std::size_t p = 0; p < resolved.text.size();) {
            std::size_t end = 0;
            if (!resolved.matchAt(p, word, end)) {
                ++p;
                continue;
            }
            // from is where the first matched character's source begins, and to is where the last
            // one's ends, so a match ending in "&amp;" takes in the whole reference.
            int from = resolved.from[p], to = resolved.to[end - 1];
            std::size_t a = 0, b = 0;
            // A match whose ends cannot be placed on byte boundaries is dropped, not reported.
            if (bytes(from, a) && bytes(to, b)) {
                TextMatch m;
                m.range = dom::Range(text->node(), from, text->node(), to);
                m.startByte = text->off + a;
                m.endByte = text->off + b;
                matches.push_back(m);
            }
            // The search resumes after the match, so matches never overlap.
            p = end;
        }
    }
    return matches;
}

// Lifts a range so that both ends sit in one container, between whole nodes or strictly inside a
// text there. It fails when an end inside a nested element is not at that element's first or last
// place. For example, in <p>x<b>yz</b></p>, the range from x's offset 0 to the end of "yz" lifts
// to (p,0)–(p,2). startStuck reports whether the start was the end that could not climb. If it
// was, the end is never tried.
bool liftRange(const dom::Range& range, dom::Range& lifted, bool* startStuck) {
    struct Point {
        Node* node;
        int offset;
    };
    auto outOfTextEdge = [](Point p) {
        // Points strictly inside a text and texts with no parent stay as they are.
        if (!isTextLike(p.node) || isInnerTextPoint(p.node, p.offset) || !p.node->getParentNode())
            return p;
        // An edge point moves to the parent: offset 0 goes before the text, and any later offset
        // goes after it.
        return Point{p.node->getParentNode(), childIndex(p.node) + (p.offset > 0 ? 1 : 0)};
    };
    Point start = outOfTextEdge({range.getStartContainer(), range.getStartOffset()});
    Point end = outOfTextEdge({range.getEndContainer(), range.getEndOffset()});
    if (!start.node || !end.node)
        return false;
    Node* top = commonAncestor(containerOf(start.node), containerOf(end.node));
    if (!top)
        return false;
    // An end at the first or last place in an element may stand before or
    // after the element instead: the range takes in the same text.
    auto climb = [top](Point& p) {
        while (containerOf(p.node) != top) {
            // A point inside a text cannot climb; it only reaches here when its text lies in an
            // element below top.
            if (isTextLike(p.node) || !p.node->getParentNode())
                return false;
            if (p.offset == 0)
                p = {p.node->getParentNode(), childIndex(p.node)};
            else if (p.offset == childCount(p.node))
                p = {p.node->getParentNode(), childIndex(p.node) + 1};
            else
                return false;
        }
        return true;
    };
    // The start is climbed first, so startStuck is meaningful only when the start fails.
    bool startClimbed = climb(start);
    if (startStuck)
        *startStuck = !startClimbed;
    if (!startClimbed || !climb(end))
        return false;
    lifted = dom::Range(start.node, start.offset, end.node, end.offset);
    return true;
}

// If liftRange fails, r stays the unlifted range and only the ancestor search below applies.
Node* rangeTarget(const dom::Range& range) {
    dom::Range r = range;
    if (liftRange(range, r) && r.getStartContainer() == r.getEndContainer() && !isTextLike(r.getStartContainer()) &&
        r.getEndOffset() == r.getStartOffset() + 1) {
        Node* only = childAt(r.getStartContainer(), r.getStartOffset());
        int type = only ? only->getNodeType() : 0;
        // That single child is returned only when it is an element, comment or processing
        // instruction; a lone text falls through to its nearest element.
        if (type == Node::ELEMENT_NODE || type == Node::COMMENT_NODE || type == Node::PROCESSING_INSTRUCTION_NODE)
            return only;
    }
    Node* top = commonAncestor(containerOf(r.getStartContainer()), containerOf(r.getEndContainer()));
    // Otherwise the nearest element at or above the common container; null when there is none.
    for (Node* n = top; n; n = n->getParentNode())
        if (n->getNodeType() == Node::ELEMENT_NODE)
            return n;
    return nullptr;
}

namespace {

// The text-level elements that hold a stretch of text and have a dialog
// page of their own.
constexpr int kWrapKinds[] = {
    ElementKind::A,    ElementKind::ABBR,   ElementKind::ACRONYM, ElementKind::B,      ElementKind::BDO,
    ElementKind::BIG,  ElementKind::BLINK,  ElementKind::CITE,    ElementKind::CODE,   ElementKind::DEL,
    ElementKind::DFN,  ElementKind::EM,     ElementKind::FONT,    ElementKind::I,      ElementKind::INS,
    ElementKind::KBD,  ElementKind::Q,      ElementKind::RUBY,    ElementKind::S,      ElementKind::SAMP,
    ElementKind::SMALL, ElementKind::SPAN,  ElementKind::STRIKE,  ElementKind::STRONG, ElementKind::SUB,
    ElementKind::SUP,  ElementKind::TT,     ElementKind::U,       ElementKind::VAR,
};

}  // namespace

// The tag is upper-cased ASCII before lookup. The result is 0 when the kind is not one of
// kWrapKinds, which wrap refuses as no element.
int wrapKindOf(std::string_view tag) {
    std::wstring upper;
    for (char c : tag)
        upper += static_cast<wchar_t>(std::toupper(static_cast<unsigned char>(c)));
    int kind = host::htmlKindOf(upper);
    return std::find(std::begin(kWrapKinds), std::end(kWrapKinds), kind) != std::end(kWrapKinds) ? kind : 0;
}

std::string wrapTagNames() {
    std::vector<std::string> names;
    for (int kind : kWrapKinds) {
        std::string tag = tagOf(kind);
        // The angle brackets from tagOf are stripped, leaving the bare name.
        names.push_back(tag.substr(1, tag.size() - 2));
    }
    std::sort(names.begin(), names.end());
    std::string out;
    for (const std::string& n : names)
        out += (out.empty() ? "" : ", ") + n;
    return out;
}

namespace {

/// Why el cannot stand in parent around the children from first to last;
/// empty when it can.
std::string wrapMisfit(Node* parent, Element* el, Node* first, Node* last) {
    // Checks run in order, and the first misfit found is reported: can el stand in parent, is
    // there a link around it, can el hold each child, and is there a link inside.
    const std::string tag = tagOf(el->getElementID());
    if (!Zelopp::eDom::canContainNode(parent, el))
        return tag + " cannot stand in " + describe(parent);
    bool link = el->getElementID() == ElementKind::A;
    // A new link may have no link at or above parent.
    if (link)
        for (Node* n = parent; n; n = n->getParentNode())
            if (kindOf(n) == ElementKind::A)
                return "the range is inside the link " + describe(n) + ", and a link cannot hold another";
    // Walks siblings from first up to last inclusive.
    for (Node* c = first; c; c = c == last ? nullptr : c->getNextSibling()) {
        if (!Zelopp::eDom::canContainNode(el, c))
            return tag + " cannot hold " + describe(c);
        if (!link)
            continue;
        host::NodeCore* root = host::core(c);
        // For a link, each child's whole subtree, the child itself included, is searched for
        // another link.
        for (host::NodeCore* n = root; n; n = n->nextInTree(root))
            if (n->type == Node::ELEMENT_NODE && static_cast<host::HostElement*>(n)->kind() == ElementKind::A)
                return "the range holds the link " + describe(n->node()) + ", and a link cannot hold another";
    }
    return {};
}

/// Splits a text at a character offset, byte for byte: the page reads the
/// same. The tail, or null when the offset does not fall between characters.
Node* splitText(host::HostDocument& doc, Node* text, int chars) {
    // Fails with null when text is not a host text, has no parent, or chars does not land on a
    // character boundary of its bytes.
    auto* head = dynamic_cast<host::HostText*>(text);
    std::size_t at = 0;
    if (!head || !text->getParentNode() || !bytesBefore(doc, head, chars, at))
        return nullptr;
    auto* tail = dynamic_cast<host::HostText*>(doc.createTextNode(L""));
    if (!tail)
        return nullptr;
    // The head's bytes are copied first, because the head is rewritten two lines below and the
    // tail must get the original bytes past at.
    std::string bytes(head->slice());
    tail->replaceData(std::string_view(bytes).substr(at));
    head->replaceData(std::string_view(bytes).substr(0, at));
    // The tail goes right after the head, which joinSplits later checks before joining the two
    // back.
    text->getParentNode()->insertAfter(tail, text);
    return tail;
}

}  // namespace

// Runs in a fixed order: checks, lift, making the element, the fit check, byte ends, the snapshot,
// splits, insertion, and the byte check. Every refusal after the element is made discards it, and
// after a split also rejoins the texts, so a failed wrap leaves the page as it was. Returns
// Refused or BadRange with error set, or Done with element_ set.
PlacedElement::Outcome PlacedElement::wrap(Document& doc, eAttr::Ai::BookshopIF& shop,
                                           const CHisHTMLDocUtil* docUtil, const WrapRequest& request,
                                           std::string& error) {
    auto* hostDoc = dynamic_cast<host::HostDocument*>(&doc);
    const std::string tag = tagOf(request.kind);
    // Kind 0, as wrapKindOf gives for an unknown tag, means no element.
    if (!hostDoc || !request.kind) {
        error = "no element to wrap the range in";
        return Refused;
    }
    // With no docUtil, the document-type check is skipped.
    if (docUtil && !docUtil->isTagDefined(request.kind)) {
        error = "the page's document type (" + utf8(docUtil->getDocTypeName()) + ") has no " + tag;
        return Refused;
    }
    dom::Range lifted;
    bool startStuck = false;
    if (!liftRange(request.range, lifted, &startStuck)) {
        // Name the element that holds the end that cannot move out of it.
        Node* start = containerOf(request.range.getStartContainer());
        Node* end = containerOf(request.range.getEndContainer());
        Node* top = commonAncestor(start, end);
        Node* inner = startStuck ? start : end;
        while (inner && inner->getParentNode() != top)
            inner = inner->getParentNode();
        error = "the range " + std::string(startStuck ? "starts" : "ends") + " inside " +
                (inner ? describe(inner) : std::string("an element")) + " and " + (startStuck ? "ends" : "starts") +
                " outside it: " + tag +
                " around it would take in more than the range; select text within one element, or whole elements";
        return BadRange;
    }
    // Lifting leaves both ends in the same container, so parent is the start's.
    Node* parent = containerOf(lifted.getStartContainer());
    if (lifted.isCollapsed() || !parent) {
        error = "the range holds no text";
        return BadRange;
    }
    if (parent->getNodeType() != Node::ELEMENT_NODE) {
        error = "the range is not inside an element: " + tag + " cannot stand at the top of the page";
        return BadRange;
    }
    // The children of parent the new element is to hold (part of a text at
    // either end).
    Node* first = isTextLike(lifted.getStartContainer()) ? lifted.getStartContainer()
                                                         : childAt(parent, lifted.getStartOffset());
    Node* last = isTextLike(lifted.getEndContainer()) ? lifted.getEndContainer()
                                                      : childAt(parent, lifted.getEndOffset() - 1);
    // The element is made but not yet placed; each refusal from here on discards it with
    // discardNode.
    eAttr::HTMLRange made = shop.makeElementRange(lifted, request.kind);
    Element* el = made.getTargetElement();
    if (!el) {
        error = "no " + tag + " can be made in this page";
        return Refused;
    }
    if (std::string misfit = wrapMisfit(parent, el, first, last); !misfit.empty()) {
        shop.discardNode(made);
        error = misfit;
        return Refused;
    }
    // Where the lifted ends stand in the page: an end moved out past a tag
    // takes in that tag's bytes.
    std::size_t startByte = request.startByte, endByte = request.endByte;
    bool haveBytes = request.haveBytes;
    if (!isTextLike(lifted.getStartContainer())) {
        std::optional<std::size_t> at = host::sourceOffset(first);
        haveBytes = haveBytes && at;
        startByte = at.value_or(0);
    }
    if (!isTextLike(lifted.getEndContainer())) {
        std::optional<std::size_t> at = host::sourceOffset(last);
        haveBytes = haveBytes && at;
        endByte = at.value_or(0) + host::sourceBytesOf(last).size();
    }
    std::string before;
    // Snapshot of the whole page before any split, for the final byte comparison.
    host::writeDocument(*hostDoc, before);
    // The ends go between nodes, texts split byte for byte, so that the
    // wrap takes in exactly the range.
    Node* startNode = lifted.getStartContainer();
    int startOffset = lifted.getStartOffset();
    Node* endNode = lifted.getEndContainer();
    int endOffset = lifted.getEndOffset();
    // The end first: splitting the start's text moves no child index the
    // end is given by.
    auto split = [&](Node*& node, int& offset) {
        if (!isTextLike(node))
            return true;
        if (!isInnerTextPoint(node, offset)) {
            offset = childIndex(node) + (offset > 0 ? 1 : 0);
            node = parent;
            return true;
        }
        auto* head = dynamic_cast<host::HostText*>(node);
        Split saved{node, nullptr, head ? head->off : 0, head ? head->len : 0, head ? head->bits : uint16_t(0)};
        Node* tail = splitText(*hostDoc, node, offset);
        if (!tail)
            return false;
        saved.tail = tail;
        splits_.push_back(saved);
        offset = childIndex(tail);
        node = parent;
        return true;
    };
    bool endSplit = split(endNode, endOffset);
    std::size_t splitsBefore = splits_.size();
    if (!endSplit || !split(startNode, startOffset)) {
        joinSplits();
        shop.discardNode(made);
        error = "the range does not start and end between characters of the page";
        return BadRange;
    }
    // For example, with both ends in one text t: splitting the end gives [t, t2] and the end
    // (p,1); splitting the start then gives [t, t3, t2], so the end must become 2.
    if (splits_.size() > splitsBefore)
        endOffset += 1;  // the start's tail now stands before the end
    dom::Range selection(startNode, startOffset, endNode, endOffset);
    // The bookshop inserts around the selection it is given, which is why the page's selection is
    // set first.
    host::setSelection(&doc, selection);
    shop.insertElement(selection, made);
    // Marks the element as a wrapper, so takeOut moves its content back instead of deleting it.
    wraps_ = true;
    // An element that did not end up in the document means the insertion failed.
    if (!el->hasAncestorDocument()) {
        joinSplits();
        shop.discardNode(made);
        error = "the page's document utility put no " + tag + " around the range";
        return Refused;
    }
    element_ = el;
    // Nothing but the two new tags may differ from the page as it was.
    if (haveBytes && before == hostDoc->original() && startByte <= endByte && endByte <= before.size()) {
        auto* hostEl = dynamic_cast<host::HostElement*>(el);
        std::string open, close, after;
        hostEl->writeStart(open);
        hostEl->writeEnd(close);
        host::writeDocument(*hostDoc, after);
        // The expected page is the original with the open tag inserted at startByte and the close
        // tag at endByte.
        std::string expected = before.substr(0, startByte) + open + before.substr(startByte, endByte - startByte) +
                               close + before.substr(endByte);
        if (after != expected) {
            // takeOut undoes both the insertion and the splits.
            takeOut();
            error = tag + " cannot be put around the range without changing the page elsewhere";
            return Refused;
        }
    }
    if (request.kind == ElementKind::RUBY && el->getFirstChild()) {
        // The selected text is the ruby's base, as the ruby page shows it.
        if (Element* rb = doc.createDefElement(ElementKind::RB)) {
            while (Node* c = el->getFirstChild())
                rb->appendChild(c);
            el->appendChild(rb);
        }
    }
    return Done;
}

// Records an element placed whole rather than wrapped, so takeOut deletes it outright; there are
// no splits to undo.
void PlacedElement::inserted(Element* element) {
    element_ = element;
    wraps_ = false;
    splits_.clear();
}

void PlacedElement::joinSplits() {
    // Latest first: a text split twice is joined back in the opposite order.
    for (auto it = splits_.rbegin(); it != splits_.rend(); ++it) {
        auto* head = dynamic_cast<host::HostText*>(it->head);
        // A split is skipped when its tail is no longer directly after its head.
        if (!head || it->tail->getPreviousSibling() != it->head)
            continue;
        // Deleting the tail and restoring off, len and bits makes the head cover both parts' bytes
        // again.
        head->getOwnerDocument()->deleteNodes(it->tail);
        // The head's source is its slice of the page again, as loaded.
        head->off = it->off;
        head->len = it->len;
        head->bits = it->bits;
    }
    splits_.clear();
}

void PlacedElement::takeOut() {
    // element_ is cleared first, so a second call does nothing.
    Element* el = element_;
    element_ = nullptr;
    Node* parent = el ? el->getParentNode() : nullptr;
    Document* doc = el ? el->getOwnerDocument() : nullptr;
    // An element with no parent or no owner document is left alone.
    if (!parent || !doc)
        return;
    if (!wraps_) {
        doc->deleteNodes(el);
        return;
    }
    // The content goes back in the element's place (a ruby's from its base).
    Node* holder = el;
    // For a ruby, the content comes from its last RB child, if it has one.
    if (el->getElementID() == ElementKind::RUBY)
        for (Node* c = el->getFirstChild(); c; c = c->getNextSibling())
            if (kindOf(c) == ElementKind::RB)
                holder = c;
    // Children move in order before the element, so they keep their order in its place.
    while (Node* c = holder->getFirstChild())
        parent->insertBefore(c, el);
    doc->deleteNodes(el);
    // Rejoining comes last, once each tail again stands right after its head.
    joinSplits();
}

}  // namespace zelattr
