#pragma once
// The document-type check of a book: pages ask it whether the page's
// document type defines a tag, an attribute or a value, and write the
// attributes it defines. With the check off (an element book opened without
// it) every definition answers true.

#include <string>

#include "platform/dom/Element.h"
#include "platform/domutil/CHisHTMLDocUtil.h"

class CWnd;

class PvcServant {
public:
    /// docUtil is not owned; a null one defines everything.
    PvcServant(const CHisHTMLDocUtil* docUtil, bool check) : docUtil_(docUtil), check_(check) {}
    virtual ~PvcServant() = default;

    bool isChecking() const { return check_ && docUtil_; }
    const CHisHTMLDocUtil* getDocUtil() const { return docUtil_; }

    bool isTagDefined(int kind) const { return !isChecking() || docUtil_->isTagDefined(kind); }
    bool isTagDefined(const Element* el) const { return el && isTagDefined(el->getElementID()); }
    bool isAttrDefined(int kind, const std::wstring& name) const {
        return !isChecking() || docUtil_->isAttrDefined(kind, name);
    }
    bool isAttrDefined(const Element* el, const std::wstring& name) const {
        return el && isAttrDefined(el->getElementID(), name);
    }
    bool isAttrValueDefined(int kind, const std::wstring& name, const std::wstring& value) const {
        return !isChecking() || docUtil_->isAttrValueDefined(kind, name, value);
    }

    /// Enables the control exactly when the tag (empty name) or the attribute
    /// is defined; returns that answer. A null control is only asked about.
    bool enableIfDefined(CWnd* control, int kind, const std::wstring& name) const;
    bool enableIfDefined(CWnd* control, const Element* el, const std::wstring& name) const;

    /// When the attribute is defined for el, sets it (an empty value too).
    /// Returns the definition answer.
    bool setAttr(Element* el, const std::wstring& name, const std::wstring& value) const;
    /// When the attribute is defined for el, sets a non-empty value or
    /// removes it for an empty one. Returns the definition answer.
    bool setOrRemoveAttr(Element* el, const std::wstring& name, const std::wstring& value) const;

private:
    const CHisHTMLDocUtil* docUtil_;
    bool check_;
};
