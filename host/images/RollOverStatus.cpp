/*
 * Tells whether el is an IMG element marked as a rollover, limited to doc_'s own elements when
 * doc_ is set.
 */
#include "platform/services/CZelRollOverStatus.h"

#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"

bool CZelRollOverStatus::isRollOver(Element* el) const {
    return el && el->getElementID() == ElementKind::IMG && (!doc_ || el->getOwnerDocument() == doc_) &&
           el->isRollOver();
}
