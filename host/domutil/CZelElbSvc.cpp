// The SCORM marker: <meta name="scorm" content="enabled"> in the head.

#include "platform/domutil/CZelElbSvc.h"

#include "host/domutil/DomHelpers.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"

namespace {
// Looks only at direct children of HEAD, and matches the META's NAME without regard to case. Gives
// null for no document, no HEAD or no match.
Element* marker(Document* doc) {
    Element* head = doc ? doc->getHEADElement() : nullptr;
    for (Node* n = head ? head->getFirstChild() : nullptr; n; n = n->getNextSibling()) {
        Element* e = host::du::asElement(n);
        if (e && e->getElementID() == ElementKind::META && host::du::iequals(e->getAttribute(L"NAME"), L"scorm"))
            return e;
    }
    return nullptr;
}
}  // namespace

bool CZelElbSvc::isSCORMEnabled() const {
    Element* m = marker(doc_);
    return m && host::du::iequals(m->getAttribute(L"CONTENT"), L"enabled");
}

// True only when the page changed. Asking for the state already in place gives false. The second
// argument is not used.
bool CZelElbSvc::enableSCORM(bool enable, bool) {
    if (enable == isSCORMEnabled())
        return false;
    Element* m = marker(doc_);
    if (!enable) {
        // Reaching here with enable false means the marker was found and reads enabled, so m is
        // non-null.
        doc_->deleteNodes(m);
        return true;
    }
    Element* head = doc_ ? doc_->getHEADElement() : nullptr;
    if (!head)
        return false;
    if (!m) {
        m = doc_->createDefElement(ElementKind::META);
        // A META that was made but could not be linked is freed rather than left outside the tree.
        if (!m || !head->appendChild(m)) {
            if (m)
                doc_->deleteNodes(m);
            return false;
        }
        m->setAttribute(L"name", L"scorm");
    }
    // An existing marker keeps its NAME and has only CONTENT rewritten; for example, content="off"
    // becomes "enabled".
    m->setAttribute(L"content", L"enabled");
    return true;
}
