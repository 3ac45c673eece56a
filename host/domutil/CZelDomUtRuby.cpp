/*
 * Finds, adds and removes the parts of a ruby element. getRB and getRT return the first direct
 * child of the wanted kind. appendRB and appendRT reuse that child when present; otherwise they
 * create one, putting the base first and the annotation right after the base. deleteRuby moves the
 * kept content in front of the ruby, then frees the ruby.
 */
#include "platform/domutil/CZelDomUtRuby.h"

#include <vector>

#include "host/domutil/DomHelpers.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"

namespace {

// Only direct children are checked. A null parent gives null.
Element* firstChildOf(const Element* parent, int kind) {
    for (Node* n = parent ? parent->getFirstChild() : nullptr; n; n = n->getNextSibling())
        if (host::du::isKind(n, kind))
            return host::du::asElement(n);
    return nullptr;
}

}  // namespace

Element* CZelDomUtRuby::getRB(const Element* ruby) { return firstChildOf(ruby, ElementKind::RB); }

Element* CZelDomUtRuby::getRT(const Element* ruby) { return firstChildOf(ruby, ElementKind::RT); }

Element* CZelDomUtRuby::appendRB(Element* ruby) {
    if (!host::du::isKind(ruby, ElementKind::RUBY))
        return nullptr;
    if (Element* rb = getRB(ruby))
        return rb;
    Element* rb = ruby->getOwnerDocument()->createDefElement(ElementKind::RB);
    if (!rb)
        return nullptr;
    Node* first = ruby->getFirstChild();
    return (first ? ruby->insertBefore(rb, first) : ruby->appendChild(rb)) ? rb : nullptr;
}

Element* CZelDomUtRuby::appendRT(Element* ruby) {
    if (!host::du::isKind(ruby, ElementKind::RUBY))
        return nullptr;
    if (Element* rt = getRT(ruby))
        return rt;
    Element* rt = ruby->getOwnerDocument()->createDefElement(ElementKind::RT);
    if (!rt)
        return nullptr;
    Element* rb = getRB(ruby);
    return (rb ? ruby->insertAfter(rt, rb) : ruby->appendChild(rt)) ? rt : nullptr;
}

bool CZelDomUtRuby::deleteRuby(Element* ruby) {
    Node* parent = ruby ? ruby->getParentNode() : nullptr;
    if (!parent || !host::du::isKind(ruby, ElementKind::RUBY))
        return false;
    Element* rb = getRB(ruby);
    // The nodes are gathered first because insertBefore moves each one out of the list being
    // walked. With a base, all of the base's children are kept. Without one, the ruby's own
    // children are kept except RT and RP.
    std::vector<Node*> kept;
    for (Node* n = (rb ? rb : ruby)->getFirstChild(); n; n = n->getNextSibling())
        if (rb || !(host::du::isKind(n, ElementKind::RT) || host::du::isKind(n, ElementKind::RP)))
            kept.push_back(n);
    for (Node* n : kept)
        parent->insertBefore(n, ruby);
    ruby->getOwnerDocument()->deleteNodes(ruby);
    return true;
}
