#pragma once
// The host's document utility of one page: what the page's document type
// defines, which JSP version the page is written for, and the page's modes.

#include <string>

#include "platform/dom/Element.h"

class CHisHTMLDocUtil {
public:
    /// JSP level of the page (see JspVersion).
    enum JspLevel : int { JSP_NONE = 0, JSP_091 = 1, JSP_10 = 2, JSP_11 = 3 };

    virtual ~CHisHTMLDocUtil() = default;

    /// Whether the document type defines the tag of the ElementKind. Kinds
    /// that are no HTML (server-side includes, JSP, server, custom and
    /// dynamic tags) are always defined: their pages are gated by JspLevel.
    virtual bool isTagDefined(int kind) const = 0;
    /// Whether the document type defines the attribute (any case) on the kind.
    virtual bool isAttrDefined(int kind, const std::wstring& name) const = 0;
    /// Whether value (any case) is allowed for the attribute; an attribute
    /// without a value list allows any value it is defined for.
    virtual bool isAttrValueDefined(int kind, const std::wstring& name,
                                    const std::wstring& value) const = 0;
    bool isTagDefined(const Element* el) const { return el && isTagDefined(el->getElementID()); }
    bool isAttrDefined(const Element* el, const std::wstring& name) const {
        return el && isAttrDefined(el->getElementID(), name);
    }

    /// The JSP level of the page; JSP_NONE when JSP is not enabled.
    virtual JspLevel getJspLevel() const = 0;
    /// Whether a page transition effect (META http-equiv Page-Enter/Page-Exit)
    /// is applied to the page.
    virtual bool isPageEffectApplied() const = 0;
    /// The display name of the document type in use ("HTML 4.01 Transitional").
    virtual std::wstring getDocTypeName() const = 0;
    /// The document type is a mobile one for the EZweb target.
    virtual bool isEzwebDocType() const = 0;
};
