/*
 * FramePage and FramesetPage share FramePageBase's bind and visibility test and differ only in the
 * element kind and the dialog pages they add. bind keeps the range's target only when its kind
 * matches kind(). appendDialogPages then adds two pages when shows() holds. A frame gets Frame0
 * and Frame1, and a frameset gets Frameset and Frame1, both opening on the first.
 */
#include "pages/html/frames/FramePages.h"

#include "pages/html/frames/ObjPropPageFrame0.h"
#include "pages/html/frames/ObjPropPageFrame1.h"
#include "pages/html/frames/ObjPropPageFrameset.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/frames.h"

namespace eAttr::Ai {

void FramePageBase::bind(const HTMLRange& range) {
    Element* el = range.getTargetElement();
    // A target of another kind leaves element_ as it was.
    if (el && el->getElementID() == kind())
        element_ = el;
}

bool FramePageBase::shows() const {
    // Without a pvc the tag test is skipped, so an element alone is enough.
    return element_ && (!pvc_ || (pvc_->isTagDefined(ElementKind::FRAME) && pvc_->isTagDefined(ElementKind::FRAMESET)));
}

int FramePage::kind() const { return ElementKind::FRAME; }

void FramePage::appendDialogPages(DialogPageList& list) {
    if (!shows())
        return;
    // Index 0 opens the sheet on the first of the two pages added below.
    startIndex = 0;
    titleId = IDS_TITLE_FRAME;
    list.push_back(std::make_unique<CZelObjPropPageFrame0>(element_));
    list.push_back(std::make_unique<CZelObjPropPageFrame1>(element_));
}

int FramesetPage::kind() const { return ElementKind::FRAMESET; }

void FramesetPage::appendDialogPages(DialogPageList& list) {
    if (!shows())
        return;
    startIndex = 0;
    titleId = IDS_TITLE_FRAMESET;
    list.push_back(std::make_unique<CZelObjPropPageFrameset>(element_));
    list.push_back(std::make_unique<CZelObjPropPageFrame1>(element_));
}

}  // namespace eAttr::Ai
