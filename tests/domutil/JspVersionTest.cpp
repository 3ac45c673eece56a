/*
 * Checks how the JSP version follows from the settings and the page content, and how HtmlDocUtil
 * tracks a DOCTYPE changed after it was built. It also checks how PvcServant gates definition
 * checks and attribute writes, and how a registered utility feeds the available attribute names.
 * The last test reads a real JSP page from the test data directory and checks its head items and a
 * custom tag's body.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "host/doctypes/HtmlDocUtil.h"
#include "host/domutil/DocumentContext.h"
#include "platform/domutil/JspVersion.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "tests/domutil/PageFixture.h"

using zeltest::Page;

TEST(JspVersion, FromSettingsAndPage) {
    // Version codes for the table: got is None when JSP is off, otherwise 0.91, then 1.1, then
    // 1.0, tested in that order.
    enum { None, V091, V10, V11 };
    struct Case {
        const char* name;
        const char* page;
        const char* settings;
        int expected;
    } cases[] = {
        {"plain page", "<html><body>x</body></html>", "", None},
        {"plain page, JSP on", "<html><body>x</body></html>", "jsp = on", V11},
        {"1.0 page", "<%@ page language=\"java\" %><html><body><jsp:useBean id=\"b\" class=\"B\"/></body></html>", "",
         V11},
        {"scriptlets only", "<html><body><% int i = 0; %></body></html>", "", V11},
        {"JSP comment only", "<html><body><%-- note --%></body></html>", "", V11},
        {"0.91 page", "<%@ language=\"java\" %><html><body><bean name=\"b\" type=\"B\"></bean></body></html>", "", V091},
        {"mixed page", "<%@ language=\"java\" %><%@ page import=\"x.*\" %><html><body></body></html>", "", V11},
        {"version set", "<html><body><% x(); %></body></html>", "jsp.version = 1.0", V10},
        {"JSP off", "<%@ page language=\"java\" %><html></html>", "jsp = off", None},
        {"0.91 forced on a plain page", "<html></html>", "jsp = on\njsp.version = 0.91", V091},
    };
    for (const auto& c : cases) {
        Page page(c.page);
        host::HostSettings settings;
        // Settings are parsed from text, and an empty text gives the defaults.
        ASSERT_TRUE(host::parseSettingsText(c.settings, settings, nullptr));
        host::HtmlDocUtil util(page.doc.get(), &settings);
        eAttr::JspVersion v(&util);
        int got = !v.IsJspEnabled() ? None : v.IsJsp091() ? V091 : v.IsJsp11() ? V11 : V10;
        EXPECT_EQ(got, c.expected) << c.name;
        // IsJsp10 holds for 1.1 as well as for 1.0.
        EXPECT_EQ(v.IsJsp10(), got == V10 || got == V11) << c.name;
    }
    eAttr::JspVersion none(nullptr);
    // Without a utility, JSP is always reported as off.
    EXPECT_FALSE(none.IsJspEnabled());
}

TEST(HtmlDocUtil, FollowsThePagesDoctypeAsItChanges) {
    Page page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><head>"
              "<meta http-equiv=\"Page-Enter\" content=\"revealTrans(Duration=1)\"></head><body></body></html>");
    host::HtmlDocUtil util(page.doc.get(), nullptr);
    EXPECT_EQ(util.getDocTypeName(), L"HTML 4.01 Strict");
    EXPECT_FALSE(util.isTagDefined(34));  // FONT
    // The meta with http-equiv Page-Enter is what makes isPageEffectApplied true.
    EXPECT_TRUE(util.isPageEffectApplied());
    page.doc->getDoctype()->setData(L" HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"");
    // Editing the DOCTYPE in place changes the answer without a new utility, so the type is read
    // from the page each time it is asked for.
    EXPECT_TRUE(util.isTagDefined(34));

    Page none("<html><body></body></html>");
    host::HtmlDocUtil loose(none.doc.get(), nullptr);
    // A page with no DOCTYPE gets the Transitional name and has no page effect.
    EXPECT_EQ(loose.getDocTypeName(), L"HTML 4.01 Transitional");
    EXPECT_FALSE(loose.isPageEffectApplied());
}

TEST(PvcServant, ChecksOnlyWhenAskedAndWritesDefinedAttributes) {
    Page page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><body><p id=p>x</p></body></html>");
    host::HtmlDocUtil util(page.doc.get(), nullptr);
    Element* p = page.byId(L"p");

    PvcServant off(&util, false);
    // With checking off, every tag and attribute counts as defined, whatever the page's type.
    EXPECT_TRUE(off.isTagDefined(34));
    EXPECT_TRUE(off.isAttrDefined(p, L"ALIGN"));

    PvcServant on(&util, true);
    EXPECT_FALSE(on.isTagDefined(34));
    EXPECT_FALSE(on.isAttrValueDefined(50, L"TYPE", L"slider"));
    // A refused write leaves the page as loaded.
    EXPECT_FALSE(on.setAttr(p, L"ALIGN", L"left"));  // Strict P has no ALIGN
    EXPECT_TRUE(page.unchanged());
    // With an empty value, setAttr still writes the attribute.
    EXPECT_TRUE(on.setAttr(p, L"TITLE", L""));
    EXPECT_NE(p->getAttributeNode(L"TITLE"), nullptr);
    EXPECT_TRUE(on.setOrRemoveAttr(p, L"TITLE", L""));
    EXPECT_NE(p->getAttributeNode(L"TITLE"), nullptr) << "an attribute written empty stays";
    EXPECT_TRUE(on.setAttr(p, L"TITLE", L"x"));
    // setOrRemoveAttr removes the attribute once it holds a value, but leaves in place one that
    // was written empty.
    EXPECT_TRUE(on.setOrRemoveAttr(p, L"TITLE", L""));
    EXPECT_EQ(p->getAttributeNode(L"TITLE"), nullptr);
    // A null element is never defined when checking is on.
    EXPECT_FALSE(on.isTagDefined(nullptr));

    PvcServant noUtil(nullptr, true);
    // Without a utility, checking is on but has nothing to ask, so everything counts as defined.
    EXPECT_TRUE(noUtil.isTagDefined(34));
}

TEST(AvailableNames, FollowTheRegisteredUtility) {
    Page page("<html><body><input id=i></body></html>");
    host::HostSettings settings;
    settings.targetMode = host::TargetMode::A;
    host::HtmlDocUtil util(page.doc.get(), &settings);
    // Registering the utility for the document makes GetAllAvailableAttrNames use Mobile A's
    // table. After forgetDocument the default table applies again, and it lacks ISTYLE.
    host::setDocUtil(page.doc.get(), &util);
    auto names = Zelopp::eDom::GetAllAvailableAttrNames(page.byId(L"i"));
    EXPECT_NE(std::find(names.begin(), names.end(), L"ISTYLE"), names.end());
    host::forgetDocument(page.doc.get());
    names = Zelopp::eDom::GetAllAvailableAttrNames(page.byId(L"i"));
    EXPECT_EQ(std::find(names.begin(), names.end(), L"ISTYLE"), names.end());
}

namespace {

std::string readPage(const char* name) {
    // Reading in binary keeps the file's bytes, line endings included, which the saved-text
    // comparison below depends on.
    std::ifstream in(std::string(ZEL_TEST_DATA_DIR) + "/domutil/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// A real page: the directives and the bean before <html> are the head's, the
// custom tag's body is its content as written.
TEST(JspPage, HeadKindsAndCustomTagBody) {
    Page page(readPage("shop.jsp"));
    host::HtmlDocUtil util(page.doc.get(), nullptr);
    eAttr::JspVersion version(&util);
    EXPECT_TRUE(version.IsJspEnabled());
    EXPECT_TRUE(version.IsJsp10());
    EXPECT_FALSE(version.IsJsp091());

    Element* head = page.doc->getHEADElement();
    ASSERT_NE(head, nullptr);
    std::vector<Element*> found;
    // Several kinds are searched at once, and the results come back in document order.
    Zelopp::eDom::FindElementsInChildren(found, head, {121, 117, 118, 119});
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0]->getElementID(), 117);
    EXPECT_EQ(found[2]->getElementID(), 121);

    Element* items = page.nth(L"shop:items");
    ASSERT_NE(items, nullptr);
    // The custom tag is assigned a kind from 142 to 144 inclusive.
    EXPECT_GE(items->getElementID(), 142);
    EXPECT_LE(items->getElementID(), 144);
    // The tag's body is returned as written, markup and expression included, and writing it back
    // unchanged is no change.
    EXPECT_EQ(Zelopp::eDom::CGetChildCDATA(items), L"<b>${item.name}</b> in stock");
    EXPECT_FALSE(Zelopp::eDom::ReplaceChildCDATA(items, L"<b>${item.name}</b> in stock"));
    EXPECT_TRUE(page.unchanged());
    EXPECT_TRUE(Zelopp::eDom::ReplaceChildCDATA(items, L"<i>${item.name}</i>"));
    EXPECT_EQ(page.save(), zeltest::replaced(page.original, "<b>${item.name}</b> in stock", "<i>${item.name}</i>"));
}
