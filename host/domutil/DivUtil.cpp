/*
 * Returns a layer's only child element, ignoring comments and white-space text; a second element
 * or any other non-blank node gives null.
 */
#include "platform/domutil/DivUtil.h"

#include "host/domutil/DomHelpers.h"

Element* DivUtil::getDivUnitedChildTarget(const Element* layer) {
    if (!layer)
        return nullptr;
    Element* only = nullptr;
    for (Node* n = layer->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() == Node::COMMENT_NODE || host::du::isBlankText(n))
            continue;
        Element* e = host::du::asElement(n);
        if (!e || only)
            return nullptr;
        only = e;
    }
    return only;
}
