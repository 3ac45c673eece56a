/*
 * Turns (node, offset) editing points into "before this child of that parent" positions and
 * provides small tree-walking helpers. resolvePoint uses snapTextOffset so that splitting a text
 * never cuts through a character reference. linkAt then inserts a node at the resolved position.
 */
#include "host/domutil/TextPoint.h"

#include <cwctype>
#include <string>

#include "platform/dom/CharacterData.h"
#include "platform/dom/Document.h"

namespace host::du {

// The offset is first clamped to [0, size]. Example: in "a&amp;b" at offset 3, the backward scan
// passes 'a' and reaches '&' at index 1. The forward scan then finds ';' at index 5, so the result
// is 1, just before the reference. If a character other than a letter, digit or '#' is met first,
// the offset is kept.
int snapTextOffset(const std::wstring& data, int offset) {
    int size = static_cast<int>(data.size());
    if (offset <= 0)
        return 0;
    if (offset >= size)
        return size;
    // A reference is "&" name-or-number ";" with no more than 32 characters.
    for (int amp = offset - 1; amp >= 0 && offset - amp <= 32; --amp) {
        wchar_t c = data[amp];
        if (c == L'&') {
            // Seeing another non-name character, or running out of reach before ';', means the '&'
            // does not start a reference.
            for (int end = offset; end < size && end - amp <= 33; ++end) {
                if (data[end] == L';')
                    return amp;
                if (!std::iswalnum(data[end]) && data[end] != L'#')
                    return offset;
            }
            return offset;
        }
        if (!std::iswalnum(c) && c != L'#')
            return offset;
    }
    return offset;
}

// For an element or document, the offset counts children, and an offset past the last child yields
// a null before, meaning the end. Example: text "hello" at offset 2 keeps "he" and inserts a new
// text "llo" after it. The result is {parent, tail}.
ChildPoint resolvePoint(Node* node, int offset) {
    if (!node)
        return {};
    int type = node->getNodeType();
    if (type == Node::ELEMENT_NODE || type == Node::DOCUMENT_NODE) {
        Node* child = node->getFirstChild();
        for (int i = 0; child && i < offset; ++i)
            child = child->getNextSibling();
        return {node, offset <= 0 ? node->getFirstChild() : child};
    }
    Node* parent = node->getParentNode();
    // A CDATA section is not split (its tail would become a plain text): a
    // point inside one stands after it.
    if (type != Node::TEXT_NODE)
        return {parent, offset <= 0 ? node : node->getNextSibling()};
    auto* text = static_cast<Text*>(node);
    std::wstring data = text->getData();
    int at = snapTextOffset(data, offset);
    if (at <= 0)
        return {parent, node};
    // Points at either end of the text, or a text with no parent, need no split.
    if (at >= static_cast<int>(data.size()) || !parent)
        return {parent, node->getNextSibling()};
    Text* tail = node->getOwnerDocument()->createTextNode(L"");
    // When the new text cannot be made, the point falls after the whole, unsplit text.
    if (!tail)
        return {parent, node->getNextSibling()};
    tail->setData(data.substr(at));
    text->setData(data.substr(0, at));
    parent->insertAfter(tail, node);
    return {parent, tail};
}

Node* linkAt(const ChildPoint& at, Node* newNode) {
    if (!at.parent || !newNode)
        return nullptr;
    return at.before ? at.parent->insertBefore(newNode, at.before) : at.parent->appendChild(newNode);
}

// Counts the previous siblings; a null child gives 0.
int childIndex(const Node* child) {
    int i = 0;
    for (const Node* n = child ? child->getPreviousSibling() : nullptr; n; n = n->getPreviousSibling())
        ++i;
    return i;
}

// Climbs from node itself, so node is returned when its parent is ancestor. With a null ancestor,
// the topmost node of node's tree comes back.
Node* childOfAncestor(Node* ancestor, Node* node) {
    for (Node* n = node; n; n = n->getParentNode())
        if (n->getParentNode() == ancestor)
            return n;
    return nullptr;
}

// Each ancestor of a, nearest first, is checked against every ancestor of b. Returns null when the
// two share no tree.
Node* commonAncestor(Node* a, Node* b) {
    for (Node* x = a; x; x = x->getParentNode())
        for (Node* y = b; y; y = y->getParentNode())
            if (x == y)
                return x;
    return nullptr;
}

}  // namespace host::du
