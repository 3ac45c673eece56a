#pragma once
// An element of the page: an HTML element, a server-side include directive,
// a JSP directive, action or scriptlet, a server tag, a custom tag or a
// dynamic element. Its kind is its ElementKind number (ElementKind.h).

#include <string>
#include <vector>

#include "platform/dom/Attr.h"
#include "platform/dom/ElementType.h"
#include "platform/dom/Node.h"
#include "platform/dom/NodeList.h"

class Element : public Node {
public:
    /// The ElementKind number.
    virtual int getElementID() const = 0;
    /// The tag name as written in the page ("td", "jsp:useBean", "c:forEach").
    virtual std::wstring getTagName() const = 0;

    // Attributes. Names compare without regard to case; order is kept.
    /// The value, or empty when absent.
    virtual std::wstring getAttribute(const std::wstring& name) const = 0;
    /// Null when absent.
    virtual Attr* getAttributeNode(const std::wstring& name) const = 0;
    /// Creates or overwrites; the value is taken in source form.
    virtual void setAttribute(const std::wstring& name, const std::wstring& value) = 0;
    /// Creates or overwrites as the name alone (CHECKED).
    virtual void setAttributeNameOnly(const std::wstring& name) = 0;
    /// No error when absent.
    virtual void removeAttribute(const std::wstring& name) = 0;
    /// All attributes in order.
    virtual std::vector<Attr*> getAttrNodes() const = 0;

    // Content.
    /// The text content with character references resolved and white space
    /// as written.
    virtual std::wstring getText() const = 0;
    /// The source text of the content (the children as written). Reading it
    /// and writing it back with eDom::ReplaceChildText changes nothing.
    virtual std::wstring getTextSource() const = 0;
    /// The start tag as written; empty when the tag is implied.
    virtual std::wstring getStartSource() const = 0;
    /// Makes an implied start (and end) tag explicit.
    virtual void specifyTag() = 0;
    virtual bool hasNonTextChild() const = 0;
    /// A child the document type does not allow here (for example a text
    /// or an element inside a SELECT other than OPTION/OPTGROUP).
    virtual bool hasUnexpectedChild() const = 0;
    /// Direct children of the kind / with the tag name (any case).
    virtual NodeList getChildElementsByID(int kind) const = 0;
    virtual NodeList getChildElementsByName(const std::wstring& name) const = 0;

    // What the element is.
    /// No content: a selection cannot be wrapped in it.
    virtual bool isSolidElement() const = 0;
    virtual bool isRollOver() const = 0;
    virtual bool isRollOverPrefix(const std::wstring& prefix) const = 0;
    virtual bool isDTC() const = 0;
    virtual bool isActiveX() const = 0;
    virtual const ElementType* getElementType() const = 0;

    /// The dynamic (data-bound) mark. Stored in the page; never one of the
    /// element's attributes.
    virtual bool isDynamicElement() const = 0;
    virtual void setDynamicElement(bool dynamic) = 0;

    /// The code of a JSP scriptlet, expression or declaration.
    virtual std::wstring getJSPScriptData() const = 0;
    virtual void setJSPScriptData(const std::wstring& text) = 0;
};
