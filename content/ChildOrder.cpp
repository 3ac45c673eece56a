#include "content/ChildOrder.h"

#include <algorithm>
#include <cwctype>

#include "platform/dom/CharacterData.h"
#include "platform/dom/Element.h"
#include "platform/domutil/eDom.h"

namespace Zelopp::eDom {

void SwapIntoSlots(std::vector<Element*> slots, const std::vector<Element*>& ordered) {
    for (size_t i = 0; i < slots.size() && i < ordered.size(); ++i) {
        Element* a = slots[i];
        Element* b = ordered[i];
        if (a == b)
            continue;
        SwapNode(a, b);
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
            gap = gap || (other && !slots.empty());
            slots.push_back(static_cast<Element*>(n));
            other = false;
        } else {
            other = true;
        }
    }
    if (slots == ordered)
        return true;
    if (!gap) {
        SwapIntoSlots(slots, ordered);
        return true;
    }
    for (Element* e : ordered) {
        parent->removeChild(e);
        parent->appendChild(e);
    }
    return true;
}

Element* InsertionPoint(Element* parent, const std::vector<Element*>& children) {
    if (children.empty() || children.back()->getParentNode() != parent)
        return nullptr;
    return children.back();
}

}  // namespace Zelopp::eDom
