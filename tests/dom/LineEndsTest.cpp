// Text written into a page takes the page's own line breaks, whichever the
// field that typed it used: a page never ends up with mixed line ends.

#include <gtest/gtest.h>

#include <string>

#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"

namespace {

struct Case {
    const char* what;
    const char* page;      ///< holds a P and a comment
    const wchar_t* typed;  ///< written as an attribute, comment text and new nodes
    const char* written;   ///< how the typed line break stands in the saved page
};

TEST(LineEnds, TypedTextTakesThePagesLineBreaks) {
    const Case cases[] = {
        {"CR LF typed into an LF page", "<p>x</p>\n<!--c-->\n", L"a\r\nb", "a\nb"},
        {"LF typed into a CR LF page", "<p>x</p>\r\n<!--c-->\r\n", L"a\nb", "a\r\nb"},
        {"CR LF typed into a CR LF page", "<p>x</p>\r\n<!--c-->\r\n", L"a\r\nb", "a\r\nb"},
        {"LF typed into an LF page", "<p>x</p>\n<!--c-->\n", L"a\nb", "a\nb"},
        {"a page of one line takes LF", "<p>x</p><!--c-->", L"a\r\nb", "a\nb"},
    };
    for (const Case& c : cases) {
        auto doc = host::parsePage(c.page);
        Element* p = host::selectElements(*doc, L"p").front();
        p->setAttribute(L"title", c.typed);
        Node* comment = p->getNextSibling();
        while (comment && comment->getNodeType() != Node::COMMENT_NODE)
            comment = comment->getNextSibling();
        ASSERT_NE(comment, nullptr) << c.what;
        static_cast<Comment*>(comment)->setData(c.typed);
        std::wstring fragment = std::wstring(L"<b>") + c.typed + L"</b>";
        doc->createNodes(fragment.c_str(), static_cast<int>(fragment.size()), p, true);

        std::string saved = host::savePage(*doc);
        std::string w = c.written;
        EXPECT_NE(saved.find("title=\"" + w + "\""), std::string::npos) << c.what << "\n" << saved;
        EXPECT_NE(saved.find("<!--" + w + "-->"), std::string::npos) << c.what << "\n" << saved;
        EXPECT_NE(saved.find("<b>" + w + "</b>"), std::string::npos) << c.what << "\n" << saved;
    }
}

}  // namespace
