/*
 * Static element and attribute helpers over the DOM. The attribute setters hand off to eDom, and
 * there is an ancestor lookup by element kind and a check of an attribute against the document
 * type tables. Other helpers give the start-tag text for an element and wrap the node's own
 * insertBefore, insertAfter and appendChild. Most of them take a null element or node and then
 * return false, null or an empty string.
 */
#include "platform/domutil/DomUtBaseCore.h"

#include "host/doctypes/DocTypeTable.h"
#include "host/doctypes/KindNames.h"
#include "host/domutil/DomHelpers.h"
#include "platform/domutil/eDom.h"

bool DomUtBaseCore::setOrRemoveAttr(Element* el, const std::wstring& name, const std::wstring& value) {
    return Zelopp::eDom::SetOrRemoveAttr(el, name, value);
}

bool DomUtBaseCore::setOrRemoveBoolAttr(Element* el, const std::wstring& name, bool flag) {
    return flag ? Zelopp::eDom::SetBoolAttr(el, name) : Zelopp::eDom::RemoveAttr(el, name);
}

bool DomUtBaseCore::hasAttributes(const Element* el) { return el && !el->getAttrNodes().empty(); }

// True as soon as any attribute's name differs from name, compared case-insensitively. An element
// whose only attribute is name, or that has none, gives false.
bool DomUtBaseCore::isOtherAttributeExist(const Element* el, const std::wstring& name) {
    if (!el)
        return false;
    for (Attr* a : el->getAttrNodes())
        if (!host::du::iequals(a->getName(), name))
            return true;
    return false;
}

// Walks up from node, or from its parent when includeSelf is false, and returns the nearest
// element of the given kind. Returns null when no such element lies on the path.
Element* DomUtBaseCore::isTagExist(int kind, const Node* node, bool includeSelf) {
    const Node* n = node ? (includeSelf ? node : node->getParentNode()) : nullptr;
    for (; n; n = n->getParentNode())
        if (host::du::isKind(n, kind))
            return const_cast<Element*>(static_cast<const Element*>(n));
    return nullptr;
}

bool DomUtBaseCore::isAttributeDefined(const Element* el, const std::wstring& name) {
    if (!el)
        return false;
    int kind = el->getElementID();
    // Kinds outside HTML are taken as accepting any attribute.
    if (!host::isHtmlKind(kind))
        return true;
    auto tag = host::htmlTagName(kind);
    if (tag.empty())
        return false;
    // The attribute counts as defined when any document type from id 0 through MobileEzweb lists
    // it for this tag.
    for (int id = 0; id <= static_cast<int>(host::DocTypeId::MobileEzweb); ++id)
        if (host::docTypeTable(static_cast<host::DocTypeId>(id)).definesAttr(tag, name))
            return true;
    return false;
}

std::wstring DomUtBaseCore::getTagString(const Element* el, bool make) {
    if (!el)
        return {};
    std::wstring start = el->getStartSource();
    // The start tag as written wins. Without it, make decides whether one is built from the
    // attributes, so make false can give an empty string.
    if (!start.empty() || !make)
        return start;
    // Example: a P with ALIGN set and a valueless NOWRAP gives <P ALIGN=... NOWRAP>, with the
    // value passed through quoteAttrValue.
    start = L"<" + el->getTagName();
    for (Attr* a : el->getAttrNodes()) {
        start += L" " + a->getName();
        if (a->hasValue())
            start += L"=" + host::du::quoteAttrValue(a->getValue());
    }
    return start + L">";
}

// The last two parameters are unused. Nothing is inserted when ref has no parent or newNode is
// null.
Node* DomUtBaseCore::insertAfterUt(Node* newNode, Node* ref, Node*, bool) {
    Node* parent = ref ? ref->getParentNode() : nullptr;
    return parent && newNode ? parent->insertAfter(newNode, ref) : nullptr;
}

// Puts newNode before the first child, or appends it when parent has no children yet.
Node* DomUtBaseCore::insertFirstUt(Node* newNode, Node* parent, bool) {
    if (!parent || !newNode)
        return nullptr;
    Node* first = parent->getFirstChild();
    return first ? parent->insertBefore(newNode, first) : parent->appendChild(newNode);
}
