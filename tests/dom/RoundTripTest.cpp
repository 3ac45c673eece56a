// Loading and saving without an edit gives the page's bytes back.

#include <gtest/gtest.h>

#include <string>

#include "host/dom/PageIO.h"

namespace {

// Parses with the given syntax (Auto unless a test names one) and saves with no edit in between,
// so any change made by either the parser or the writer shows up as a difference from the input.
std::string roundTrip(const std::string& page, host::PageSyntax syntax = host::PageSyntax::Auto) {
    auto doc = host::parsePage(page, syntax);
    return host::savePage(*doc);
}

TEST(RoundTrip, BrokenAndOddMarkupComesBackByteForByte) {
    const char* cases[] = {
        "",
        "plain text, no markup",
        "<p>unclosed <b>bold <i>italic",
        "</stray></p></br>text</div>",
        "<a href=\"x>broken quote</a> and more",
        "<a href='single' title=\"dq\" data=unq checked>x</a>",
        "<div class=\"a\" class='b'>duplicate attributes</div>",
        "<!-- comment --><!-- unterminated comment",
        "<!DOCTYPE html [ <!ENTITY x \"y>\"> ]><html></html>",
        "<?xml version=\"1.0\"?><root><![CDATA[ <not> markup ]]></root>",
        "<script>if (a < b && c > d) { document.write('</p>'); }</script><p>after",
        "<style>p > a { color: red }</style>",
        "<textarea><b>not bold</b></textarea>",
        "<table><tr><td>1<td>2<tr><td>3</table>",
        "<ul><li>one<li>two</ul><dl><dt>a<dd>b</dl>",
        "<select><option>1<option selected>2</select>",
        "< not a tag <3 a<b",
        "<p>a\0b\0c</p>",
        "<br/><img src=x /><embed src=y></embed>",
        "<html><head><title>t</title></head><body><p>x</body></html>\n",
        "<HTML><BODY BGCOLOR=#FFFFFF><P ALIGN=CENTER>Upper</BODY></HTML>",
        "<div <%= attrs %> class=\"<%= cls %>\">jsp in tags</div>",
        "<a href=\"<%= url.get(\"x\") %>\">quotes inside an expression</a>",
        "<?php echo \"a>b\"; ?><p>",
        "<!--#include virtual=\"/h.html\" --><!--#echo var=\"DATE_LOCAL\" -->",
        "<%@ page contentType=\"text/html; charset=UTF-8\" %>\n<html><head></head><body>x</body></html>",
        "<%-- jsp comment --%><% int i = 0; %><%= i %><%! int j; %>",
        "\xEF\xBB\xBF<p>with a byte order mark</p>",
        "<p>invalid \xFF\xFE bytes \xC3</p>",
        "<a b=\"unterminated",
        "<div",
        "<p a=1 b = 2 c= \"3\" d ='4'/>",
        "<%@ taglib prefix=\"c\" uri=\"u\" %><c:if test=\"t\">a<!DOCTYPE html>b</c:if>",
    };
    for (const char* c : cases) {
        // Building from the C string stops at the first NUL, so a case with embedded NULs holds
        // only the bytes before it.
        std::string page(c);
        if (page.find("a\0b") != std::string::npos)
            page = std::string("<p>a\0b\0c</p>", 12);
        // Streaming the page makes a failing case name its own input in the test output.
        EXPECT_EQ(roundTrip(page), page) << page;
    }
    // The length is given explicitly, 12 bytes for the paragraph plus 12 for the link, so both
    // NULs and the one inside the quoted attribute value stay in the string.
    std::string nul("<p>a\0b\0c</p><a href=\"\0\">", 24);
    EXPECT_EQ(roundTrip(nul), nul);
}

// One well-formed XML page, with a declaration, an entity reference and a self-closed element,
// must survive parsing under each explicit syntax.
TEST(RoundTrip, EverySyntaxKeepsTheBytes) {
    std::string page = "<?xml version=\"1.0\"?>\n<data><item id=\"1\">A &amp; B</item><empty/></data>\n";
    for (auto s : {host::PageSyntax::Html, host::PageSyntax::Xhtml, host::PageSyntax::Xml})
        EXPECT_EQ(roundTrip(page, s), page);
}

}  // namespace
