/*
 * Binds a simple page to a range's target element only when that element's ID is among the kinds
 * the subclass appends. The PVC variant also gates appending dialog pages on the document type
 * defining the bound element's tag.
 */
#include "framework/SimplePage.h"

#include <algorithm>

#include "platform/dom/Element.h"
#include "platform/domutil/PvcServant.h"

namespace eAttr::Ai {

Element* acceptedTarget(const HTMLRange& range, const std::vector<int>& kinds) {
    Element* target = range.getTargetElement();
    if (!target)
        return nullptr;
    bool accepted = std::find(kinds.begin(), kinds.end(), target->getElementID()) != kinds.end();
    return accepted ? target : nullptr;
}

void SimplePage::bind(const HTMLRange& range) {
    // Without a target the earlier binding is kept, whereas a target of an unaccepted kind clears
    // it to null.
    if (!range.getTargetElement())
        return;
    std::vector<int> kinds;
    addAcceptedKinds(kinds);
    element_ = acceptedTarget(range, kinds);
}

void SimplePvcPage::bind(const HTMLRange& range) {
    if (!range.getTargetElement())
        return;
    std::vector<int> kinds;
    addAcceptedKinds(kinds);
    element_ = acceptedTarget(range, kinds);
}

bool SimplePvcPage::beginAppend(int title) {
    if (!element_ || !pvc_ || !pvc_->isTagDefined(element_->getElementID()))
        return false;
    startIndex = 0;
    titleId = title;
    return true;
}

}  // namespace eAttr::Ai
