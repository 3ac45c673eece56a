// A start tag typed on its own ("<a href=x>") leaves its element open at the
// end of the text. Placed in the page with content moved into it, it must be
// written with an end tag, or the next load would pull what follows into it.

#include <gtest/gtest.h>

#include <string>

#include "host/dom/PageIO.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"

namespace {

Element* firstElementNamed(Node* root, const std::wstring& name) {
    for (Node* n = root->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() == Node::ELEMENT_NODE && n->getNodeName() == name)
            return static_cast<Element*>(n);
        if (Element* found = firstElementNamed(n, name))
            return found;
    }
    return nullptr;
}

TEST(FragmentEndTag, TypedStartTagGetsItsEndTagOncePlaced) {
    struct Case {
        std::wstring typed;
        std::string expected;
    };
    const Case cases[] = {
        {L"<a href=\"next.html\" target=\"_top\">", "<p><a href=\"next.html\" target=\"_top\">x</a> tail</p>"},
        {L"<span><em>", "<p><span><em>x</em></span> tail</p>"},
        {L"<p>", "<p><p>x</p> tail</p>"},
        {L"<br>", "<p><br>x tail</p>"},  // an empty element never gets one
    };
    for (const Case& c : cases) {
        auto doc = host::parsePage("<p><b>x</b> tail</p>");
        Element* p = firstElementNamed(doc.get(), L"p");
        Element* b = firstElementNamed(doc.get(), L"b");
        ASSERT_TRUE(p && b);
        Node* made = doc->createNodes(c.typed.c_str(), static_cast<int>(c.typed.size()), p, true);
        ASSERT_NE(made, nullptr);
        // Put the new node where the B stood and move the B's content into
        // the innermost new element, as the tag source page does.
        p->insertBefore(made, b);
        Node* inner = made;
        while (inner->getFirstChild())
            inner = inner->getFirstChild();
        Node* target = inner->getNodeType() == Node::ELEMENT_NODE && c.typed != L"<br>" ? inner : p;
        while (Node* child = b->getFirstChild())
            target == p ? p->insertBefore(child, b) : target->appendChild(child);
        doc->deleteNodes(b);
        EXPECT_EQ(host::savePage(*doc), c.expected) << std::string(c.typed.begin(), c.typed.end());
    }
}

}  // namespace
