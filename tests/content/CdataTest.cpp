/*
 * Tests that Cdata copies an element's CDATA text into a string on load and writes it back on
 * save, and that FBackCdata does the same for the fallback children of a plugin element. Each case
 * builds a fresh Page, so one case's save cannot affect the next. After a load and save with no
 * typed text, the page must report itself unchanged and record no document changes. The FBackCdata
 * cases also cover creating a missing fallback as the first child and removing every fallback when
 * the text is emptied.
 */
#include <gtest/gtest.h>

#include "content/Cdata.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "tests/content/ContentFixture.h"

using namespace zeltest;
using Zelopp::eDom::Cdata;
using Zelopp::eDom::FBackCdata;

namespace {

// Two query elements: "q" holds text with an escaped less-than, which must come back exactly as
// stored, and "empty" has no content at all.
const char kQuery[] =
    "<html><body>\n"
    "<dbquery id=q connection=\"c\">select * from item where price &lt; 100</dbquery>\n"
    "<dbquery id=empty connection=\"c\"></dbquery>\n"
    "</body></html>\n";

}  // namespace

TEST(Cdata, LoadsAndWritesOnlyWhatChanged) {
    struct Case {
        const char* name;
        const wchar_t* element;
        const wchar_t* typed;      // null: the page leaves what load gave
        const char* expectedBody;  // what the element holds afterwards
    } cases[] = {
        {"unchanged", L"q", nullptr, "select * from item where price &lt; 100"},
        {"changed", L"q", L"select name from item", "select name from item"},
        {"emptied", L"q", L"", ""},
        {"empty stays empty", L"empty", nullptr, ""},
        {"filled", L"empty", L"delete from item", "delete from item"},
    };
    for (const Case& c : cases) {
        Page page(kQuery);
        Element* query = page.byId(c.element);
        ASSERT_NE(query, nullptr);
        CString text;
        Cdata content(query, &text);
        content.load();
        if (c.typed)
            text = c.typed;
        content.save();
        std::wstring body = Zelopp::eDom::CGetChildCDATA(query);
        EXPECT_EQ(body, widen(c.expectedBody)) << c.name;
        // Only the untouched cases check for no change, because a save that rewrote equal text
        // would still appear in changesOf.
        if (!c.typed) {
            EXPECT_TRUE(page.unchanged() && changesOf(page).empty()) << c.name << "\n" << page.save();
        }
    }
}

TEST(Cdata, NoElementIsNoOperation) {
    CString text = L"kept";
    // With a null element both load and save do nothing, so the string keeps the text it already
    // had.
    Cdata content(nullptr, &text);
    content.load();
    content.save();
    EXPECT_EQ(text, L"kept");
}

TEST(FBackCdata, PluginFallback) {
    Page page(contentData("plugin.jsp"));
    Element* chart = page.byId(L"chart");
    ASSERT_NE(chart, nullptr);

    CString text;
    FBackCdata fallback(&text, chart);
    fallback.load();
    EXPECT_EQ(text, L"Java プラグインを読み込めません。");
    fallback.save();
    EXPECT_TRUE(page.unchanged()) << page.save();

    // Changing the text replaces just that run of the original source, and the rest of the page
    // serialises exactly as it was loaded.
    text = L"プラグインが必要です";
    fallback.save();
    EXPECT_EQ(page.save(), replaced(page.original, "Java プラグインを読み込めません。", "プラグインが必要です"));
}

TEST(FBackCdata, CreatesTheFallbackAsFirstChildWhenMissing) {
    Page page(contentData("plugin.jsp"));
    Element* bare = page.byId(L"bare");
    ASSERT_NE(bare, nullptr);

    CString text;
    FBackCdata fallback(&text, bare);
    fallback.load();
    EXPECT_TRUE(text.IsEmpty());
    fallback.save();  // nothing typed: nothing made
    EXPECT_TRUE(page.unchanged());

    // A non-empty text creates a JSP_FALLBACK element, inserted before any existing child, and
    // targetElement then returns it.
    text = L"none";
    fallback.save();
    Element* child = fallback.targetElement();
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->getElementID(), ElementKind::JSP_FALLBACK);
    EXPECT_EQ(bare->getFirstChild(), child);
    EXPECT_EQ(Zelopp::eDom::CGetChildCDATA(child), L"none");

    // A second apply writes into the same child.
    text = L"again";
    fallback.save();
    std::vector<Element*> found;
    // Counting the fallbacks shows that the second save reused the created child instead of adding
    // another one.
    Zelopp::eDom::FindElementsInChildren(found, bare, ElementKind::JSP_FALLBACK);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(Zelopp::eDom::CGetChildCDATA(found[0]), L"again");
}

TEST(FBackCdata, TwoFallbacksShowTheFirstAndEmptyingRemovesBoth) {
    Page page(
        "<jsp:plugin id=p type=applet code=\"A.class\">"
        "<jsp:fallback>first</jsp:fallback><jsp:fallback>second</jsp:fallback>"
        "</jsp:plugin>");
    Element* plugin = page.byId(L"p");
    ASSERT_NE(plugin, nullptr);
    CString text;
    {
        FBackCdata fallback(&text, plugin);
        fallback.load();
        // With two fallbacks, load reads the first and save writes only into it, so the second
        // keeps its text.
        EXPECT_EQ(text, L"first");
        text = L"one";
        fallback.save();
    }
    std::vector<Element*> found;
    Zelopp::eDom::FindElementsInChildren(found, plugin, ElementKind::JSP_FALLBACK);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(Zelopp::eDom::CGetChildCDATA(found[0]), L"one");
    EXPECT_EQ(Zelopp::eDom::CGetChildCDATA(found[1]), L"second");

    // A new FBackCdata, saved without a load and with empty text, removes both fallbacks and
    // leaves the plugin with no children.
    FBackCdata fallback(&text, plugin);
    text.Empty();
    fallback.save();
    found.clear();
    Zelopp::eDom::FindElementsInChildren(found, plugin, ElementKind::JSP_FALLBACK);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(page.save(), "<jsp:plugin id=p type=applet code=\"A.class\"></jsp:plugin>");
}
