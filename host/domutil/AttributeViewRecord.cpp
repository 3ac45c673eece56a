// The page keeps an element's view record as an empty element <zel:atv ...>
// right before it, so the element's own attributes and content (parameters,
// fallback text) stay as they are and any element can carry one.

#include "platform/domutil/AttributeViewRecord.h"

#include "platform/dom/Document.h"
#include "platform/dom/Element.h"

#include <cwctype>

namespace Zelopp::eDom {
namespace {

constexpr const wchar_t* kRecordTag = L"zel:atv";

bool isRecord(const Node* node) {
    if (!node || node->getNodeType() != Node::ELEMENT_NODE)
        return false;
    std::wstring tag = static_cast<const Element*>(node)->getTagName();
    if (tag.size() != 7)
        return false;
    for (size_t i = 0; i < tag.size(); ++i)
        if (static_cast<wchar_t>(std::towlower(tag[i])) != kRecordTag[i])
            return false;
    return true;
}

}  // namespace

Element* GetAtv(Element* element) {
    if (!element)
        return nullptr;
    Node* before = element->getPreviousSibling();
    return isRecord(before) ? static_cast<Element*>(before) : nullptr;
}

Element* CreateAtv(Document* doc) { return doc ? doc->createElement(kRecordTag) : nullptr; }

void SetAtv(Element* element, Element* record) {
    if (!element || !record || record == GetAtv(element))
        return;
    Node* parent = element->getParentNode();
    if (!parent)
        return;
    if (Element* old = GetAtv(element))
        if (Document* doc = old->getOwnerDocument())
            doc->deleteNodes(old);
    parent->insertBefore(record, element);
}

void RemoveAtv(Element* element) {
    if (Element* record = GetAtv(element))
        if (Document* doc = record->getOwnerDocument())
            doc->deleteNodes(record);
}

}  // namespace Zelopp::eDom
