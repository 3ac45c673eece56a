// Attribute edits rewrite only the attribute they touch, quote values so
// they cannot end early, and keep the three attribute states apart.

#include <gtest/gtest.h>

#include <string>

#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/Element.h"

namespace {

// Wraps a parsed page. at returns the first element a selector matches, or null, and saved writes
// the document back as text.
struct Page {
    std::unique_ptr<Document> doc;
    explicit Page(const std::string& src, host::PageSyntax s = host::PageSyntax::Auto) : doc(host::parsePage(src, s)) {}
    Element* at(const wchar_t* selector) {
        auto found = host::selectElements(*doc, selector);
        return found.empty() ? nullptr : found.front();
    }
    std::string saved() const { return host::savePage(*doc); }
};

/// Every element of the page, in document order.
std::vector<Element*> allElements(Document& doc) {
    // Walks the host's node cores in tree order and keeps element nodes only, so text, comments
    // and other nodes are skipped.
    auto& d = static_cast<host::HostDocument&>(doc);
    std::vector<Element*> out;
    for (host::NodeCore* n = d.first(); n; n = n->nextInTree(&d))
        if (n->type == Node::ELEMENT_NODE)
            out.push_back(static_cast<Element*>(n->node()));
    return out;
}

// The source mixes quote styles, case and spacing. Each edit must replace only the value it
// touches and leave the tab, double space and other quotes as written. Names match regardless of
// case, so HEIGHT finds height, and a value keeps its quote: b c.png stays in single quotes.
// Removing Width also drops the tab before it, while the space before height stays.
TEST(AttributeEdit, OnlyTheTouchedAttributeChanges) {
    Page p("<p>x</p>\n<IMG  SRC='a.png'\tWIDTH=120 height = \"40\" ALT=\"&amp; co\">\n");
    Element* img = p.at(L"img");
    ASSERT_NE(img, nullptr);
    img->setAttribute(L"width", L"200");
    EXPECT_EQ(p.saved(), "<p>x</p>\n<IMG  SRC='a.png'\tWIDTH=200 height = \"40\" ALT=\"&amp; co\">\n");
    img->setAttribute(L"HEIGHT", L"50%");
    EXPECT_EQ(p.saved(), "<p>x</p>\n<IMG  SRC='a.png'\tWIDTH=200 height = \"50%\" ALT=\"&amp; co\">\n");
    img->setAttribute(L"src", L"b c.png");
    EXPECT_EQ(p.saved(), "<p>x</p>\n<IMG  SRC='b c.png'\tWIDTH=200 height = \"50%\" ALT=\"&amp; co\">\n");
    img->removeAttribute(L"Width");
    EXPECT_EQ(p.saved(), "<p>x</p>\n<IMG  SRC='b c.png' height = \"50%\" ALT=\"&amp; co\">\n");
    EXPECT_EQ(img->getAttribute(L"alt"), L"&amp; co");  // source form
}

// A new name takes the case of its tag: ALIGN for TABLE's TD, align for lower-case td, and lower
// case for mixed-case Td. It is placed after the existing attributes and before a self-closing
// slash.
TEST(AttributeEdit, NewNamesFollowTheTagsCase) {
    struct Case {
        const char* page;
        const wchar_t* selector;
        const char* expected;
    } cases[] = {
        {"<TABLE><TR><TD>x</TABLE>", L"table tr td", "<TABLE><TR><TD ALIGN=\"center\">x</TABLE>"},
        {"<table><tr><td>x</table>", L"table tr td", "<table><tr><td align=\"center\">x</table>"},
        {"<Td Class=a>x", L"td", "<Td Class=a align=\"center\">x"},
        {"<td/>", L"td", "<td align=\"center\"/>"},
        {"<%@ page language=\"java\" %>", L"head jsp:directive.page",
         "<%@ page language=\"java\" contentType=\"center\" %>"},
    };
    for (const auto& c : cases) {
        Page p(c.page);
        Element* e = p.at(c.selector);
        ASSERT_NE(e, nullptr) << c.page;
        // In the directive case the name is passed as CONTENTTYPE, yet the expected text spells it
        // contentType.
        e->setAttribute(e->getElementID() == 117 ? L"CONTENTTYPE" : L"ALIGN", L"center");
        EXPECT_EQ(p.saved(), c.expected);
    }
}

// Three states are kept apart: no attribute, a name with no value, and a value that may be empty.
// Making an existing valued attribute name-only drops its value. New names are appended in call
// order and written in lower case, following the tag.
TEST(AttributeEdit, AbsentNameOnlyAndEmptyStayApart) {
    Page p("<input type=checkbox checked value=\"\">");
    Element* in = p.at(L"input");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->getAttributeNode(L"name"), nullptr);
    ASSERT_NE(in->getAttributeNode(L"CHECKED"), nullptr);
    EXPECT_FALSE(in->getAttributeNode(L"checked")->hasValue());
    ASSERT_NE(in->getAttributeNode(L"value"), nullptr);
    EXPECT_TRUE(in->getAttributeNode(L"value")->hasValue());

    in->setAttributeNameOnly(L"DISABLED");
    in->setAttribute(L"NAME", L"");
    in->setAttributeNameOnly(L"value");
    EXPECT_EQ(p.saved(), "<input type=checkbox checked value disabled name=\"\">");
    // Reloading the saved text checks that all three states survive the round trip.
    Page again(p.saved());
    Element* re = again.at(L"input");
    EXPECT_FALSE(re->getAttributeNode(L"disabled")->hasValue());
    EXPECT_TRUE(re->getAttributeNode(L"name")->hasValue());
    EXPECT_FALSE(re->getAttributeNode(L"value")->hasValue());
    std::vector<std::wstring> names;
    for (Attr* a : re->getAttrNodes())
        names.push_back(a->getName());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"type", L"checked", L"value", L"disabled", L"name"}));
}

// Each hostile value is set as title on an element of each page kind, saved and reloaded. The
// element must keep its attribute count and the page its count of anchors, so no value can end the
// attribute or open a tag. A value may read back changed only if it holds a double quote, %>, < or
// a backslash. A second save must match the first byte for byte.
TEST(AttributeEdit, ValuesCanNeverEndTheirAttributeEarly) {
    const std::wstring values[] = {
        L"plain",
        L"say \"hi\"",
        L"it's",
        L"both \" and '",
        L"a > b",
        L"<%= bean.get(\"x\") %>",
        L"ends with \\",
        L"\" onmouseover=\"alert(1)",
        L"<% open",
        L"' /><script>",
        L"%> -->",
        L"",
    };
    const char* pages[] = {
        "<a href=x>t</a>",
        "<%@ taglib prefix=\"c\" uri=\"u\" %><c:out value=\"v\"/>",
        "<%@ include file=\"a.jsp\" %>",
        "<!--#include virtual=\"/a\" -->",
        "<jsp:param name=\"n\" value=\"v\"/>",
        "<a href=x>t</a> then %> and \" and ' and --> and />",
    };
    // Selectors pair with pages by index. The taglib element, the directives and the param are
    // found under head.
    const wchar_t* selectors[] = {L"a", L"head c:out", L"head jsp:directive.include", L"head #include", L"head jsp:param",
                                  L"a"};
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        for (const std::wstring& v : values) {
            Page p(pages[i]);
            Element* e = p.at(selectors[i]);
            ASSERT_NE(e, nullptr) << pages[i];
            e->setAttribute(L"title", v);
            std::string saved = p.saved();
            Page back(saved);
            Element* re = back.at(selectors[i]);
            ASSERT_NE(re, nullptr) << saved;
            std::vector<Attr*> attrs = re->getAttrNodes();
            ASSERT_EQ(attrs.size(), e->getAttrNodes().size()) << saved;
            EXPECT_EQ(host::selectElements(*back.doc, L"a").size(), host::selectElements(*p.doc, L"a").size());
            std::wstring got = re->getAttribute(L"title");
            // Read back the same, or as an escape that means the same.
            if (got != v) {
                EXPECT_TRUE(v.find(L'"') != std::wstring::npos || v.find(L"%>") != std::wstring::npos ||
                            v.find(L'<') != std::wstring::npos || v.find(L'\\') != std::wstring::npos)
                    << saved;
            }
            EXPECT_EQ(back.saved(), saved);
        }
    }
}

// A value holding only double quotes is wrapped in single quotes. A value holding both kinds gets
// double quotes, with its own double quote written as &quot;. The edited attributes keep their
// original order.
TEST(AttributeEdit, QuotesChosenToFitTheValue) {
    Page p("<a href=x title=t>t</a><c:x/>");
    Element* a = p.at(L"a");
    a->setAttribute(L"title", L"say \"hi\"");
    a->setAttribute(L"href", L"both \" and '");
    EXPECT_EQ(p.saved(), "<a href=\"both &quot; and '\" title='say \"hi\"'>t</a><c:x/>");
}

// An equal value, removing an absent attribute, and names containing a space or a quote all leave
// the change list empty and the source untouched.
TEST(AttributeEdit, UnchangedValueIsNoEdit) {
    Page p("<a HREF = 'x'>t</a>");
    auto* doc = static_cast<host::HostDocument*>(p.doc.get());
    Element* a = p.at(L"a");
    a->setAttribute(L"href", L"x");
    a->removeAttribute(L"title");
    a->setAttribute(L"bad name", L"v");
    a->setAttribute(L"x\"y", L"v");
    EXPECT_TRUE(doc->changes().empty());
    EXPECT_EQ(p.saved(), "<a HREF = 'x'>t</a>");
}

// The mark survives a save and reload, yet it is not among the attribute nodes and cannot be read
// as zel:dynamic. Clearing it brings back the original text.
TEST(AttributeEdit, DynamicMarkIsKeptButNeverListed) {
    Page p("<table border=1><tr><td>x</table>");
    Element* t = p.at(L"table");
    EXPECT_FALSE(t->isDynamicElement());
    t->setDynamicElement(true);
    std::string saved = p.saved();
    Page back(saved);
    Element* re = back.at(L"table");
    EXPECT_TRUE(re->isDynamicElement());
    EXPECT_EQ(re->getAttrNodes().size(), 1u);
    EXPECT_EQ(re->getAttributeNode(L"zel:dynamic"), nullptr);
    re->setDynamicElement(false);
    EXPECT_EQ(back.saved(), "<table border=1><tr><td>x</table>");
}

}  // namespace

namespace {

TEST(AttributeEdit, QuotesLeftOpenEarlierStayOpen) {
    // The first tag's quote never closes; a quote written later would close
    // it on the next load and change the whole page.
    const char* page = "<a title=\"x>link</a>\n<p>y</p>\n<div>z</div>";
    Page p(page);
    Element* para = p.at(L"p");
    ASSERT_NE(para, nullptr);
    // Both the new title and the appended text hold double quotes. After reloading, p and div must
    // still be found, and the title reads back with its quotes as &quot;.
    para->setAttribute(L"title", L"say \"hi\"");
    Text* t = p.doc->createTextNode(L"\"quoted\"");
    p.at(L"div")->appendChild(t);
    Page back(p.saved());
    ASSERT_NE(back.at(L"p"), nullptr);
    ASSERT_NE(back.at(L"div"), nullptr);
    EXPECT_EQ(back.at(L"p")->getAttribute(L"title"), L"say &quot;hi&quot;");
    EXPECT_EQ(back.at(L"div")->getText(), L"z\"quoted\"");
}

}  // namespace

// Whatever stands before it, a new attribute is read back as itself.
TEST(AttributeEdit, ANewAttributeIsNeverSwallowedByWhatPrecedesIt) {
    // alt= has no value. A new attribute placed right after it could be read as alt's value, so
    // width is written before alt.
    Page p("<img src=\"a.png\" alt=>");
    Element* img = p.at(L"img");
    ASSERT_NE(img, nullptr);
    img->setAttribute(L"width", L"120");
    std::string saved = p.saved();
    EXPECT_EQ(saved, "<img src=\"a.png\" width=\"120\" alt=>");
    Page again(saved);
    EXPECT_EQ(again.at(L"img")->getAttribute(L"width"), L"120");
    EXPECT_EQ(again.at(L"img")->getAttribute(L"alt"), L"");

    // A directive without a name would take a lone word as its name.
    Page directive("<%@%>\n<p>x</p>");
    // No selector names the nameless directive, so it is found by its start source. Adding i to it
    // must leave the saved text unchanged.
    for (Element* el : allElements(*directive.doc))
        if (el->getStartSource().rfind(L"<%@", 0) == 0)
            el->setAttributeNameOnly(L"i");
    EXPECT_EQ(directive.saved(), "<%@%>\n<p>x</p>");
}

// In XHTML and XML a typed "<" or a "&" that starts no reference would make
// the page ill-formed; references typed as such stay.
TEST(AttributeEdit, XmlPagesGetLessThanAndAmpersandAsReferences) {
    struct Case {
        const char* page;
        host::PageSyntax syntax;
        const char* expected;
    } cases[] = {
        {"<img alt=\"a\" />", host::PageSyntax::Xhtml, "<img alt=\"R&amp;D &lt;b> &amp; &#38; &#x26;\" />"},
        {"<item alt=\"a\"/>", host::PageSyntax::Xml, "<item alt=\"R&amp;D &lt;b> &amp; &#38; &#x26;\"/>"},
        {"<img alt=\"a\">", host::PageSyntax::Html, "<img alt=\"R&D <b> &amp; &#38; &#x26;\">"},
    };
    // The same value is set in XHTML, XML and HTML pages. In the first two, a bare & becomes &amp;
    // and < becomes &lt;, while the references already typed stay as they are. HTML keeps the
    // value as typed, and > is never escaped.
    for (const Case& c : cases) {
        Page p(c.page, c.syntax);
        std::vector<Element*> found = allElements(*p.doc);
        Element* el = nullptr;
        // Elements are scanned instead of selected, and the last img or item found is used.
        for (Element* e : found)
            if (e->getTagName() == L"img" || e->getTagName() == L"item")
                el = e;
        ASSERT_NE(el, nullptr) << c.page;
        el->setAttribute(L"alt", L"R&D <b> &amp; &#38; &#x26;");
        EXPECT_EQ(p.saved(), c.expected) << c.page;
    }
}
