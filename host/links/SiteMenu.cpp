// A link menu of the site manager is an element it marks with the attribute
// "zel:sitemenu"; the links inside it are the menu's.

#include "platform/services/links/LinkElements.h"

bool CZelDomUtSiteMenu::isLinkMenuLink(const Element* link) {
    for (Node* n = link ? link->getParentNode() : nullptr; n; n = n->getParentNode())
        if (n->getNodeType() == Node::ELEMENT_NODE && static_cast<Element*>(n)->getAttributeNode(L"zel:sitemenu"))
            return true;
    return false;
}
