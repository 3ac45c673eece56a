/*
 * Sorts page elements into the kinds of content an editor handles specially: layers, combo layers,
 * rollovers, design-time controls and ActiveX objects. The element tests read only the element,
 * its attributes and its neighbours in the tree. The range tests each take the range's target
 * element and pass it to one of those tests. A layer is an absolutely positioned DIV, and it
 * becomes a combo layer once another such DIV lies inside it. A rollover test can walk the whole
 * document.
 */
#include "platform/domutil/BookUtil.h"

#include <cwctype>
#include <string>
#include <vector>

#include "host/dom/HostElement.h"
#include "host/domutil/DomHelpers.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"

using host::du::asElement;
using host::du::iequals;

namespace {

// Strips white space, as iswspace judges it, from both ends; an all-blank input gives an empty
// string.
std::wstring trim(std::wstring_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::iswspace(s[b]))
        ++b;
    while (e > b && std::iswspace(s[e - 1]))
        --e;
    return std::wstring(s.substr(b, e - b));
}

// The value of a property in an inline style ("position: absolute").
std::wstring styleProperty(const std::wstring& style, std::wstring_view property) {
    // Declarations are split on ';', and names are compared without case; "Position: absolute
    // !important" yields "absolute". Without the property the result is empty.
    std::size_t pos = 0;
    while (pos <= style.size()) {
        std::size_t end = style.find(L';', pos);
        // When no ';' follows, the declaration runs to the end of the text. A trailing ';' gives
        // an empty last view with no colon, which is skipped.
        std::wstring_view decl(style.c_str() + pos, (end == std::wstring::npos ? style.size() : end) - pos);
        if (auto colon = decl.find(L':'); colon != std::wstring_view::npos) {
            if (iequals(trim(decl.substr(0, colon)), property)) {
                std::wstring value = trim(decl.substr(colon + 1));
                // Anything from '!' on, such as "!important", is dropped from the value.
                if (auto bang = value.find(L'!'); bang != std::wstring::npos)
                    value = trim(value.substr(0, bang));
                return value;
            }
        }
        if (end == std::wstring::npos)
            break;
        pos = end + 1;
    }
    return {};
}

Element* parentLink(const Element* img) {
    Element* p = asElement(img->getParentNode());
    return p && p->getElementID() == ElementKind::A ? p : nullptr;
}

}  // namespace

// --- Element tests ---

bool BookUtil::isPositionedDiv(const Element* el) {
    return el && el->getElementID() == ElementKind::DIV &&
           iequals(styleProperty(el->getAttribute(L"STYLE"), L"position"), L"absolute");
}

bool BookUtil::isComboLayerElement(const Element* el) {
    if (!isPositionedDiv(el))
        return false;
    bool holdsLayer = false;
    // The callback returns false to end the walk at the first positioned DIV it meets, so
    // holdsLayer ends true only when one was found.
    host::du::forEachDescendant(const_cast<Element*>(el), [&](Node* n) {
        holdsLayer = isPositionedDiv(asElement(n));
        return !holdsLayer;
    });
    return holdsLayer;
}

Element* BookUtil::enclosingComboLayer(const Element* el) {
    // The search begins at the parent, so an element that is itself a combo layer is not its own
    // enclosing one.
    for (Node* n = el ? el->getParentNode() : nullptr; n; n = n->getParentNode())
        if (Element* e = asElement(n); e && isComboLayerElement(e))
            return e;
    return nullptr;
}

bool BookUtil::isRolloverSourceElement(const Element* el) {
    if (!el)
        return false;
    // A link counts only when it has an ONMOUSEOVER handler and an IMG somewhere inside it.
    if (el->getElementID() == ElementKind::A) {
        if (el->getAttribute(L"ONMOUSEOVER").empty())
            return false;
        bool hasImg = false;
        host::du::forEachDescendant(const_cast<Element*>(el), [&](Node* n) {
            hasImg = host::du::isKind(n, ElementKind::IMG);
            return !hasImg;
        });
        return hasImg;
    }
    if (el->getElementID() != ElementKind::IMG)
        return false;
    if (!el->getAttribute(L"ONMOUSEOVER").empty())
        return true;
    // An IMG without a handler of its own still counts when its direct parent is a link with
    // ONMOUSEOVER.
    Element* link = parentLink(el);
    return link && !link->getAttribute(L"ONMOUSEOVER").empty();
}

// Beyond the sources, an IMG counts when some other element's ONMOUSEOVER or ONMOUSEOUT code
// passes handlerSwapsImage for the image's NAME or ID. This walks every element of the document
// and stops at the first match.
bool BookUtil::isRolloverElement(const Element* el) {
    if (isRolloverSourceElement(el))
        return true;
    if (!el || el->getElementID() != ElementKind::IMG)
        return false;
    std::wstring names[] = {el->getAttribute(L"NAME"), el->getAttribute(L"ID")};
    bool named = false;
    host::du::forEachDescendant(el->getOwnerDocument(), [&](Node* n) {
        Element* e = asElement(n);
        if (!e || e == el)
            return true;
        for (const wchar_t* handler : {L"ONMOUSEOVER", L"ONMOUSEOUT"}) {
            std::wstring code = e->getAttribute(handler);
            for (const auto& name : names)
                named = named || host::handlerSwapsImage(code, name);
        }
        return !named;
    });
    return named;
}

bool BookUtil::isDTCElement(const Element* el) {
    if (!el || el->getElementID() != ElementKind::OBJECT)
        return false;
    // Blank text between the OBJECT and the comment is skipped; any other node in between means no
    // match.
    Node* prev = el->getPreviousSibling();
    while (prev && host::du::isBlankText(prev))
        prev = prev->getPreviousSibling();
    if (!prev || prev->getNodeType() != Node::COMMENT_NODE)
        return false;
    // Upper-casing and removing every space lets `<!-- METADATATYPE = "DesignerControl" startspan
    // -->` match the compact prefix test and the STARTSPAN search.
    std::wstring data = host::du::toUpper(static_cast<Comment*>(prev)->getData());
    std::wstring compact;
    for (wchar_t c : data)
        if (!std::iswspace(c))
            compact.push_back(c);
    return compact.rfind(L"METADATATYPE=\"DESIGNERCONTROL\"", 0) == 0 && compact.find(L"STARTSPAN") != std::wstring::npos;
}

bool BookUtil::isActiveXElement(const Element* el) {
    // The CLASSID must begin with "clsid:" in any case after trimming, and a design-time control
    // is excluded even when it carries one.
    return el && el->getElementID() == ElementKind::OBJECT &&
           host::du::startsWithNoCase(trim(el->getAttribute(L"CLASSID")), L"clsid:") && !isDTCElement(el);
}

// --- Range tests ---

bool BookUtil::isLayer(const eAttr::HTMLRange& r) const {
    // A plain layer is a positioned DIV with no positioned DIV inside it.
    const Element* el = r.getTargetElement();
    return isPositionedDiv(el) && !isComboLayerElement(el);
}

bool BookUtil::isComboLayer(const eAttr::HTMLRange& r) const {
    const Element* el = r.getTargetElement();
    // A rollover inside a combo layer is treated as part of that combo layer.
    return isComboLayerElement(el) || isRolloverInLayer(r);
}

bool BookUtil::isRolloverInLayer(const eAttr::HTMLRange& r) const {
    const Element* el = r.getTargetElement();
    return isRolloverElement(el) && enclosingComboLayer(el);
}

bool BookUtil::isRolloverSourceInLayer(const eAttr::HTMLRange& r) const {
    const Element* el = r.getTargetElement();
    return isRolloverSourceElement(el) && enclosingComboLayer(el);
}

bool BookUtil::isRollover(const eAttr::HTMLRange& r) const { return isRolloverElement(r.getTargetElement()); }

bool BookUtil::isRolloverSource(const eAttr::HTMLRange& r) const {
    return isRolloverSourceElement(r.getTargetElement());
}

bool BookUtil::isScript(const eAttr::HTMLRange& r) const {
    return host::du::isKind(r.getTargetElement(), ElementKind::SCRIPT);
}

bool BookUtil::isMobileWebTag(const eAttr::HTMLRange& r) const {
    const Element* el = r.getTargetElement();
    // Only the presence of a CAPTURE attribute matters, even when its value is empty.
    return el && el->getAttributeNode(L"CAPTURE");
}

bool BookUtil::isDTC(const eAttr::HTMLRange& r) const { return isDTCElement(r.getTargetElement()); }

bool BookUtil::isActiveX(const eAttr::HTMLRange& r) const { return isActiveXElement(r.getTargetElement()); }
