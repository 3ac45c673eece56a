/*
 * Narrows the document utilities' any-depth search for elements of a kind, either to direct
 * children or to descendants not inside a nested owner element.
 */
#include "content/ChildElements.h"

#include <algorithm>

#include "platform/domutil/eDom.h"

namespace Zelopp::eDom {

std::vector<Element*> OwnDescendants(const Element* parent, int kind, std::initializer_list<int> owners) {
    std::vector<Element*> found;
    FindElementsInChildren(found, parent, kind);
    auto nestedOwner = [&](const Element* e) {
        // Walks up only as far as parent. An ancestor of an owner kind in between means e belongs
        // to that nested owner, e.g. a PARAM of an OBJECT inside the parent.
        for (Element* a = GetParentElement(e); a && a != parent; a = GetParentElement(a))
            if (std::find(owners.begin(), owners.end(), a->getElementID()) != owners.end())
                return true;
        return false;
    };
    std::erase_if(found, nestedOwner);
    return found;
}

std::vector<Element*> DirectChildren(const Element* parent, int kind) {
    std::vector<Element*> found;
    FindElementsInChildren(found, parent, kind);
    std::erase_if(found, [&](const Element* e) { return e->getParentNode() != parent; });
    return found;
}

}  // namespace Zelopp::eDom
