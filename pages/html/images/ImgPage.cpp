/*
 * Builds the dialog pages for an IMG: bind keeps the range's target only when it is an IMG, and
 * appendDialogPages adds pages only for such an element whose tag the document type defines.
 */
#include "pages/html/images/ImgPage.h"

#include "pages/html/images/ObjPropPageImg.h"
#include "pages/html/images/ObjPropPageImg1.h"
#include "pages/html/mobile/EzwebPages.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/images.h"

namespace eAttr::Ai {

void ImgPage::bind(const HTMLRange& range) {
    DynPvcPage::bind(range);
    Element* target = range.getTargetElement();
    if (target && target->getElementID() == ElementKind::IMG)
        element_ = target;
}

void ImgPage::appendDialogPages(DialogPageList& list) {
    // Without a pvc every tag and attribute counts as defined.
    if (!element_ || (pvc_ && !pvc_->isTagDefined(ElementKind::IMG)))
        return;
    titleId = IDS_TITLE_IMG;
    list.push_back(std::make_unique<CZelObjPropPageImg>(element_));
    // The dynamic image page (with JSP) joins this row once that family exists.
    startIndex = 0;
    if (auto title = makeEzwebTitlePage(*this, 0))
        list.push_back(std::move(title));
    // The map page is added when the document type defines any one of ISMAP, USEMAP or NAME.
    auto defines = [&](const wchar_t* name) { return !pvc_ || pvc_->isAttrDefined(ElementKind::IMG, name); };
    if (defines(L"ISMAP") || defines(L"USEMAP") || defines(L"NAME"))
        list.push_back(std::make_unique<CZelObjPropPageImg1>(element_));
    if (getAdapter() && getAdapter()->isEzwebMode(0))
        list.push_back(std::make_unique<CZelEzwebImgCopyrightDlg>(element_));
}

}  // namespace eAttr::Ai
