/*
 * Two iframe pages add the same single CZelObjPropPageIFrame dialog page. IframePage decides
 * through beginAppend. IFramePage binds the target itself and shows only when the pvc defines
 * IFRAME.
 */
#include "pages/html/frames/IframePages.h"

#include "pages/html/frames/ObjPropPageIFrame.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/frames.h"

namespace eAttr::Ai {

using ElementKind::IFRAME;

// IframePage accepts IFRAME as its only element kind.
void IframePage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(IFRAME); }

void IframePage::appendDialogPages(DialogPageList& list) {
    if (beginAppend(IDS_TITLE_IFRAME))
        list.push_back(std::make_unique<CZelObjPropPageIFrame>(element_));
}

void IFramePage::bind(const HTMLRange& range) {
    Element* el = range.getTargetElement();
    if (!el || el->getElementID() != IFRAME)
        return;
    // Both fields take the target; a target that is not an IFRAME leaves them unchanged.
    element_ = frame_ = el;
}

void IFramePage::appendDialogPages(DialogPageList& list) {
    // Unlike the frame pages, a missing pvc hides this page.
    if (!element_ || !pvc_ || !pvc_->isTagDefined(IFRAME))
        return;
    startIndex = 0;
    titleId = IDS_TITLE_IFRAME;
    list.push_back(std::make_unique<CZelObjPropPageIFrame>(element_));
}

}  // namespace eAttr::Ai
