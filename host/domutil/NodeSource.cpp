#include "host/domutil/NodeSource.h"

#include "host/domutil/DomHelpers.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/Element.h"

namespace host {

// Stand-in until the document model offers the source of one node: the
// start tag as written (or made from the attributes), the content as
// written and an end tag.
std::wstring nodeSource(const Node* node) {
    if (!node)
        return {};
    switch (node->getNodeType()) {
    case Node::TEXT_NODE:
    case Node::CDATA_SECTION_NODE:
        return static_cast<const CharacterData*>(node)->getData();
    case Node::COMMENT_NODE: {
        auto* c = static_cast<const Comment*>(node);
        return c->isJSPFormat() ? L"<%--" + c->getData() + L"--%>" : L"<!--" + c->getData() + L"-->";
    }
    case Node::ELEMENT_NODE: {
        auto* e = static_cast<const Element*>(node);
        std::wstring start = e->getStartSource();
        if (start.empty()) {
            start = L"<" + e->getTagName();
            for (Attr* a : e->getAttrNodes())
                start += L" " + a->getName() + (a->hasValue() ? L"=" + du::quoteAttrValue(a->getValue()) : L"");
            start += L">";
        }
        return start + e->getTextSource() + L"</" + e->getTagName() + L">";
    }
    default:
        return {};
    }
}

}  // namespace host
