#pragma once
// Small helpers shared by the document utilities of the host.

#include <functional>
#include <string>
#include <string_view>

#include "platform/dom/CharacterData.h"
#include "platform/dom/Element.h"

namespace host::du {

bool iequals(std::wstring_view a, std::wstring_view b);
std::wstring toUpper(std::wstring_view s);
std::wstring toLower(std::wstring_view s);
bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix);

inline Element* asElement(Node* n) {
    return n && n->getNodeType() == Node::ELEMENT_NODE ? static_cast<Element*>(n) : nullptr;
}
inline const Element* asElement(const Node* n) {
    return n && n->getNodeType() == Node::ELEMENT_NODE ? static_cast<const Element*>(n) : nullptr;
}
inline bool isKind(const Node* n, int kind) {
    const Element* e = asElement(n);
    return e && e->getElementID() == kind;
}
/// A text node (not CDATA) whose data is only white space.
bool isBlankText(const Node* n);
/// A text or CDATA node.
bool isTextLike(const Node* n);

/// Visits the descendants of root in document order (root excluded); the
/// visitor returns false to stop the walk. Returns false when stopped.
bool forEachDescendant(Node* root, const std::function<bool(Node*)>& visit);

/// The text as it can stand in the content of el without ending or opening
/// a tag: in raw-text content (SCRIPT, STYLE) "</" before the element's own
/// name becomes "<\/"; elsewhere a "<" that would start markup becomes "&lt;".
std::wstring contentSafeText(const Element* el, std::wstring_view text);

/// The value quoted so that it cannot end its attribute early: in double
/// quotes, in single quotes when it holds a double quote, else with &quot;.
std::wstring quoteAttrValue(std::wstring_view value);

/// Removes and frees the child nodes of el for which pick holds (all when
/// pick is empty). Returns how many went.
int deleteChildren(Element* el, const std::function<bool(Node*)>& pick = {});

}  // namespace host::du
