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

bool MoveToEndInOrder(Element* parent, const std::vector<Element*>& ordered) {
    if (!parent)
        return false;
    for (Element* e : ordered)
        if (e->getParentNode() != parent)
            return false;
    auto isListed = [&](const Node* n) { return std::find(ordered.begin(), ordered.end(), n) != ordered.end(); };

    std::vector<const Node*> current, wanted, slots;
    for (Node* n = parent->getFirstChild(); n; n = n->getNextSibling()) {
        if (IsLayoutOnly(n))
            continue;
        current.push_back(n);
        if (!isListed(n))
            wanted.push_back(n);
    }
    wanted.insert(wanted.end(), ordered.begin(), ordered.end());
    if (current == wanted)
        return true;

    // Already last, only out of order among themselves: exchange places.
    size_t others = wanted.size() - ordered.size();
    bool listedLast = std::none_of(current.begin() + static_cast<std::ptrdiff_t>(others), current.end(),
                                   [&](const Node* n) { return !isListed(n); });
    if (listedLast) {
        std::vector<Element*> inPlace;
        for (size_t i = others; i < current.size(); ++i)
            inPlace.push_back(const_cast<Element*>(static_cast<const Element*>(current[i])));
        SwapIntoSlots(inPlace, ordered);
        return true;
    }
    for (Element* e : ordered) {
        parent->removeChild(e);
        parent->appendChild(e);
    }
    return true;
}

}  // namespace Zelopp::eDom
