#pragma once
// BookUtil: how the Bookshop tells a selection's special kinds apart.
// Each test looks at the range's target element; the rules are those of
// docs/document-types.md:
//   layer               a DIV whose STYLE sets position: absolute, that
//                       holds no other layer
//   combination layer   a layer that holds other layers (a group of them)
//   rollover source     an IMG whose own ONMOUSEOVER, or that of the A that
//                       encloses it, is set (or that A itself)
//   rollover image      a rollover source, or an IMG named (NAME or ID) in
//                       some element's ONMOUSEOVER or ONMOUSEOUT handler
//   script              a SCRIPT element
//   mobile-web tag      an element that carries a CAPTURE attribute
//   DTC                 an OBJECT right after a "METADATA TYPE=
//                       "DesignerControl" startspan" comment
//   ActiveX             an OBJECT whose CLASSID begins "clsid:", not a DTC

#include "platform/dom/Element.h"
#include "platform/domutil/HTMLRange.h"

class BookUtil {
public:
    /// mobileWebInstalled: whether the mobile-web component is installed.
    explicit BookUtil(bool mobileWebInstalled = false) : mobileWebInstalled_(mobileWebInstalled) {}
    virtual ~BookUtil() = default;

    bool isLayer(const eAttr::HTMLRange& r) const;
    bool isComboLayer(const eAttr::HTMLRange& r) const;
    bool isRolloverInLayer(const eAttr::HTMLRange& r) const;
    bool isRolloverSourceInLayer(const eAttr::HTMLRange& r) const;
    bool isRollover(const eAttr::HTMLRange& r) const;
    bool isRolloverSource(const eAttr::HTMLRange& r) const;
    bool isScript(const eAttr::HTMLRange& r) const;
    bool isMWInstalled() const { return mobileWebInstalled_; }
    bool isMobileWebTag(const eAttr::HTMLRange& r) const;
    bool isDTC(const eAttr::HTMLRange& r) const;
    bool isActiveX(const eAttr::HTMLRange& r) const;

    // The same tests on an element.
    /// A DIV positioned absolutely (any layer, combination or not).
    static bool isPositionedDiv(const Element* el);
    static bool isComboLayerElement(const Element* el);
    /// The combination layer that encloses el, or null.
    static Element* enclosingComboLayer(const Element* el);
    static bool isRolloverSourceElement(const Element* el);
    static bool isRolloverElement(const Element* el);
    static bool isDTCElement(const Element* el);
    static bool isActiveXElement(const Element* el);

private:
    bool mobileWebInstalled_;
};
