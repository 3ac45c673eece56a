#pragma once
// Zelopp::eDom: the element helpers of the document utilities.
//
// Names compare without regard to case; an absent attribute reads as empty.
// Every writer reports whether it changed the document and touches nothing
// (records no edit) when the element already holds what is asked.

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "platform/dom/Document.h"
#include "platform/dom/Element.h"

namespace Zelopp::eDom {

/// One attribute as a page lists it; hasValue is false for a name alone.
struct AttrNameValue {
    std::wstring name;
    std::wstring value;
    bool hasValue = true;
    bool operator==(const AttrNameValue&) const = default;
};

// --- Reading attributes ---
/// The value in source form; empty when absent or when el is null.
std::wstring GetAttrValue(const Element* el, const std::wstring& name);
std::wstring CGetAttrValue(const Element* el, const std::wstring& name);
bool IsAttrExist(const Element* el, const std::wstring& name);
/// The first attribute of el; false (both emptied) when it has none.
bool GetFirstAttr(std::wstring& name, std::wstring& value, const Element* el);
/// All names / pairs in the element's order.
std::vector<std::wstring> GetAllAttrNames(const Element* el);
std::vector<AttrNameValue> GetAllAttrNamesValues(const Element* el);
/// The attribute names the document type allows on el (for a custom or
/// unknown tag: the names it carries).
std::vector<std::wstring> GetAllAvailableAttrNames(const Element* el);

// --- Writing attributes (each returns true when it changed the element) ---
/// Creates or overwrites; an empty value is written as name="".
bool SetAttrValue(Element* el, const std::wstring& name, const std::wstring& value);
/// Sets a non-empty value; an empty one removes the attribute.
bool SetOrRemoveAttr(Element* el, const std::wstring& name, const std::wstring& value);
bool RemoveAttr(Element* el, const std::wstring& name);
/// The name alone (CHECKED); an attribute already present in any form counts
/// as set. In a well-formed (XHTML) page it is written as name="name".
bool SetBoolAttr(Element* el, const std::wstring& name);
/// The name with an empty value (NAME="").
bool SetNullAttr(Element* el, const std::wstring& name);
/// Rewrites the attributes so that they are exactly list, in its order;
/// pairs with an empty name are dropped.
bool SetAllAttrNamesValues(const std::vector<AttrNameValue>& list, Element* el);

// --- Content ---
/// Replaces the content by text, in the source form Element::getTextSource
/// gives (references stay as written). A "<" that would start markup is
/// written as "&lt;" so that a typed text cannot open or end a tag.
bool ReplaceChildText(Element* el, const std::wstring& text);
/// The text content of the CDATA and text children, in source form.
std::wstring CGetChildCDATA(const Element* el);
bool ReplaceChildCDATA(Element* el, const std::wstring& text);
/// Removes the CDATA and text children.
bool RemoveChildCDATA(Element* el);
/// The source text of the node as the page would be saved.
std::wstring CGetSource(const Node* node);

// --- Elements in the tree ---
/// A new element of the kind, not linked; null on failure or without doc.
Element* CreateElement(Document* doc, int kind);
/// Unlinks (when linked) and frees the element with its subtree.
void DestroyElement(Element* el);
/// Removes every direct child of the kind; true when any went.
bool DestroyChildrenById(Element* parent, int kind);
bool AddElementAsFirstChild(Element* parent, Element* child);
bool AddElementAsLastChild(Element* parent, Element* child);
/// Appends to list the descendants of parent (in document order) whose
/// kind is one of kinds; returns how many were appended.
int FindElementsInChildren(std::vector<Element*>& list, const Element* parent, int kind);
int FindElementsInChildren(std::vector<Element*>& list, const Element* parent,
                           const std::vector<int>& kinds);
/// The nearest ancestor of el (el itself excluded) whose kind is one of
/// kinds. With wholeChain false only the parent element is tested.
Element* FindAncestorByIds(const Element* el, const std::vector<int>& kinds, bool wholeChain);
/// The parent when it is an element; null at the top.
Element* GetParentElement(const Node* node);
/// Whether the elements of the kind (with attr equal to value ignoring case,
/// when attr is given) among first and its following siblings stand in one
/// unbroken run; white space and comments between them do not break it.
bool IsElementContinuous(Node* first, int kind, const wchar_t* attr, const wchar_t* value);
/// Exchanges the places of two nodes (possibly under different parents).
bool SwapNode(Node* a, Node* b);

// --- Dynamic (data-bound) elements ---
bool IsDynamic(const Element* el);
bool SetDynamic(Element* el);
bool UnsetDynamic(Element* el);
/// The loop property the element repeats over: LOOPPROPERTY of a dynamic
/// element, INNERLOOPPROPERTY (else OUTERLOOPPROPERTY) of a dynamic table.
std::wstring GetLoopProp(const Element* el);
/// GetLoopProp of the nearest enclosing element that has one (el excluded).
std::wstring FindParentDynLoopProp(const Element* el);

// --- Document-wide ---
/// The colour values (COLOR, BGCOLOR, TEXT, LINK, VLINK, ALINK) used in the
/// document, sorted, without empty ones.
std::set<std::wstring> GetDefColors(const Document* doc);
/// The same for the given attribute names.
std::set<std::wstring> GetDefColorsEx(const Document* doc, const std::vector<std::wstring>& names);

}  // namespace Zelopp::eDom
