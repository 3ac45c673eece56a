/*
 * Backs the document-wide property dialog that is opened on a BODY element. bind records the
 * target. For a BODY it finds the HEAD and, under either JSP version, collects the head's
 * directive and bean elements as unchanged entries. appendDialogPages builds the property pages
 * for whichever of head and body exist. commit notifies the host, then applies each entry's
 * recorded action to the head's DOM. bind must run first, because the other two read head_ and
 * body_.
 */
#include "pages/html/head/HeadPage.h"

#include "pages/html/head/ObjPropPageHead1.h"
#include "pages/html/head/ObjPropPageHead2.h"
#include "pages/html/head/ObjPropPageHead4.h"
#include "pages/html/head/ObjPropPageHeadScorm.h"
#include "pages/html/meta/ObjPropPageHead3.h"
#include "pages/html/meta/ObjPropPageHeadCss.h"
#include "pages/html/meta/ObjPropPageHeadIPhone.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelAdapterDocIF.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/head.h"
#include "resources/ids/meta.h"

namespace eAttr::Ai {

using namespace ElementKind;

HeadPage::HeadPage(CZelCoreAdapterIF* adapter, CFrmManagerIF* frames, PvcServant* pvc)
    : PvcPage(adapter, pvc), frames_(frames) {}

void HeadPage::bind(const HTMLRange& range) {
    Element* t = range.getTargetElement();
    if (!t)
        return;
    // A target that is not a BODY is still recorded, but head_ and body_ stay null, so no pages
    // are added later.
    target_ = t;
    kind_ = t->getElementID();
    if (kind_ != BODY)
        return;
    // The adapter's document is preferred, and the element's owner document is the fallback.
    Document* doc = getAdapter() && getAdapter()->getDocument() ? getAdapter()->getDocument() : t->getOwnerDocument();
    head_ = doc ? doc->getHEADElement() : nullptr;
    body_ = t;
    const JspVersion* jsp = getJspVersion();
    std::vector<int> kinds;
    if (jsp && jsp->IsJsp091())
        kinds = {BEAN, JSP_OTHER_DIRECTIVE};
    else if (jsp && jsp->IsJsp10())
        kinds = {JSP_USEBEAN, JSP_PAGE_DIRECTIVE, JSP_INCLUDE_DIRECTIVE, JSP_TAGLIB_DIRECTIVE};
    // Other JSP versions, no JSP version, or a missing HEAD collect nothing.
    if (kinds.empty() || !head_)
        return;
    std::vector<Element*> found;
    Zelopp::eDom::FindElementsInChildren(found, head_, kinds);
    for (Element* el : found)
        jspEntries_.push_back({el, nullptr, HeadJspEntry::kUnchanged});
}

void HeadPage::appendDialogPages(DialogPageList& list) {
    if (!head_ && !body_)
        return;
    titleId = IDS_TITLE_HEAD;
    Document* doc = body_ ? body_->getOwnerDocument() : head_->getOwnerDocument();
    list.push_back(std::make_unique<CZelObjPropPageHead1>(body_, frames_));
    if (body_)
        list.push_back(std::make_unique<CZelObjPropPageHead2>(body_));
    if (head_) {
        list.push_back(std::make_unique<CZelObjPropPageHead3>(head_));
        list.push_back(std::make_unique<CZelObjPropPageHeadCss>(head_));
        list.push_back(std::make_unique<CZelObjPropPageHeadScorm>(doc));
    }
    // The JSP head page comes here once that family is built.
    int count = static_cast<int>(list.size());
    list.push_back(std::make_unique<CZelObjPropPageHead4>(doc));
    CZelCoreAdapterIF* adapter = getAdapter();
    bool smartphone = COptionEngineer::flag(OptionKey::kSmartphone, false);
    // The smartphone option or target mode C picks the phone layout. Mode D picks the tablet
    // layout only when the phone layout was not chosen, so at most one of the two is added.
    if (head_ && (smartphone || (adapter && adapter->isTargetModeC(0))))
        list.push_back(std::make_unique<CZelObjPropPageHeadIPhone>(head_, IDD_OBJPROP_HEAD_IPHONE));
    else if (head_ && (smartphone || (adapter && adapter->isTargetModeD(0))))
        list.push_back(std::make_unique<CZelObjPropPageHeadIPhone>(head_, IDD_OBJPROP_HEAD_TABLET));
    // A request for the head source page starts on the general page.
    startIndex = requestedStart < count ? requestedStart : 0;
}

bool HeadPage::commit() {
    // An inactive page writes nothing and reports false.
    if (!active)
        return false;
    CZelAdapterDocIF* host = getAdapterDoc(getAdapter());
    // The host is notified before the HEAD check, so a page with no HEAD still reports a change.
    if (host)
        host->notifyDocumentChanged(1);
    if (!head_)
        return true;
    DomUtBase util(head_->getOwnerDocument());
    for (HeadJspEntry& e : jspEntries_) {
        // Entries still marked kUnchanged fall to default and are left alone.
        switch (e.action) {
        case HeadJspEntry::kAdd:
            if (e.newElement)
                Zelopp::eDom::AddElementAsLastChild(head_, e.newElement);
            break;
        case HeadJspEntry::kReplace:
            if (e.oldElement && e.newElement)
                util.replaceElement(e.oldElement, e.newElement);
            break;
        case HeadJspEntry::kDelete:
            // A delete destroys both the replacement element, if any, and the element found in the
            // head.
            if (e.newElement)
                Zelopp::eDom::DestroyElement(e.newElement);
            if (e.oldElement)
                Zelopp::eDom::DestroyElement(e.oldElement);
            break;
        default:
            break;
        }
    }
    return true;
}

}  // namespace eAttr::Ai
