// The reference host's style data: reading style sheets, matching
// selectors, the cascade, and what the style indicators watch.

#include <gtest/gtest.h>

#include <unistd.h>

#include "host/css/HostCssData.h"
#include "host/css/StyleSheet.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/CZelStyleStatic.h"
#include "tests/support/PagesFixture.h"

using zeltest::FixturePage;

namespace {

// The source mixes readable rules with forms the reader must pass over: a print-media @import, a
// comment holding braces, an empty declaration, a bad selector, @media and @font-face blocks, an
// empty item in a selector list, and a block with no closing brace.
TEST(StyleSheetReader, SkipsWhatItCannotRead) {
    auto sheet = host::css::parseStyleSheet(
        L"@import url(\"a.css\") screen; @import 'b.css' print;\n"
        L"/* a comment { x: y } */ p { color : red ; ; margin:0 !important }\n"
        L"bad selector!! { color: blue }\n"
        L"@media print { p { display: none } } @media screen, print { em { font-style: normal } }\n"
        L"@font-face { font-family: x } h1, , h2 { content: \"a;b}\" }\n"
        L"unclosed { color: green");
    // Only a.css is expected; b.css, whose @import carries the print medium, is not listed.
    EXPECT_EQ(sheet.imports, std::vector<std::wstring>{L"a.css"});
    // Four rules are expected: p, em from the screen-and-print @media block, h1/h2, and the
    // unclosed block. The bad selector, the print-only @media rule and @font-face give none.
    ASSERT_EQ(sheet.rules.size(), 4u);
    // The empty declaration between the two semicolons yields nothing, so color and margin are the
    // only two, and !important is kept as a flag rather than in the value.
    EXPECT_EQ(sheet.rules[0].declarations.size(), 2u);
    EXPECT_EQ(sheet.rules[0].declarations[1].property, L"margin");
    EXPECT_TRUE(sheet.rules[0].declarations[1].important);
    EXPECT_EQ(sheet.rules[1].selectors[0].text, L"em");
    // "h1, , h2" gives two selectors, because the empty item between the commas is dropped.
    EXPECT_EQ(sheet.rules[2].selectors.size(), 2u);
    // The quoted value keeps its semicolon and brace, so the reader must not end a declaration or
    // a block inside quotes.
    EXPECT_EQ(sheet.rules[2].declarations[0].value, L"\"a;b}\"");
    // At the end of input, the block that was never closed still yields its declaration.
    EXPECT_EQ(sheet.rules[3].declarations[0].value, L"green");
}

TEST(StyleSheetReader, MatchesSelectors) {
    FixturePage page(
        "<html><body><div id=d class='box wide'><p id=p1 lang=en-GB>a <em id=e>b</em></p><p id=p2 title='x y'>c</p>"
        "<a id=a href=x>l</a></div></body></html>",
        "page.html", {});
    struct Case {
        const wchar_t* selector;
        const wchar_t* id;
        bool matches;
    } cases[] = {
        {L"em", L"e", true},           {L"EM", L"e", true},        {L"div em", L"e", true},
        {L"div > em", L"e", false},    {L"p > em", L"e", true},    {L".box", L"d", true},
        {L".box.wide", L"d", true},    {L".box.narrow", L"d", false}, {L"#p1 + p", L"p2", true},
        {L"#p1 ~ a", L"a", true},      {L"#p2 + p", L"a", false},  {L"[lang|=en]", L"p1", true},
        {L"[title~=y]", L"p2", true},  {L"[title=x]", L"p2", false}, {L"p:first-child", L"p1", true},
        {L"p:first-child", L"p2", false}, {L"a:link", L"a", true}, {L"a:hover", L"a", false},
        {L"*", L"e", true},            {L"div#d", L"d", true},      {L"p::first-line", L"p1", false},
    };
    // Each selector is matched against the element with the given id. For instance, "div > em"
    // fails because e's parent is the p, and "#p2 + p" fails because the element after p2 is the
    // a. "[lang|=en]" accepts "en-GB", and "[title=x]" fails because the whole value is "x y".
    for (const Case& c : cases) {
        auto selectors = host::css::parseSelectors(c.selector);
        // Every case must parse to exactly one selector, so a failed match cannot come from a
        // parse that dropped it.
        ASSERT_EQ(selectors.size(), 1u) << CString(c.selector).toUtf8();
        EXPECT_EQ(host::css::matches(selectors[0], page.byId(c.id)), c.matches) << CString(c.selector).toUtf8();
    }
    // Each of the three items begins or ends with a combinator, or doubles one, and the result is
    // expected to be empty.
    EXPECT_TRUE(host::css::parseSelectors(L"> p, p >, a >> b").empty());
}

TEST(StyleSheetReader, LongDescendantChainsOnDeepPagesEnd) {
    // The span is nested 400 divs deep under body.
    std::string source = "<html><body>";
    for (int i = 0; i < 400; ++i)
        source += "<div>";
    source += "<span id=s>x</span>";
    for (int i = 0; i < 400; ++i)
        source += "</div>";
    source += "</body></html>";
    zeltest::HostPage page(source);
    // No p is among the span's ancestors, yet seven div compounds can be fitted against 400 div
    // ancestors in very many ways; the match must still end, with false.
    auto selectors = host::css::parseSelectors(L"p div div div div div div div span");
    ASSERT_EQ(selectors.size(), 1u);
    EXPECT_FALSE(host::css::matches(selectors[0], page.byId(L"s")));
    // With body as the first compound, the same chain matches.
    selectors = host::css::parseSelectors(L"body div div div div div div div span");
    EXPECT_TRUE(host::css::matches(selectors[0], page.byId(L"s")));
}

TEST(StyleData, CascadeAndLinkedSheets) {
    FixturePage page("images.html");
    // getCssDataManager can return null; the assertion stops the test before the pointer is used.
    CCSSDataManager* css = page.adapter.getCssDataManager();
    ASSERT_NE(css, nullptr);
    // The linked sheet's rule reaches the second image; its print rules do not.
    auto second = css->getDefinedStyle(page.nth(L"img", 1));
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].property, L"margin-left");
    auto logo = css->getDefinedStyle(page.byId(L"logo"));
    std::vector<std::wstring> properties;
    for (const auto& d : logo)
        properties.push_back(d.property);
    // The expected order of logo's declarations is border, width, float, so the order of the
    // result is checked as well as its contents.
    EXPECT_EQ(properties, (std::vector<std::wstring>{L"border", L"width", L"float"}));
    // The STYLE attribute wins over the sheets.
    auto styled = css->getDefinedStyle(page.nth(L"img", 3));
    ASSERT_EQ(styled.size(), 1u);
    // The fourth image (index 3) gets a single declaration, taken from its STYLE attribute.
    EXPECT_EQ(styled[0].origin, CssOrigin::StyleAttribute);
    // Only ids and classes used in selectors are expected: one id, and two classes in this order.
    EXPECT_EQ(css->getSelectorIds(), std::vector<std::wstring>{L"logo"});
    EXPECT_EQ(css->getSelectorClasses(), (std::vector<std::wstring>{L"framed", L"note"}));
}

TEST(StyleData, ImportLoopsEnd) {
    namespace fs = std::filesystem;
    // The process id keeps concurrent runs from sharing a directory.
    fs::path dir = fs::temp_directory_path() / ("zel-css-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // a.css and b.css import each other, so loading must stop when a sheet is reached a second
    // time.
    std::ofstream(dir / "a.css") << "@import 'b.css'; p { color: red }";
    std::ofstream(dir / "b.css") << "@import 'a.css'; p { margin: 0 }";
    {
        zeltest::HostPage page("<html><head><link rel=stylesheet href=a.css></head><body><p id=p>x</p></body></html>");
        // This gives the page a location inside the directory, so that href=a.css and the imports
        // resolve there.
        host::setDocumentLocation(page.doc.get(), dir / "page.html");
        auto style = page.adapter.getCssDataManager()->getDefinedStyle(page.byId(L"p"));
        // Two declarations are expected, color from a.css and margin from b.css, each counted once
        // despite the loop.
        EXPECT_EQ(style.size(), 2u);
        // The location is forgotten while the page still exists; the inner block ends the page
        // before the directory is removed.
        host::forgetDocumentLocation(page.doc.get());
    }
    fs::remove_all(dir);
}

TEST(StyleIndicator, WatchesTheAttributesProperties) {
    struct Case {
        int kind;
        const wchar_t* attribute;
        std::vector<std::wstring> properties;
    } cases[] = {
        {ElementKind::IMG, L"align", {L"float", L"vertical-align"}},
        {ElementKind::P, L"ALIGN", {L"text-align"}},
        {ElementKind::FONT, L"SIZE", {L"font", L"font-size"}},
        {ElementKind::HR, L"SIZE", {L"height"}},
        {ElementKind::IMG, L"ALT", {}},
    };
    // The attribute name is matched without regard to case (align and ALIGN). The same SIZE
    // attribute maps to different properties for FONT and HR, and ALT maps to none.
    for (const Case& c : cases)
        EXPECT_EQ(CZelStyleStatic::propertiesOf(c.kind, c.attribute), c.properties) << CString(c.attribute).toUtf8();
}

}  // namespace
