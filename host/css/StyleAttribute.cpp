/*
 * Edits a copy of an element's STYLE attribute. Set captures the element, the text and the
 * manager. The get, set and clear calls work only on the copy through the host property helpers.
 * UpdateElement writes the copy back and refreshes the manager's style data.
 */
#include "platform/services/CCSSStyleAttribute.h"

#include "host/dialogs/StyleDeclarations.h"
#include "platform/dom/Element.h"
#include "platform/services/CCSSDataManager.h"

bool CCSSStyleAttribute::Set(CCSSDataManager* manager, Element* el) {
    manager_ = manager;
    element_ = el;
    // A null element leaves an empty copy, and Set returns false.
    style_ = el ? el->getAttribute(L"style") : std::wstring();
    return el != nullptr;
}

bool CCSSStyleAttribute::GetStyle(const std::wstring& name, std::wstring& value) const {
    value = host::styleProperty(style_, name);
    return !value.empty();
}

void CCSSStyleAttribute::SetStyle(const std::wstring& name, const std::wstring& value) {
    style_ = host::withStyleProperty(style_, name, value);
}

// Clearing means writing the property with an empty value through the same helper.
void CCSSStyleAttribute::ClearStyle(const std::wstring& name) { style_ = host::withStyleProperty(style_, name, L""); }

bool CCSSStyleAttribute::UpdateElement(bool removeEmpty) {
    // Returns false without refreshing when there is no element or the attribute already equals
    // the copy.
    if (!element_ || element_->getAttribute(L"style") == style_)
        return false;
    // Text made only of spaces, tabs, line breaks and semicolons counts as blank, for example " ;
    // ".
    bool blank = style_.find_first_not_of(L" \t\r\n;") == std::wstring::npos;
    if (blank && removeEmpty)
        element_->removeAttribute(L"style");
    else
        element_->setAttribute(L"style", style_);
    if (manager_)
        manager_->refresh();
    return true;
}
