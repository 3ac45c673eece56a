/*
 * Defines three logical pages, each accepting one element kind. Each adds its property pages to
 * the sheet's list once beginAppend succeeds with the page title, and adds nothing if beginAppend
 * fails. The PARAM page is added only when pvc_ defines the PARAM tag.
 */
#include "pages/html/objects/ObjectPages.h"

#include "pages/html/objects/EzwebObjCopyrightDlg.h"
#include "pages/html/objects/ObjPropPageApplet.h"
#include "pages/html/objects/ObjPropPageEmbed.h"
#include "pages/html/objects/ObjPropPageObject1.h"
#include "pages/html/objects/ObjPropPageParams.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/objects.h"

namespace eAttr::Ai {

using namespace ElementKind;

void AppletPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(APPLET); }

void AppletPage::appendDialogPages(DialogPageList& list) {
    if (!beginAppend(IDS_TITLE_APPLET))
        return;
    // The applet of that name, and applets of pages with JSP, may let
    // scripts use them (MAYSCRIPT).
    const JspVersion* jsp = getJspVersion();
    // A name match, ignoring case, takes precedence over JSP; otherwise a JSP-enabled page gets
    // the JSP applet page, and any other page gets the plain one.
    if (zel::equalsNoCase(element_->getAttribute(L"NAME"), L"Quillon"))
        list.push_back(std::make_unique<CZelObjPropPageAppletQuillon>(element_));
    else if (jsp && jsp->IsJspEnabled())
        list.push_back(std::make_unique<CHtmAppletMSPage>(element_));
    else
        list.push_back(std::make_unique<CZelObjPropPageApplet>(element_));
    if (pvc_->isTagDefined(PARAM))
        list.push_back(std::make_unique<CZelObjPropPageApplet2>(element_));
}

void ObjectPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(OBJECT); }

void ObjectPage::appendDialogPages(DialogPageList& list) {
    // The title depends on the element, so without one no page is added.
    if (!element_)
        return;
    // ActiveX is tested before DTC, so an element that is both gets the ActiveX title.
    int title = element_->isActiveX() ? IDS_TITLE_ACTIVEX : element_->isDTC() ? IDS_TITLE_DTC : IDS_TITLE_OBJECT;
    if (!beginAppend(title))
        return;
    list.push_back(std::make_unique<CZelObjPropPageObject1>(element_));
    if (pvc_->isTagDefined(PARAM))
        list.push_back(std::make_unique<CZelObjPropPageObject2>(element_));
    if (getAdapter() && getAdapter()->isEzwebMode(0))
        list.push_back(std::make_unique<CZelEzwebObjCopyrightDlg>(element_));
    appendAdvancedPage(list, element_);
}

void EmbedPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(EMBED); }

void EmbedPage::appendDialogPages(DialogPageList& list) {
    if (beginAppend(IDS_TITLE_EMBED))
        list.push_back(std::make_unique<CZelObjPropPageEmbed>(element_));
}

}  // namespace eAttr::Ai
