// The reference host's adapter: modes from the settings, the elements line
// books leave out, and the JSP level kept between changes of the page.

#include <gtest/gtest.h>

#include "platform/domutil/JspVersion.h"
#include "tests/support/FrameworkFixture.h"

using zeltest::HostPage;

namespace {

// The settings text is one "key = value" pair per line; the mode queries on the adapter reflect
// it. Mode B set here makes the mode A query false.
TEST(HostAdapter, ModesComeFromTheSettings) {
    std::string error;
    host::HostSettings settings;
    // On a parse failure the reason is written to error, and the assertion prints it.
    ASSERT_TRUE(host::parseSettingsText("mode = B\nezweb = yes\nalternate = yes\n", settings, &error)) << error;
    HostPage page("<html><body></body></html>", settings);
    EXPECT_FALSE(page.adapter.isTargetModeA(0));
    EXPECT_TRUE(page.adapter.isTargetModeB(0));
    EXPECT_TRUE(page.adapter.isEzwebMode(0));
    EXPECT_TRUE(page.adapter.isAlternateMode());
}

TEST(HostAdapter, ExcludedElementsAreThoseAroundTheSelection) {
    host::HostSettings settings;
    // The names carry spaces and mixed case. The expectation shows that only the DIV holding the
    // caret counts: div#b is not around the selection, and the page has no TABLE.
    settings.options["line.exclude"] = " Div ,table";
    HostPage page("<html><body><div id=a><p><em id=e>x</em></p></div><div id=b>y</div></body></html>", settings);
    // The caret is at offset 0 of the text inside em#e, so the elements around it are em, p, div#a
    // and body.
    host::setSelection(page.doc.get(), dom::Range(page.byId(L"e")->getFirstChild(), 0));
    std::vector<Element*> excluded;
    page.adapter.fillExcludedElements(excluded);
    EXPECT_EQ(excluded, std::vector<Element*>{page.byId(L"a")});
}

TEST(HostAdapter, TheJspLevelFollowsChangesOfThePage) {
    HostPage page("<html><body><p id=p>x</p></body></html>");
    // The JSP level is read from the live document through the adapter, so it changes once the
    // directive is inserted, without rebuilding the page.
    EXPECT_FALSE(eAttr::JspVersion(page.adapter.getDocUtil()).IsJspEnabled());
    std::wstring directive = L"<%@ page language=\"java\" %>";
    ASSERT_NE(page.doc->createNodes(directive.c_str(), static_cast<int>(directive.size()), page.byId(L"p"), true),
              nullptr);
    EXPECT_TRUE(eAttr::JspVersion(page.adapter.getDocUtil()).IsJspEnabled());
}

}  // namespace
