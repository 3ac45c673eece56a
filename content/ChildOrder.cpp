/*
 * Keeps list children in list order while disturbing the surrounding content as little as
 * possible. PutInListOrder locates the listed children while skipping white text and comments
 * (IsLayoutOnly), then exchanges nodes in place with SwapIntoSlots. LinkOnOwnLine places a new
 * child and copies its neighbour's line break and indentation.
 */
#include "content/ChildOrder.h"

#include <algorithm>
#include <cwctype>

#include "platform/dom/CharacterData.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/domutil/eDom.h"

namespace Zelopp::eDom {

// slots is taken by value because it is updated as a working record of which element now stands in
// each position.
void SwapIntoSlots(std::vector<Element*> slots, const std::vector<Element*>& ordered) {
    for (size_t i = 0; i < slots.size() && i < ordered.size(); ++i) {
        Element* a = slots[i];
        Element* b = ordered[i];
        if (a == b)
            continue;
        SwapNode(a, b);
        // After the swap, a stands where b stood, and that place is among the later slots.
        // Example: slots [A,B,C], ordered [C,A,B]. At i=0, A and C swap, giving [C,B,A]. At i=1, B
        // and A swap, giving [C,A,B]. At i=2 the slot already matches.
        auto held = std::find(slots.begin() + static_cast<std::ptrdiff_t>(i), slots.end(), b);
        if (held != slots.end())
            *held = a;
        slots[i] = b;
    }
}

bool IsLayoutOnly(const Node* node) {
    if (!node)
        return true;
    if (node->getNodeType() == Node::COMMENT_NODE)
        return true;
    if (node->getNodeType() != Node::TEXT_NODE)
        return false;
    std::wstring data = static_cast<const Text*>(node)->getData();
    // An empty text counts as layout only, since all_of is true over an empty range.
    return std::all_of(data.begin(), data.end(), [](wchar_t c) { return std::iswspace(c) != 0; });
}

bool PutInListOrder(Element* parent, const std::vector<Element*>& ordered) {
    if (!parent)
        return false;
    for (Element* e : ordered)
        if (e->getParentNode() != parent)
            return false;
    auto isListed = [&](const Node* n) { return std::find(ordered.begin(), ordered.end(), n) != ordered.end(); };

    // The list children in document order, and whether other content
    // stands between them.
    std::vector<Element*> slots;
    bool gap = false, other = false;
    for (Node* n = parent->getFirstChild(); n; n = n->getNextSibling()) {
        if (IsLayoutOnly(n))
            continue;
        if (isListed(n)) {
            // A gap is set only when other content stands between two listed children. "A, script,
            // B" sets it; "script, A, B" does not.
            gap = gap || (other && !slots.empty());
            slots.push_back(static_cast<Element*>(n));
            other = false;
        } else {
            other = true;
        }
    }
    // This is checked before the gap, so a scattered list that is already in order still returns
    // true.
    if (slots == ordered)
        return true;
    if (gap)
        return false;
    SwapIntoSlots(slots, ordered);
    return true;
}

bool StandInOneRun(const Element* parent, const std::vector<Element*>& children) {
    if (!parent)
        return children.empty();
    size_t seen = 0;
    bool started = false;
    // The walk stops once all children have been seen, so content after the last one is ignored. A
    // child that is not directly under parent is never counted, which makes the result false.
    for (Node* n = parent->getFirstChild(); n && seen < children.size(); n = n->getNextSibling()) {
        bool listed = std::find(children.begin(), children.end(), n) != children.end();
        if (listed) {
            started = true;
            ++seen;
        } else if (started && !IsLayoutOnly(n)) {
            return false;
        }
    }
    return seen == children.size();
}

namespace {

bool isWhiteText(const Node* n) {
    return n && n->getNodeType() == Node::TEXT_NODE && IsLayoutOnly(n);
}

/// The line break and indentation that end the white text before node
/// ("\n  ", "\r\n\t"); empty when node does not start a line.
std::wstring indentBefore(const Node* node) {
    const Node* before = node ? node->getPreviousSibling() : nullptr;
    if (!before || before->getNodeType() != Node::TEXT_NODE)
        return std::wstring();
    std::wstring data = static_cast<const Text*>(before)->getData();
    size_t lf = data.rfind(L'\n');
    if (lf == std::wstring::npos)
        return std::wstring();
    for (size_t i = lf + 1; i < data.size(); ++i)
        if (data[i] != L' ' && data[i] != L'\t')
            return std::wstring();
    // Keeps a \r before the last \n so the copied break matches the document's line endings:
    // "x\r\n  " gives "\r\n  ".
    size_t start = lf > 0 && data[lf - 1] == L'\r' ? lf - 1 : lf;
    return data.substr(start);
}

}  // namespace

bool LinkOnOwnLine(Element* parent, Element* child, Node* after) {
    if (!parent || !child)
        return false;
    Document* doc = parent->getOwnerDocument();
    // Where the child goes: after `after`, or before the white text that
    // ends parent's content (the line of its end tag).
    Node* before = nullptr;
    Node* sibling = after;
    if (!after) {
        Node* last = parent->getLastChild();
        // The white text before parent's end tag stays after the new child. The indentation is
        // copied from the last non-white sibling.
        if (isWhiteText(last)) {
            before = last;
            sibling = last->getPreviousSibling();
            while (sibling && isWhiteText(sibling))
                sibling = sibling->getPreviousSibling();
        } else {
            sibling = last;
        }
    }
    std::wstring indent = sibling ? indentBefore(sibling) : std::wstring();
    bool linked = false;
    if (after)
        linked = parent->insertAfter(child, after) != nullptr;
    else if (before)
        linked = parent->insertBefore(child, before) != nullptr;
    else
        linked = AddElementAsLastChild(parent, child);
    if (!linked)
        return false;
    // If the indentation text cannot be linked, it is deleted so no unlinked text node remains.
    if (!indent.empty() && doc)
        if (Text* text = doc->createTextNode(indent))
            if (!parent->insertBefore(text, child))
                doc->deleteNodes(text);
    return true;
}

Element* InsertionPoint(Element* parent, const std::vector<Element*>& children) {
    if (children.empty() || children.back()->getParentNode() != parent)
        return nullptr;
    return children.back();
}

}  // namespace Zelopp::eDom
