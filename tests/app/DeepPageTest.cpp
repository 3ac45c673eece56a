// Pages nested as deep as input may make them: the walks over the tree
// iterate, so the depth of the page never decides the depth of the stack,
// and the selectors listed for every node stay linear in size.

#include <gtest/gtest.h>

#include "app/SimpleSelector.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"

namespace {

std::string nested(int depth) {
    std::string page = "<html><body>";
    for (int i = 0; i < depth; ++i)
        page += "<div>";
    page += "<img id=\"deep\" src=\"a.png\"><img src=\"b.png\">";
    for (int i = 0; i < depth; ++i)
        page += "</div>";
    return page + "</body></html>\n";
}

TEST(DeepPage, SelectorsWalkWithoutRecursion) {
    const int depth = 100000;
    std::string page = nested(depth);
    std::unique_ptr<Document> doc = host::parsePage(page);
    ASSERT_EQ(host::savePage(*doc), page);
    struct Case {
        const char* selector;
        size_t count;
    } cases[] = {
        {"img", 2}, {"div img", 2}, {"div div img:nth(1)", 1}, {"#deep", 1}, {"div div", depth - 1},
        {"div:nth(2) img:nth(2)", 1},
    };
    for (const Case& c : cases) {
        std::vector<Element*> found;
        std::string error;
        ASSERT_TRUE(zelattr::matchSelector(doc.get(), c.selector, found, error)) << error;
        EXPECT_EQ(found.size(), c.count) << c.selector;
    }
}

TEST(DeepPage, ListedSelectorsStopGrowingPastTheirLongest) {
    std::unique_ptr<Document> doc = host::parsePage(nested(20000));
    size_t total = 0, withSelector = 0, elements = 0;
    host::forEachNodeWithSelector(
        *doc,
        [&](const Node* n, const std::wstring& selector) {
            total += selector.size();
            if (n->getNodeType() == Node::ELEMENT_NODE) {
                ++elements;
                withSelector += !selector.empty();
            }
        },
        1000);
    EXPECT_EQ(elements, 20000u + 5u);  // html, head, body, the DIVs, two IMGs
    EXPECT_GT(withSelector, 200u);
    EXPECT_LT(withSelector, 300u);  // "div div ..." reaches 1000 characters at about 250 levels
    EXPECT_LT(total, 300u * 1000u);
}

}  // namespace
