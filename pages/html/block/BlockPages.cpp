/*
 * Binds block-level elements and RUBY, SCRIPT and MARQUEE to their dialog pages. The SimplePvcPage
 * pages list their kinds and open each append with beginAppend, which takes the row title; a false
 * answer adds nothing. RubyPage and MarqueePage bind their element themselves, set startIndex and
 * titleId directly and add their page only while an element is bound. The lambdas handed to the
 * paragraph, DIV and RUBY dialog pages write back into element_, so the logical page tracks what
 * the dialog page did to the element.
 */
#include "pages/html/block/BlockPages.h"

#include "pages/html/block/HtmMarqueePage.h"
#include "pages/html/block/ObjPropPageDiv.h"
#include "pages/html/block/ObjPropPageHr.h"
#include "pages/html/block/ObjPropPageP.h"
#include "pages/html/block/ObjPropPageRuby.h"
#include "pages/html/block/ObjPropPageScript.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/block.h"
#include "resources/ids/content.h"

namespace eAttr::Ai {

using namespace ElementKind;

void ParagraphPage::addAcceptedKinds(std::vector<int>& kinds) {
    kinds.insert(kinds.end(), {ADDRESS, BLOCKQUOTE, H1, H2, H3, H4, H5, H6, P, PRE});
}

void ParagraphPage::appendDialogPages(DialogPageList& list) {
    if (!beginAppend(IDS_TITLE_PARAGRAPH))
        return;
    // The callback re-points element_ at whatever element the dialog page reports, so getElement
    // stays valid after the paragraph is replaced.
    list.push_back(std::make_unique<CZelObjPropPageP>(element_, [this](Element* el) { element_ = el; }));
}

void DivPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.insert(kinds.end(), {CENTER, DIV}); }

// Without an adapter the layer test cannot be made, and the element is handled as a plain DIV or
// CENTER.
void DivPage::appendDialogPages(DialogPageList& list) {
    // A layer has the layer sheet of its own.
    if (element_ && getAdapter() && getAdapter()->isLayerElement(element_))
        return;
    if (!beginAppend(IDS_TITLE_DIV))
        return;
    list.push_back(std::make_unique<CZelObjPropPageDiv>(element_, [this](Element* el) { element_ = el; }));
}

void HrPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(HR); }

void HrPage::appendDialogPages(DialogPageList& list) {
    if (beginAppend(IDS_TITLE_HR))
        list.push_back(std::make_unique<CZelObjPropPageHr>(element_));
}

void ScriptPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(SCRIPT); }

void ScriptPage::appendDialogPages(DialogPageList& list) {
    // The script row is named like the script column of the head's lists.
    if (beginAppend(IDS_SCRIPT_COL_SOURCE))
        list.push_back(std::make_unique<CZelObjPropPageScript>(element_, getAdapter()));
}

// Only a RUBY target is taken; any other target keeps the earlier element and bound_ unchanged, so
// commit still answers for the last ruby bound.
void RubyPage::bind(const HTMLRange& range) {
    Element* el = range.getTargetElement();
    if (!el || el->getElementID() != RUBY)
        return;
    element_ = el;
    bound_ = true;
}

// Besides a bound ruby, the page needs a servant whose document type defines RUBY.
void RubyPage::appendDialogPages(DialogPageList& list) {
    if (!element_ || !pvc_ || !pvc_->isTagDefined(RUBY))
        return;
    startIndex = 0;
    titleId = IDS_TITLE_RUBY;
    // The callback clears element_, so once the dialog page reports the ruby removed, getElement
    // yields null.
    list.push_back(std::make_unique<CZelObjPropPageRuby>(element_, [this] { element_ = nullptr; }));
}

void MarqueePage::bind(const HTMLRange& range) {
    Element* el = range.getTargetElement();
    if (el && el->getElementID() == MARQUEE)
        element_ = el;
}

// Unlike RUBY, MARQUEE is not checked against the document type here.
void MarqueePage::appendDialogPages(DialogPageList& list) {
    if (!element_)
        return;
    startIndex = 0;
    titleId = IDS_TITLE_MARQUEE;
    // The dialog page is handed this logical page and reads its element through getElement at
    // construction.
    list.push_back(std::make_unique<CHtmMarqueePage>(this, pvc_));
}

}  // namespace eAttr::Ai
