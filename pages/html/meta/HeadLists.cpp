/*
 * Helpers the head's list pages share when writing their rows back. New elements are linked in
 * after a moving last node. The listed elements are swapped into the slots those same elements
 * already hold. Deleted ones are removed, and once anything changed the implied HTML and HEAD
 * start tags are written out.
 */
#include "pages/html/meta/HeadLists.h"

#include <algorithm>

#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/eDom.h"

namespace zel::head {

void makeHeadExplicit(Document* doc) {
    if (!doc)
        return;
    Element* html = doc->getHTMLElement();
    if (html && html->getStartSource().empty())
        html->specifyTag();
    Element* head = doc->getHEADElement();
    if (head && head->getStartSource().empty())
        head->specifyTag();
}

void placeAfter(Element* head, Element* el, Node* last) {
    // A last that is null, or no longer a child of head, falls back to appending at the end.
    if (last && last->getParentNode() == head)
        head->insertAfter(el, last);
    else
        head->appendChild(el);
}

bool reorderInPlace(const std::vector<Element*>& wanted) {
    // The places, in document order: the same elements as they stand now.
    std::vector<Element*> places = wanted;
    // Orders by walking a's following siblings, so all the elements are expected to share one
    // parent.
    std::sort(places.begin(), places.end(), [](Element* a, Element* b) {
        for (Node* n = a->getNextSibling(); n; n = n->getNextSibling())
            if (n == b)
                return true;
        return false;
    });
    bool moved = false;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (places[i] == wanted[i])
            continue;
        // Example: wanted C,A,B over places A,B,C. At i=0, A and C swap (C,B,A); at i=1, B and A
        // swap (C,A,B); i=2 already matches. After each swap, places mirrors the DOM.
        auto other = std::find(places.begin() + i, places.end(), wanted[i]);
        Zelopp::eDom::SwapNode(places[i], wanted[i]);
        std::iter_swap(places.begin() + i, other);
        moved = true;
    }
    return moved;
}

Element* addAfterLast(DomUtBase& util, int kind, Element* head, Node*& last) {
    Element* el = util.createElementbyId(kind);
    if (!el)
        return nullptr;
    placeAfter(head, el, last);
    last = el;
    return el;
}

bool finishList(DomUtBase& util, std::vector<Element*>& deleted, const std::vector<Element*>& order,
                bool reorderable, bool wrote) {
    for (Element* el : deleted) {
        util.deleteNodes(el);
        wrote = true;
    }
    // Cleared so that a later apply does not delete the same elements again.
    deleted.clear();
    if (reorderable)
        wrote |= reorderInPlace(order);
    if (wrote)
        makeHeadExplicit(util.getDocument());
    return wrote;
}

}  // namespace zel::head
