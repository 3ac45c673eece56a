#pragma once
// Content objects: one page string bound to the CDATA body of an element.
//   Cdata        the element's own body (JSP action text, SQL of a query tag,
//                custom tag body)
//   FBackCdata   the body of a JSP plugin's fallback child, which is created
//                on demand and removed when the text is emptied

#include "content/IFeDom.h"
#include "toolkit/CString.h"

namespace Zelopp::eDom {

class Cdata : public IFeDom {
public:
    /// element and text are not owned; nothing is read here.
    Cdata(Element* element, CString* text) : element_(element), text_(text) {}

    /// *text takes the CDATA content of sourceElement(); without one it
    /// keeps what the page gave it.
    void load() override;
    /// Writes *text into targetElement() only when it differs from what is
    /// there (exact comparison): an empty text removes the content.
    void save() override;
    Element* sourceElement() override { return element_; }
    Element* targetElement() override { return element_; }

protected:
    Element* element_;
    CString* text_;
};

class FBackCdata : public Cdata {
public:
    /// plugin is the JSP plugin action; its first fallback child is looked up now.
    FBackCdata(CString* text, Element* plugin);

    /// A non-empty text is written into the fallback child (made as the
    /// plugin's first child when there is none); an empty text removes every
    /// fallback child of the plugin.
    void save() override;
    Element* sourceElement() override { return child_; }
    /// The fallback child, created and linked as the plugin's first child
    /// when there is none; null when it cannot be made.
    Element* targetElement() override;

private:
    Element* child_ = nullptr;
};

}  // namespace Zelopp::eDom
