#include "app/CaretLocation.h"

#include <cctype>

#include "host/dom/HostDocument.h"
#include "host/dom/HostNode.h"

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

/// The length in bytes of the character that starts at bytes[at].
size_t charLength(std::string_view bytes, size_t at, std::string_view encoding) {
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
        at += charLength(bytes, at, encoding);
    }
    offset = at;
    return true;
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
