// The selector grammar of --select over one small page: what each form
// matches, what is refused, and that the selectors `elements` prints (and
// printed before) name their element again.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/PageFile.h"
#include "app/SimpleSelector.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"

namespace {

const char kPage[] =
    "<html><head><title>t</title></head><body>\n"
    "<div id=\"nav\" class=\"menu top\">\n"
    "<ul><li id=\"l1\"><a id=\"a1\" href=\"http://x.example/\">X</a></li>"
    "<li id=\"l2\"><a id=\"a2\" href=\"local.html\" target=\"_self\">L</a></li></ul>\n"
    "</div>\n"
    "<div id=\"main\">\n"
    "<p id=\"p1\" class=\"note\">One <img id=\"i1\" src=\"a.png\" alt=\"A\"> <img id=\"i2\" src=\"b.png\"></p>\n"
    "<p id=\"p2\"><a id=\"a3\" HREF=\"HTTPS://y.example/\">Y</a> <img id=\"i3\" src=\"c.png\" ALT=\"\"></p>\n"
    "<table id=\"t\"><tr id=\"r1\"><td id=\"c1\">1</td><td id=\"c2\">2</td></tr></table>\n"
    "</div>\n"
    "<div id=\"footer\"><!--#include virtual=\"foot.html\" --></div>\n"
    "<!--#echo var=\"DATE_LOCAL\" -->\n"
    "</body></html>\n";

/// What an element is called in the cases: its id, else its tag.
std::string nameOf(const Element* el) {
    std::wstring id = el->getAttribute(L"id");
    return CString(id.empty() ? el->getTagName() : id).toUtf8();
}

std::string matched(Document& doc, const char* selector, bool all, bool& ok, std::string& error) {
    std::vector<Element*> found;
    ok = zelattr::selectElements(doc, selector, all, found, error);
    std::string out;
    for (const Element* el : found)
        out += (out.empty() ? "" : ",") + nameOf(el);
    return out;
}

TEST(SelectorGrammar, TableOfCases) {
    std::unique_ptr<Document> doc = host::parsePage(kPage);
    struct Case {
        const char* selector;
        const char* expected;  ///< ids in page order
    } cases[] = {
        // tags, ids, classes; tags and attribute names in any case
        {"img", "i1,i2,i3"},
        {"IMG", "i1,i2,i3"},
        {"#p2", "p2"},
        {"p#p2", "p2"},
        {"div#p2", ""},
        {".menu", "nav"},
        {".top.menu", "nav"},
        {".men", ""},  // a whole word of the class attribute
        {"*#p1", "p1"},
        {"#p1 *", "i1,i2"},
        // descendants and children
        {"div a", "a1,a2,a3"},
        {"div > a", ""},
        {"p > img", "i1,i2,i3"},
        {"#main > p", "p1,p2"},
        {"#main>p", "p1,p2"},
        {"div.menu li a", "a1,a2"},
        {"body > div:nth(2) > p > img:nth(2)", "i2"},
        // attributes: present, equal (quoted or bare), prefix, suffix, contains, case
        {"[alt]", "i1,i3"},
        {"img[ALT]", "i1,i3"},
        {"img[alt=A]", "i1"},
        {"img[alt=a]", ""},
        {"img[alt=a i]", "i1"},
        {"img[alt=\"A\"]", "i1"},
        {"img[alt='']", "i3"},
        {"a[href^=http]", "a1"},
        {"a[href^=http i]", "a1,a3"},
        {"a[href^='http://']", "a1"},
        {"a[href$=.html]", "a2"},
        {"a[href*=example]", "a1,a3"},
        {"a[target]", "a2"},
        // :not and :nth
        {"img:not([alt])", "i2"},
        {"a:not([href^=http])", "a2,a3"},
        {"p:not(.note) img", "i3"},
        {"p:nth(2)", "p2"},
        {"img:nth(2)", "i2"},
        {"p img:nth(1)", "i1,i3"},  // the first under each P
        {"p > img:nth(2)", "i2"},
        {"div:nth(2) p:nth(1)", "p1"},
        {"li:nth(2) a", "a2"},
        {"img:nth(9)", ""},
        // SSI directives are tags whose names begin with #: written with a backslash
        {"div#footer \\#include", "#include"},
        {"\\#echo", "#echo"},
        {"div#footer #include", ""},  // an id, as it always was
        {"#echo", "#echo"},           // the path `elements` printed before
        // cells
        {"tr#r1 td", "c1,c2"},
    };
    for (const Case& c : cases) {
        bool ok = false;
        std::string error;
        EXPECT_EQ(matched(*doc, c.selector, true, ok, error), c.expected) << c.selector;
        EXPECT_TRUE(ok) << c.selector << ": " << error;
    }
}

// ("p:hover" is a tag with a namespace, as c:out is, and matches nothing.)
TEST(SelectorGrammar, MalformedSelectorsAreRefusedWithWhere) {
    std::unique_ptr<Document> doc = host::parsePage(kPage);
    const char* bad[] = {
        "", "   ", "p:nth(0)", "p:nth(x)", "p:nth(2", ":hover", "p :first", "a[href", "a[href=]", "a[href~=x]", "a[href='x]",
        "p:not(:nth(2))", "p:not(a", "p, a", "p + a", "p ~ a", "#", ".", "p >", "> p", "a\\",
    };
    for (const char* selector : bad) {
        bool ok = true;
        std::string error;
        matched(*doc, selector, true, ok, error);
        EXPECT_FALSE(ok) << "'" << selector << "' was taken";
        EXPECT_NE(error.find("bad selector"), std::string::npos) << selector << ": " << error;
    }
}

/// Every element of a page named by what `elements` prints (and by the path
/// it printed before): exactly that element, alone.
void expectEveryElementNamedAgain(Document& doc, const std::string& what) {
    host::forEachNodeWithSelector(doc, [&](const Node* n, const std::wstring& path) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            return;
        std::string printed = zelattr::printableSelector(doc, path);
        for (const std::string& selector : {printed, CString(path).toUtf8()}) {
            std::vector<Element*> found;
            std::string error;
            ASSERT_TRUE(zelattr::selectElements(doc, selector, false, found, error)) << what << ": " << error;
            ASSERT_EQ(found.size(), 1u) << what << ": " << selector;
            EXPECT_EQ(found.front(), n) << what << ": " << selector;
        }
        // The printed one is the grammar's own reading, not the old path's.
        std::vector<Element*> found;
        std::string error;
        ASSERT_TRUE(zelattr::matchSelector(&doc, printed, found, error)) << what << ": " << error;
        ASSERT_EQ(found.size(), 1u) << what << ": " << printed;
        EXPECT_EQ(found.front(), n) << what << ": " << printed;
    });
}

TEST(SelectorGrammar, PrintedSelectorsNameTheirElement) {
    std::unique_ptr<Document> doc = host::parsePage(kPage);
    expectEveryElementNamedAgain(*doc, "the fixture");
    namespace fs = std::filesystem;
    for (const char* name : {"jsp-shop-sjis.jsp", "ssi-lab-eucjp.shtml", "legacy-servertags.jsp", "frameset.html"}) {
        zelattr::PageFile page;
        std::string error;
        ASSERT_TRUE(zelattr::loadPageFile((fs::path(ZEL_TEST_DATA_DIR) / "pages" / name).string(), page, error)) << error;
        expectEveryElementNamedAgain(*page.doc, name);
    }
}

TEST(SelectorGrammar, PrintedFormsOfAwkwardNames) {
    std::unique_ptr<Document> doc = host::parsePage(kPage);
    struct Case {
        const wchar_t* path;
        const char* printed;
    } cases[] = {
        {L"div:nth(3) #include", "body > div:nth(3) > \\#include"},
        {L"head jsp:directive.page:nth(1)", "head > jsp:directive\\.page:nth(1)"},
        {L"table c:foreach tr td:nth(2)", "body > table > c:foreach > tr > td:nth(2)"},
        {L"/jsp:directive.page", "/jsp:directive\\.page"},
        {L"body head", "body > head"},
        {L"html", "html"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zelattr::printableSelector(*doc, c.path), c.printed);
}

}  // namespace
