// The style-nest steps of DomUtBase: the elements that enclose a selection
// and the places where a text-level element can go.

#include <algorithm>

#include "host/doctypes/KindNames.h"
#include "host/domutil/DocumentContext.h"
#include "host/domutil/DomHelpers.h"
#include "platform/dom/ElementKind.h"
#include "platform/dom/ElementType.h"
#include "platform/domutil/DomUtBase.h"

using host::du::asElement;

namespace {

// Elements whose content is structure, never text-level elements.
constexpr int kNoInlineContent[] = {
    ElementKind::HTML,     ElementKind::HEAD,  ElementKind::TABLE,    ElementKind::TBODY, ElementKind::THEAD,
    ElementKind::TFOOT,    ElementKind::TR,    ElementKind::COLGROUP, ElementKind::UL,    ElementKind::OL,
    ElementKind::DIR,      ElementKind::MENU,  ElementKind::DL,       ElementKind::SELECT, ElementKind::OPTGROUP,
    ElementKind::FRAMESET, ElementKind::MAP,
};

// Whether el may take text-level children. False for null, for the structural kinds listed above,
// for element types whose container type is neither CONTAINER_ELEMENTS nor CONTAINER_BODY, and for
// tags the document's type table calls block-only. A kind with no HTML tag name passes.
bool holdsInline(const Element* el, const Document* doc) {
    if (!el)
        return false;
    int kind = el->getElementID();
    if (std::find(std::begin(kNoInlineContent), std::end(kNoInlineContent), kind) != std::end(kNoInlineContent))
        return false;
    if (const ElementType* type = el->getElementType(); type && type->getContainerType() != ElementType::CONTAINER_ELEMENTS &&
                                                         type->getContainerType() != ElementType::CONTAINER_BODY)
        return false;
    auto tag = host::htmlTagName(kind);
    return tag.empty() || !host::docTypeTableFor(doc).isBlockOnly(tag);
}

}  // namespace

// Collects each element from node itself up to the root whose kind is in kinds, nearest first,
// appending to result without clearing it. Returns how many were added; the flag is unused.
int DomUtBase::getAllParentElementEx(std::vector<Element*>& result, Node* node, const std::vector<int>& kinds,
                                     bool) const {
    int found = 0;
    for (Node* n = node; n; n = n->getParentNode()) {
        Element* e = asElement(n);
        if (e && std::find(kinds.begin(), kinds.end(), e->getElementID()) != kinds.end()) {
            result.push_back(e);
            ++found;
        }
    }
    return found;
}

// Moves all of node's children into el, then makes el node's only child; el must not already be in
// a document.
bool DomUtBase::insertUnder(Node* node, Element* el) const {
    if (!node || !el || el->hasAncestorDocument())
        return false;
    // Takes the first child each time, since appendChild removes it from node.
    while (Node* child = node->getFirstChild())
        el->appendChild(child);
    return node->appendChild(el) != nullptr;
}

// Puts el where node stood and node inside it. node needs a parent, and el must not already be in
// a document.
Element* DomUtBase::insertParent(Node* node, Element* el) const {
    Node* parent = node ? node->getParentNode() : nullptr;
    if (!parent || !el || el->hasAncestorDocument())
        return nullptr;
    if (!parent->insertBefore(el, node))
        return nullptr;
    el->appendChild(node);
    return el;
}

// Creates the element and deletes it again if it cannot be placed, so a failure leaves no stray
// node.
Element* DomUtBase::insertParent(Node* node, int kind, bool) const {
    Element* el = createElementbyId(kind);
    if (!el)
        return nullptr;
    if (insertParent(node, el))
        return el;
    doc_->deleteNodes(el);
    return nullptr;
}

// For an inline kind, returns node when a new element of that kind may go there, and null
// otherwise. That is a text or inline node whose parent holds text-level content, or a node that
// holds it itself.
Node* DomUtBase::getCanContainNode(Node* node, int kind, bool, bool) const {
    if (!node || !host::isInlineKind(kind))
        return nullptr;
    Element* el = asElement(node);
    bool textLevel = host::du::isTextLike(node) || (el && host::isInlineKind(el->getElementID()));
    if (textLevel && holdsInline(asElement(node->getParentNode()), doc_))
        return node;
    return holdsInline(el, doc_) ? node : nullptr;
}

// Finds the nearest element of kind at or above node and hands it to deleteOnlySpecifiedNode.
bool DomUtBase::deleteElement(Node* node, int kind, bool) const {
    Element* el = isTagExist(kind, node, true);
    return el && deleteOnlySpecifiedNode(el, false);
}

// Same as deleteElement; the last flag is unused.
bool DomUtBase::removeElement(Node* node, int kind, bool flag, bool) const { return deleteElement(node, kind, flag); }
