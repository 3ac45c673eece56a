#include "content/Cdata.h"

#include "content/ChildElements.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"

namespace Zelopp::eDom {

void Cdata::load() {
    Element* e = sourceElement();
    if (!e || !text_)
        return;
    *text_ = CGetChildCDATA(e);
}

void Cdata::save() {
    Element* e = targetElement();
    if (!e || !text_)
        return;
    // Writing what is already there would still count as an edit for the host.
    if (CGetChildCDATA(e) == text_->str())
        return;
    if (!text_->IsEmpty())
        ReplaceChildCDATA(e, *text_);
    else
        RemoveChildCDATA(e);
}

FBackCdata::FBackCdata(CString* text, Element* plugin) : Cdata(plugin, text) {
    // Only the plugin's own fallback children count: save removes exactly
    // those when the text is emptied.
    std::vector<Element*> children = DirectChildren(plugin, ElementKind::JSP_FALLBACK);
    if (!children.empty())
        child_ = children.front();
}

Element* FBackCdata::targetElement() {
    if (child_ || !element_)
        return child_;
    child_ = CreateElement(element_->getOwnerDocument(), ElementKind::JSP_FALLBACK);
    if (child_ && !AddElementAsFirstChild(element_, child_)) {
        DestroyElement(child_);
        child_ = nullptr;
    }
    return child_;
}

void FBackCdata::save() {
    if (!text_ || !element_)
        return;
    if (!text_->IsEmpty()) {
        Cdata::save();
        return;
    }
    DestroyChildrenById(element_, ElementKind::JSP_FALLBACK);
    child_ = nullptr;
}

}  // namespace Zelopp::eDom
