#pragma once
// Which nodes an element may hold: the coarse HTML content model the
// editing pages check before they put parsed source into the page.

#include "platform/dom/Node.h"

namespace Zelopp::eDom {

/// Whether parent (an element, or the document) may hold node as a child:
/// an empty element holds nothing; table, list and selection parts only go
/// into their own containers; blocks do not go into text-level elements;
/// document-level elements (HTML, HEAD, BODY, FRAMESET...) not into content.
/// Server-side, JSP, custom and unknown tags, comments and white space go
/// anywhere that holds content.
bool canContainNode(const Node* parent, const Node* node);

}  // namespace Zelopp::eDom
