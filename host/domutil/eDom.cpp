/*
 * Reads and edits element attributes, text content and tree placement for the editing layer, over
 * the DOM and the host helpers. Most edit functions first compare against what is already there
 * and return true only when they actually changed the tree. Null elements give false or an empty
 * result. Attribute order, name-only attributes, empty values and CDATA sections are kept where
 * possible, so that an unchanged page saves as it was read.
 */
#include "platform/domutil/eDom.h"

#include <algorithm>

#include "host/doctypes/KindNames.h"
#include "host/domutil/DocumentContext.h"
#include "host/domutil/DomHelpers.h"
#include "host/dom/NodeSource.h"
#include "platform/dom/ElementKind.h"
#include "platform/dom/ElementType.h"

namespace Zelopp::eDom {

using host::du::asElement;
using host::du::iequals;

// --- Reading attributes ---

std::wstring GetAttrValue(const Element* el, const std::wstring& name) {
    return el ? el->getAttribute(name) : std::wstring();
}

std::wstring CGetAttrValue(const Element* el, const std::wstring& name) { return GetAttrValue(el, name); }

// Tests for the attribute node, not its value, so a name-only or empty attribute counts as
// present.
bool IsAttrExist(const Element* el, const std::wstring& name) {
    return el && el->getAttributeNode(name) != nullptr;
}

// Both outputs are cleared first, so a false return leaves them empty. "First" follows
// getAttrNodes order.
bool GetFirstAttr(std::wstring& name, std::wstring& value, const Element* el) {
    name.clear();
    value.clear();
    if (!el)
        return false;
    auto attrs = el->getAttrNodes();
    if (attrs.empty())
        return false;
    name = attrs.front()->getName();
    value = attrs.front()->getValue();
    return true;
}

std::vector<std::wstring> GetAllAttrNames(const Element* el) {
    std::vector<std::wstring> names;
    if (el)
        for (Attr* a : el->getAttrNodes())
            names.push_back(a->getName());
    return names;
}

// hasValue tells a name-only attribute apart from one written with an empty value.
std::vector<AttrNameValue> GetAllAttrNamesValues(const Element* el) {
    std::vector<AttrNameValue> pairs;
    if (el)
        for (Attr* a : el->getAttrNodes())
            pairs.push_back({a->getName(), a->getValue(), a->hasValue()});
    return pairs;
}

// For a known HTML tag, this gives the names the document type table allows for that tag.
// Otherwise it gives only the names the element already carries.
std::vector<std::wstring> GetAllAvailableAttrNames(const Element* el) {
    if (!el)
        return {};
    auto tag = host::htmlTagName(el->getElementID());
    if (tag.empty())
        return GetAllAttrNames(el);
    return host::docTypeTableFor(el->getOwnerDocument()).attrNames(tag);
}

// --- Writing attributes ---

bool SetAttrValue(Element* el, const std::wstring& name, const std::wstring& value) {
    if (!el || name.empty())
        return false;
    Attr* a = el->getAttributeNode(name);
    // An identical value is not rewritten. A name-only attribute still gets a value, even an empty
    // one.
    if (a && a->hasValue() && a->getValue() == value)
        return false;
    el->setAttribute(name, value);
    return true;
}

bool SetOrRemoveAttr(Element* el, const std::wstring& name, const std::wstring& value) {
    if (!value.empty())
        return SetAttrValue(el, name, value);
    // An attribute the page wrote empty (value="") is left as it is: an empty
    // field over it is no change, and the page must come back as it was.
    Attr* a = el ? el->getAttributeNode(name) : nullptr;
    if (a && a->getValue().empty())
        return false;
    return RemoveAttr(el, name);
}

bool RemoveAttr(Element* el, const std::wstring& name) {
    if (!el || !el->getAttributeNode(name))
        return false;
    el->removeAttribute(name);
    return true;
}

// Returns false when the attribute exists in any form, leaving it untouched. In a well-formed
// document the value is the lower-cased name; otherwise only the name is written.
bool SetBoolAttr(Element* el, const std::wstring& name) {
    if (!el || name.empty() || el->getAttributeNode(name))
        return false;
    // XHTML has no minimised attributes: CHECKED is written checked="checked".
    Document* doc = el->getOwnerDocument();
    if (doc && doc->isWellFormed())
        el->setAttribute(name, host::du::toLower(name));
    else
        el->setAttributeNameOnly(name);
    return true;
}

bool SetNullAttr(Element* el, const std::wstring& name) {
    if (!el || name.empty())
        return false;
    Attr* a = el->getAttributeNode(name);
    // A name-only attribute becomes name="" here.
    if (a && a->hasValue() && a->getValue().empty())
        return false;
    el->setAttribute(name, L"");
    return true;
}

// Empty names are dropped, and for names repeated without regard to case the first entry wins.
// Example: current [A, B, C] and wanted [A, C] give keep = 1. B and C are removed, A is rewritten
// only if its value or hasValue differs, and C is added at the end.
bool SetAllAttrNamesValues(const std::vector<AttrNameValue>& list, Element* el) {
    if (!el)
        return false;
    std::vector<AttrNameValue> wanted;
    for (const auto& p : list) {
        if (p.name.empty())
            continue;
        auto same = [&](const AttrNameValue& w) { return iequals(w.name, p.name); };
        if (std::find_if(wanted.begin(), wanted.end(), same) == wanted.end())
            wanted.push_back(p);
    }
    auto current = GetAllAttrNamesValues(el);
    // Keep the leading attributes that stand where they should (their text
    // stays as written), rewrite only their values, and rebuild the rest.
    std::size_t keep = 0;
    // The kept prefix is matched on names alone, ignoring case; values are compared in the second
    // loop.
    while (keep < current.size() && keep < wanted.size() && iequals(current[keep].name, wanted[keep].name))
        ++keep;
    bool changed = false;
    for (std::size_t i = keep; i < current.size(); ++i) {
        el->removeAttribute(current[i].name);
        changed = true;
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto& w = wanted[i];
        if (i < keep && current[i].hasValue == w.hasValue && current[i].value == w.value)
            continue;
        if (w.hasValue)
            el->setAttribute(w.name, w.value);
        else
            el->setAttributeNameOnly(w.name);
        changed = true;
    }
    return changed;
}

// --- Content ---

bool ReplaceChildText(Element* el, const std::wstring& text) {
    // The text passes through contentSafeText and is compared with the element's current source,
    // so repeating the same content changes nothing. A single text child is reused when the new
    // source is not empty. Otherwise every child is deleted, and an empty source leaves the
    // element empty.
    if (!el)
        return false;
    std::wstring source = host::du::contentSafeText(el, text);
    if (el->getTextSource() == source)
        return false;
    Node* only = el->getFirstChild();
    if (only && !only->getNextSibling() && only->getNodeType() == Node::TEXT_NODE && !source.empty()) {
        static_cast<Text*>(only)->setData(source);
        return true;
    }
    host::du::deleteChildren(el);
    if (source.empty())
        return true;
    Text* t = el->getOwnerDocument()->createTextNode(L"");
    if (!t)
        return true;
    t->setData(source);
    el->appendChild(t);
    return true;
}

namespace {

// A custom tag with body content holds markup: its "CDATA" is its source.
bool holdsBody(const Element* el) {
    const ElementType* type = el->getElementType();
    return type && type->getContainerType() == ElementType::CONTAINER_BODY;
}

}  // namespace

// A body-content element returns its source text. Any other element returns the concatenated data
// of its text-like children, skipping every other child.
std::wstring CGetChildCDATA(const Element* el) {
    if (!el)
        return {};
    if (holdsBody(el))
        return el->getTextSource();
    std::wstring out;
    for (Node* n = el->getFirstChild(); n; n = n->getNextSibling())
        if (host::du::isTextLike(n))
            out += static_cast<Text*>(n)->getData();
    return out;
}

bool ReplaceChildCDATA(Element* el, const std::wstring& text) {
    if (!el || CGetChildCDATA(el) == text)
        return false;
    Document* doc = el->getOwnerDocument();
    // The text is parsed into child nodes by createNodes rather than stored as one text.
    if (holdsBody(el)) {
        host::du::deleteChildren(el);
        if (!text.empty())
            doc->createNodes(text.c_str(), static_cast<int>(text.size()), el, true);
        return true;
    }
    Node* first = nullptr;
    for (Node* n = el->getFirstChild(); n && !first; n = n->getNextSibling())
        if (host::du::isTextLike(n))
            first = n;
    // An existing CDATA section keeps its form when the text fits in one.
    if (first && first->getNodeType() == Node::CDATA_SECTION_NODE && text.find(L"]]>") == std::wstring::npos) {
        static_cast<Text*>(first)->setData(text);
        // Only the other text-like children go; child elements stay.
        host::du::deleteChildren(el, [&](Node* n) { return n != first && host::du::isTextLike(n); });
        return true;
    }
    // The new text is placed where the first text-like child stood, keeping its place among
    // element children; then every other text-like child is deleted. An empty text just removes
    // them.
    Node* fresh = nullptr;
    if (!text.empty()) {
        if (Text* t = doc->createTextNode(L"")) {
            t->setData(host::du::contentSafeText(el, text));
            fresh = first ? el->insertBefore(t, first) : el->appendChild(t);
        }
    }
    host::du::deleteChildren(el, [&](Node* n) { return n != fresh && host::du::isTextLike(n); });
    return true;
}

bool RemoveChildCDATA(Element* el) {
    // True only when at least one text-like child was deleted.
    return el && host::du::deleteChildren(el, host::du::isTextLike) > 0;
}

std::wstring CGetSource(const Node* node) { return node ? host::sourceOf(node) : std::wstring(); }

// --- Elements in the tree ---

Element* CreateElement(Document* doc, int kind) { return doc ? doc->createDefElement(kind) : nullptr; }

void DestroyElement(Element* el) {
    if (el)
        el->getOwnerDocument()->deleteNodes(el);
}

bool DestroyChildrenById(Element* parent, int kind) {
    return host::du::deleteChildren(parent, [kind](Node* n) { return host::du::isKind(n, kind); }) > 0;
}

bool AddElementAsFirstChild(Element* parent, Element* child) {
    return parent && child && parent->insertBefore(child, parent->getFirstChild()) != nullptr;
}

bool AddElementAsLastChild(Element* parent, Element* child) {
    return parent && child && parent->appendChild(child) != nullptr;
}

int FindElementsInChildren(std::vector<Element*>& list, const Element* parent, int kind) {
    return FindElementsInChildren(list, parent, std::vector<int>{kind});
}

// Found elements are appended to list, which is not cleared. The return value counts only those
// added by this call.
int FindElementsInChildren(std::vector<Element*>& list, const Element* parent, const std::vector<int>& kinds) {
    int found = 0;
    host::du::forEachDescendant(const_cast<Element*>(parent), [&](Node* n) {
        Element* e = asElement(n);
        if (e && std::find(kinds.begin(), kinds.end(), e->getElementID()) != kinds.end()) {
            list.push_back(e);
            ++found;
        }
        return true;
    });
    return found;
}

// The search starts at the parent, not at el. When wholeChain is false, only the direct parent is
// tested.
Element* FindAncestorByIds(const Element* el, const std::vector<int>& kinds, bool wholeChain) {
    for (Element* p = el ? GetParentElement(el) : nullptr; p; p = GetParentElement(p)) {
        if (std::find(kinds.begin(), kinds.end(), p->getElementID()) != kinds.end())
            return p;
        if (!wholeChain)
            break;
    }
    return nullptr;
}

Element* GetParentElement(const Node* node) { return node ? asElement(node->getParentNode()) : nullptr; }

// Comments and blank texts are skipped. Example with kind LI: [LI, P, LI] is false, [P, LI, LI, P]
// is true, and a run with no members at all is true. With attr given, values are compared without
// regard to case, and a null value means "".
bool IsElementContinuous(Node* first, int kind, const wchar_t* attr, const wchar_t* value) {
    enum { Before, In, After } state = Before;
    for (Node* n = first; n; n = n->getNextSibling()) {
        if (n->getNodeType() == Node::COMMENT_NODE || host::du::isBlankText(n))
            continue;
        Element* e = asElement(n);
        bool member = e && e->getElementID() == kind && (!attr || iequals(e->getAttribute(attr), value ? value : L""));
        if (member) {
            if (state == After)
                return false;
            state = In;
        } else if (state == In) {
            state = After;
        }
    }
    return true;
}

bool SwapNode(Node* a, Node* b) {
    if (!a || !b || a == b)
        return false;
    Node* parentA = a->getParentNode();
    Node* parentB = b->getParentNode();
    if (!parentA || !parentB)
        return false;
    // For adjacent nodes, one move is enough; the general path would need the moved node as its
    // own anchor.
    if (a->getNextSibling() == b)
        return parentA->insertBefore(b, a) != nullptr;
    if (b->getNextSibling() == a)
        return parentB->insertBefore(a, b) != nullptr;
    // a's old next sibling is taken before a moves, so that b can be put into a's old place.
    Node* afterA = a->getNextSibling();
    if (!parentB->insertBefore(a, b))
        return false;
    return (afterA ? parentA->insertBefore(b, afterA) : parentA->appendChild(b)) != nullptr;
}

// --- Dynamic elements ---

bool IsDynamic(const Element* el) { return el && el->isDynamicElement(); }

bool SetDynamic(Element* el) {
    if (!el || el->isDynamicElement())
        return false;
    el->setDynamicElement(true);
    return true;
}

bool UnsetDynamic(Element* el) {
    if (!el || !el->isDynamicElement())
        return false;
    el->setDynamicElement(false);
    return true;
}

std::wstring GetLoopProp(const Element* el) {
    if (!el)
        return {};
    int kind = el->getElementID();
    // DYN_TEXT and DYN_LOOP elements count as dynamic even without the flag.
    bool dynamic = el->isDynamicElement() || kind == ElementKind::DYN_TEXT || kind == ElementKind::DYN_LOOP;
    if (!dynamic)
        return {};
    // The three attributes are tried in this order, and the first non-empty one wins.
    for (const wchar_t* name : {L"LOOPPROPERTY", L"INNERLOOPPROPERTY", L"OUTERLOOPPROPERTY"}) {
        auto value = el->getAttribute(name);
        if (!value.empty())
            return value;
    }
    return {};
}

// Starts at the parent and returns the nearest ancestor's non-empty loop property.
std::wstring FindParentDynLoopProp(const Element* el) {
    for (Element* p = GetParentElement(el); p; p = GetParentElement(p)) {
        auto value = GetLoopProp(p);
        if (!value.empty())
            return value;
    }
    return {};
}

// --- Document-wide ---

std::set<std::wstring> GetDefColors(const Document* doc) {
    return GetDefColorsEx(doc, {L"COLOR", L"BGCOLOR", L"TEXT", L"LINK", L"VLINK", L"ALINK"});
}

// The whole document is walked. The set keeps each distinct value once, sorted and case-sensitive,
// so "#FFF" and "#fff" are both kept.
std::set<std::wstring> GetDefColorsEx(const Document* doc, const std::vector<std::wstring>& names) {
    std::set<std::wstring> colors;
    host::du::forEachDescendant(const_cast<Document*>(doc), [&](Node* n) {
        if (Element* e = asElement(n))
            for (const auto& name : names)
                if (auto v = e->getAttribute(name); !v.empty())
                    colors.insert(v);
        return true;
    });
    return colors;
}

}  // namespace Zelopp::eDom
