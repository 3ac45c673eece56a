// How pages become trees: implied HTML/HEAD/BODY, optional end tags, raw
// text, JSP before <html>. Every case must also save byte for byte.

#include <gtest/gtest.h>

#include "host/dom/PageIO.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"
#include "tests/dom/TreeOutline.h"

namespace {

// Pairs a page with its expected testutil::outline text, in which '~' marks an implied element,
// '#' a text and '!' a comment.
struct Case {
    const char* page;
    const char* outline;
};

// Examples: in "<p>a<p>b" the second p closes the first; in "<div>a</span>b</div>" the stray end
// tag shows in the outline as a third text between the other two; inside noframes a body stays an
// ordinary child and is not the page's BODY.
TEST(TreeShape, HtmlStructureIsImpliedAndEndTagsAreOptional) {
    const Case cases[] = {
        {"<p>a<p>b", "~html(~head ~body(p(#) p(#)))"},
        {"<title>x</title><p>y", "~html(~head(title(#)) ~body(p(#)))"},
        {"<table><tr><td>1<td>2<tr><td>3</table>", "~html(~head ~body(table(tr(td(#) td(#)) tr(td(#)))))"},
        {"<table><thead><tr><th>h<tbody><tr><td>d</table>",
         "~html(~head ~body(table(thead(tr(th(#))) tbody(tr(td(#))))))"},
        {"<ul><li>a<li>b<ul><li>c</ul><li>d</ul>", "~html(~head ~body(ul(li(#) li(# ul(li(#))) li(#))))"},
        {"<dl><dt>t<dd>d<dt>t2</dl>", "~html(~head ~body(dl(dt(#) dd(#) dt(#))))"},
        {"<select><option>1<option>2<optgroup><option>3</select>",
         "~html(~head ~body(select(option(#) option(#) optgroup(option(#)))))"},
        {"<p>para<div>block</div>", "~html(~head ~body(p(#) div(#)))"},
        {"<td><p>in cell<table>", "~html(~head ~body(td(p(#) table)))"},
        {"<html><frameset><frame><noframes><body>x</body></noframes></frameset></html>",
         "html(~head frameset(frame noframes(body(#))))"},
        {"<html><head><title>t</title></head><body><p>x</p></body></html>",
         "html(head(title(#)) body(p(#)))"},
        {"<script>a = '<p>'; b = \"</div>\";</script><p>", "~html(~head(script(#)) ~body(p))"},
        {"<textarea><b>x</b></textarea>", "~html(~head ~body(textarea(#)))"},
        {"<div>a</span>b</div>", "~html(~head ~body(div(# # #)))"},
        {"<ruby><rb>漢<rp>(<rt>かん<rp>)</ruby>", "~html(~head ~body(ruby(rb(#) rp(#) rt(#) rp(#))))"},
        {"<!-- c --><html><body></body></html>", "! html(~head body)"},
    };
    // Each case is checked twice, for the tree's shape and for exact bytes, so a layout that only
    // works by rewriting the source fails.
    for (const Case& c : cases) {
        auto doc = host::parsePage(c.page);
        EXPECT_EQ(testutil::outline(doc.get()), c.outline) << c.page;
        EXPECT_EQ(host::savePage(*doc), c.page);
    }
}

// JSP directives and actions before <html> go into HEAD whether that element is written or
// implied, the DOCTYPE stays at the top level, and a custom tag wrapping <html> becomes the outer
// element with the taglib still in HEAD.
TEST(TreeShape, JspBeforeTheHtmlTagLivesInHead) {
    const Case cases[] = {
        {"<%@ page contentType=\"text/html\" %>\n<%@ taglib prefix=\"c\" uri=\"u\" %>\n<!DOCTYPE html>\n"
         "<html>\n<head><title>t</title></head><body><c:if test=\"x\"><p>y</c:if></body></html>\n",
         "#doctype html(head(jsp:directive.page jsp:directive.taglib title(#)) body(c:if(p(#))))"},
        {"<%@ page import=\"java.util.*\" %><jsp:useBean id=\"b\" class=\"B\"/>\n<html><title>t</title><p>x",
         "html(~head(jsp:directive.page jsp:usebean title(#)) ~body(p(#)))"},
        {"<%@ taglib prefix=\"f\" uri=\"u\" %>\n<f:view>\n<html>\n<head><title>t</title></head>\n<body>b</body>\n"
         "</html>\n</f:view>\n",
         "f:view(html(head(jsp:directive.taglib title(#)) body(#)))"},
        {"<%@ page session=\"false\" %>\n<%-- a fragment --%>\n<table><tr><td>x</table>",
         "~html(~head(jsp:directive.page !) ~body(table(tr(td(#)))))"},
        {"<% request.setCharacterEncoding(\"UTF-8\"); %><html><head></head><body></body></html>",
         "html(head(jsp:scriptlet) body)"},
    };
    for (const Case& c : cases) {
        auto doc = host::parsePage(c.page);
        EXPECT_EQ(testutil::outline(doc.get()), c.outline) << c.page;
        EXPECT_EQ(host::savePage(*doc), c.page);
        ASSERT_NE(doc->getHEADElement(), nullptr);
    }
}

// The structural getters return implied elements too; they give nullptr when a frameset page has
// no top-level body or when an XML page only has an element named html.
TEST(TreeShape, StructuralElementsAreFoundImpliedOrNot) {
    auto doc = host::parsePage("<p>x");
    ASSERT_NE(doc->getHTMLElement(), nullptr);
    ASSERT_NE(doc->getHEADElement(), nullptr);
    ASSERT_NE(doc->getBODYElement(), nullptr);
    EXPECT_EQ(doc->getBODYElement()->getElementID(), ElementKind::BODY);
    EXPECT_TRUE(doc->getHEADElement()->getStartSource().empty());

    auto frames = host::parsePage("<html><frameset><noframes><body>x</body></noframes></frameset></html>");
    EXPECT_EQ(frames->getBODYElement(), nullptr);

    auto xml = host::parsePage("<data><html/></data>", host::PageSyntax::Xml);
    EXPECT_EQ(xml->getHTMLElement(), nullptr);
}

// The page is 100000 × 5 + 1 + 100000 × 6 = 1,100,001 bytes; BODY is implied and spans the whole
// page, so its text source is exactly as long as the page.
TEST(TreeShape, DeepNestingNeitherCrashesNorRecursesIntoTheStack) {
    std::string page;
    for (int i = 0; i < 100000; ++i)
        page += "<div>";
    page += "x";
    for (int i = 0; i < 100000; ++i)
        page += "</div>";
    auto doc = host::parsePage(page);
    EXPECT_EQ(host::savePage(*doc), page);
    auto* body = doc->getBODYElement();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getTextSource().size(), page.size());
}

}  // namespace
