// Selectors name exactly the element they were made for, whatever its tag
// name, and selectElements finds it again.

#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"

namespace {

/// Every element's selector finds that element alone, and the single pass
/// gives the same selector.
void expectSelectorsFindTheirElements(const Document& doc, const std::string& page) {
    host::forEachNodeWithSelector(doc, [&](const Node* n, const std::wstring& selector) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            return;
        EXPECT_EQ(host::selectorOf(n), selector) << page;
        std::vector<Element*> found = host::selectElements(doc, selector);
        ASSERT_EQ(found.size(), 1u) << page;
        EXPECT_EQ(found[0], n) << page;
    });
}

TEST(Selector, ChildrenOfBodyNamedLikeTheStructuralElements) {
    // An element named "body", "head" or "html" under BODY must not be taken
    // for the page's own BODY, HEAD or HTML.
    struct Case {
        const wchar_t* name;
        const wchar_t* selector;
    } cases[] = {
        {L"body", L"body body"},
        {L"BODY", L"body body"},
        {L"head", L"body head"},
        {L"html", L"body html"},
    };
    for (const Case& c : cases) {
        auto doc = host::parsePage("<html><head><title>t</title></head><body><p>x</p></body></html>");
        Element* el = doc->createElement(c.name);
        ASSERT_NE(el, nullptr);
        doc->getBODYElement()->appendChild(el);
        EXPECT_EQ(host::selectorOf(el), c.selector);
        Element* inner = doc->createElement(L"p");
        el->appendChild(inner);
        EXPECT_EQ(host::selectorOf(inner), std::wstring(c.selector) + L" p");
        expectSelectorsFindTheirElements(*doc, "created " + std::string(c.name, c.name + wcslen(c.name)));
    }
}

}  // namespace
