/*
 * Turns a selector's matches into a cell selection when every match is a TD or TH under the same
 * nearest TABLE ancestor. tableOf walks up the parents to find that table, and indexInParent
 * counts earlier siblings to give the child index a range point needs.
 */
#include "app/CellRange.h"

#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"

namespace zelattr {

namespace {

Element* tableOf(const Element* cell) {
    for (Node* p = cell->getParentNode(); p; p = p->getParentNode())
        if (p->getNodeType() == Node::ELEMENT_NODE && static_cast<Element*>(p)->getElementID() == ElementKind::TABLE)
            return static_cast<Element*>(p);
    return nullptr;
}

int indexInParent(const Node* node) {
    int index = 0;
    for (Node* n = node->getPreviousSibling(); n; n = n->getPreviousSibling())
        ++index;
    return index;
}

}  // namespace

bool selectCellRange(const std::vector<Element*>& found, Node*& target, dom::Range& selection) {
    if (found.size() < 2)
        return false;
    Element* table = tableOf(found.front());
    for (Element* el : found) {
        int kind = el->getElementID();
        // A cell outside any table (table null) or under a different nearest table, such as one
        // nested in a cell, rejects the whole list.
        if ((kind != ElementKind::TD && kind != ElementKind::TH) || !table || tableOf(el) != table)
            return false;
    }
    Element* first = found.front();
    Element* last = found.back();
    if (!first->getParentNode() || !last->getParentNode())
        return false;
    target = first;
    // The range spans parents, so cells in different rows give a range from the first cell's row
    // to the last cell's row.
    selection = dom::Range(first->getParentNode(), indexInParent(first), last->getParentNode(), indexInParent(last) + 1);
    return true;
}

}  // namespace zelattr
