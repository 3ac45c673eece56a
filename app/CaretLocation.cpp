#include "app/CaretLocation.h"

#include <algorithm>
#include <cctype>

#include "host/dom/HostDocument.h"
#include "host/dom/HostNode.h"
#include "host/dom/NodeSource.h"
#include "host/domutil/TextPoint.h"
#include "toolkit/CString.h"

namespace zelattr {
namespace {

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

size_t charLengthAt(std::string_view bytes, size_t at, std::string_view encoding) {
    auto c = static_cast<unsigned char>(bytes[at]);
    size_t n = 1;
    if (equalsNoCase(encoding, "Shift_JIS") || equalsNoCase(encoding, "CP932") || equalsNoCase(encoding, "Windows-31J")) {
        n = ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ? 2 : 1;
    } else if (equalsNoCase(encoding, "EUC-JP")) {
        n = c == 0x8F ? 3 : (c == 0x8E || (c >= 0xA1 && c <= 0xFE)) ? 2 : 1;
    } else if (encoding.empty() || equalsNoCase(encoding, "UTF-8")) {
        n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    }
    return at + n <= bytes.size() ? n : bytes.size() - at;
}

namespace {

/// Where a node's own source starts in the page as loaded; false for a node
/// made later or without a start tag of its own.
bool loadedStart(const host::NodeCore* n, size_t& start) {
    if (n->has(host::kFromExtra) || n->has(host::kImplied) || n->has(host::kGenerated) || n->len == 0)
        return false;
    start = n->off;
    return true;
}

/// Where the node and its content start: its own start, or its first
/// descendant's for an element without a start tag.
bool subtreeStart(const host::NodeCore* n, size_t& start) {
    if (loadedStart(n, start))
        return true;
    for (const host::NodeCore* c = n->first(); c; c = c->next())
        if (subtreeStart(c, start))
            return true;
    return false;
}

/// The node at and the caret for an offset inside it (or after it, for an
/// element's content); null for the document itself.
Node* caretAt(host::HostDocument& doc, host::NodeCore* at, size_t offset, dom::Range& caret) {
    Node* node = at->node();
    if (!node || node == &doc)
        return nullptr;
    if ((node->getNodeType() == Node::TEXT_NODE || node->getNodeType() == Node::CDATA_SECTION_NODE) &&
        !at->has(host::kFromExtra) && at->off <= offset) {
        std::string_view before = doc.original();
        before = before.substr(at->off, offset - at->off);
        caret = dom::Range(node, static_cast<int>(doc.decode(before).size()));
    } else {
        caret = dom::Range(node, 0);
    }
    return node;
}

}  // namespace

bool byteOffsetOf(std::string_view bytes, std::string_view encoding, std::size_t line, std::size_t column,
                  std::size_t& offset) {
    if (line < 1 || column < 1)
        return false;
    size_t at = 0;
    // A line feed is one byte in every encoding we read, never part of another character.
    for (size_t l = 1; l < line; ++l) {
        size_t nl = bytes.find('\n', at);
        if (nl == std::string_view::npos)
            return false;
        at = nl + 1;
    }
    for (size_t c = 1; c < column; ++c) {
        if (at >= bytes.size() || bytes[at] == '\n' || bytes[at] == '\r')
            return false;
        at += charLengthAt(bytes, at, encoding);
    }
    offset = at;
    return true;
}

void lineColumnOf(std::string_view bytes, std::string_view encoding, std::size_t offset, std::size_t& line,
                  std::size_t& column) {
    offset = std::min(offset, bytes.size());
    size_t start = 0;
    line = 1;
    for (size_t nl = bytes.find('\n'); nl != std::string_view::npos && nl < offset; nl = bytes.find('\n', nl + 1)) {
        ++line;
        start = nl + 1;
    }
    column = 1;
    for (size_t at = start; at < offset; at += charLengthAt(bytes, at, encoding))
        ++column;
}

namespace {

bool isRangeText(const host::NodeCore* n) {
    if (n->has(host::kJunk))
        return false;
    return (n->type == Node::TEXT_NODE && n->syntax == host::kPlainText) ||
           (n->type == Node::CDATA_SECTION_NODE && n->syntax == host::kRawContent);
}

/// The point before (after: after) a node, as its parent and a child index.
dom::Range besideNode(host::NodeCore* n, bool after) {
    int index = 0;
    for (host::NodeCore* p = n->prevSibling(); p; p = p->prevSibling())
        ++index;
    return dom::Range(n->parent()->node(), index + (after ? 1 : 0));
}

int childCount(const host::NodeCore* n) {
    int count = 0;
    for (const host::NodeCore* c = n->first(); c; c = c->next())
        ++count;
    return count;
}

std::string utf8(const std::wstring& text) { return CString(text).toUtf8(); }

/// What a node's markup is called in a message.
std::string markupName(const host::NodeCore* n, bool endTag) {
    switch (n->type) {
    case Node::ELEMENT_NODE:
        return std::string(endTag ? "the end tag of " : "the tag of ") + utf8(host::describeNode(n));
    case Node::COMMENT_NODE: return "a comment";
    case Node::PROCESSING_INSTRUCTION_NODE: return "a processing instruction";
    case Node::DOCUMENT_TYPE_NODE: return "the DOCTYPE";
    case Node::CDATA_SECTION_NODE: return "a CDATA section";
    default: return "markup";
    }
}

}  // namespace

bool pointAtByteOffset(Document& doc, std::size_t offset, dom::Range& point, std::string& error) {
    auto* hostDoc = dynamic_cast<host::HostDocument*>(&doc);
    if (!hostDoc) {
        error = "the page has no source to place offsets in";
        return false;
    }
    std::string_view page = hostDoc->original();
    const std::string where = "offset " + std::to_string(offset);
    if (offset > page.size()) {
        error = where + " is past the end of the page (" + std::to_string(page.size()) + " bytes)";
        return false;
    }
    host::NodeCore* root = host::core(&doc);
    // In a text: the character offset in its source.
    for (host::NodeCore* n = root->first(); n; n = n->nextInTree(root)) {
        size_t own = 0;
        if (!isRangeText(n) || !loadedStart(n, own) || offset < own || offset > own + n->len)
            continue;
        size_t at = own;
        while (at < offset)
            at += charLengthAt(page, at, hostDoc->encoding().name());
        if (at != offset) {
            error = where + " falls inside a character";
            return false;
        }
        int chars = static_cast<int>(hostDoc->decode(page.substr(own, offset - own)).size());
        std::wstring data = static_cast<const CharacterData*>(n->node())->getData();
        if (n->type == Node::TEXT_NODE && host::du::snapTextOffset(data, chars) != chars) {
            error = where + " falls inside a character reference";
            return false;
        }
        point = dom::Range(n->node(), chars);
        return true;
    }
    // At the edge of a node's markup: before or after the node, or at the
    // start or end of an element's content.
    const host::NodeCore* inside = nullptr;
    bool insideEnd = false;
    for (host::NodeCore* n = root->first(); n; n = n->nextInTree(root)) {
        size_t own = 0;
        if (!loadedStart(n, own))
            continue;
        size_t end = own + n->len;
        if (own == offset) {
            point = besideNode(n, false);
            return true;
        }
        if (n->type != Node::ELEMENT_NODE) {
            if (end == offset) {
                point = besideNode(n, true);
                return true;
            }
            if (own < offset && offset < end)
                inside = n;
            continue;
        }
        auto* el = static_cast<host::HostElement*>(n);
        // An element that holds nothing and has no end tag ends with its tag.
        bool tagOnly = !el->first() && el->endLen == 0;
        if (end == offset) {
            point = tagOnly ? besideNode(n, true) : dom::Range(el, 0);
            return true;
        }
        if (own < offset && offset < end)
            inside = n;
        if (el->endLen == 0 || el->has(host::kFromExtra))
            continue;
        if (el->endOff == offset) {
            point = dom::Range(el, childCount(el));
            return true;
        }
        if (el->endOff + el->endLen == offset) {
            point = besideNode(n, true);
            return true;
        }
        if (el->endOff < offset && offset < el->endOff + el->endLen) {
            inside = n;
            insideEnd = true;
        }
    }
    if (offset == page.size()) {
        point = dom::Range(&doc, childCount(root));
        return true;
    }
    error = where + " falls inside " + (inside ? markupName(inside, insideEnd) : std::string("markup")) +
            ": a range starts and ends in text or at the edge of a tag";
    return false;
}

Node* nodeAtByteOffset(Document& doc, std::size_t offset, dom::Range& caret) {
    auto* hostDoc = dynamic_cast<host::HostDocument*>(&doc);
    if (!hostDoc || offset >= hostDoc->original().size())
        return nullptr;
    host::NodeCore* root = host::core(&doc);
    // A node whose own source holds the offset is the answer wherever the
    // tree keeps it: a JSP directive or comment before <html> is written in
    // the prologue but lives further down the tree.
    host::NodeCore* at = nullptr;
    for (host::NodeCore* n = root->first(); n; n = n->nextInTree(root)) {
        size_t own = 0;
        if (loadedStart(n, own) && own <= offset && offset < own + n->len)
            at = n;  // the last hit is the deepest (an element's start tag holds no other node)
    }
    if (at)
        return caretAt(*hostDoc, at, offset, caret);
    // Else the offset is between children or in an end tag: go down to the
    // deepest node that starts at or before it. Elements without a source of
    // their own and nothing inside (an implied, empty HEAD) are passed over.
    at = root;
    for (;;) {
        host::NodeCore* next = nullptr;
        for (host::NodeCore* c = at->first(); c; c = c->next()) {
            size_t start = 0;
            if (!subtreeStart(c, start) || c->has(host::kPrologue))
                continue;
            if (start > offset)
                break;
            next = c;
        }
        if (!next)
            break;
        size_t own = 0;
        bool leaf = next->type != Node::ELEMENT_NODE;
        if (leaf) {
            if (loadedStart(next, own) && offset < own + next->len) {
                at = next;
                break;
            }
            // Past the end of a leaf: between children of the element above
            // (or in an end tag); the caret belongs to that element.
            break;
        }
        at = next;
        if (loadedStart(next, own) && offset < own + next->len)
            break;  // in the start tag
    }
    return caretAt(*hostDoc, at, offset, caret);
}

}  // namespace zelattr
