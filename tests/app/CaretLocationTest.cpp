// Where `--at OFFSET` puts the caret: the node whose source holds the
// offset, wherever the tree keeps it.

#include <gtest/gtest.h>

#include "app/CaretLocation.h"
#include "host/dom/PageIO.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"

namespace {

/// What the caret's node is, for comparing: "p#a", "#text:xy", "#comment",
/// "#pi", or "" for none.
std::string describe(Node* node) {
    if (!node)
        return "";
    switch (node->getNodeType()) {
    case Node::ELEMENT_NODE: {
        auto* el = static_cast<Element*>(node);
        std::string id = CString(el->getAttribute(L"ID")).toUtf8();
        return CString(el->getTagName()).toUtf8() + (id.empty() ? "" : "#" + id);
    }
    case Node::TEXT_NODE: return "#text";
    case Node::COMMENT_NODE: return "#comment";
    case Node::PROCESSING_INSTRUCTION_NODE: return "#pi";
    default: return "?";
    }
}

TEST(CaretLocation, TheNodeWhoseSourceHoldsTheOffset) {
    struct Case {
        const char* page;
        const char* marker;  ///< the offset is where this first occurs
        const char* node;
    } cases[] = {
        {"<html><head><title>t</title></head><body><p id=a>x</p></body></html>", "<p", "p#a"},
        {"<html><head><title>t</title></head><body><p id=a>x</p></body></html>", "x<", "#text"},
        // An implied, empty HEAD before the body's content.
        {"<html><body><p id=b>t</p></body></html>", "<p", "p#b"},
        {"<html>\n<body>\n<p id=b>t</p></body></html>", "t<", "#text"},
        {"<p id=c>text</p>", "<p", "p#c"},
        // An offset in an end tag is the element's.
        {"<html><body><div id=d><p id=e>t</p>  </div></body></html>", "</div", "div#d"},
        // A JSP page: the directive and the comment before <html>.
        {"<%@ page import=\"x.B\" %>\n<%-- note --%>\n<jsp:useBean id=\"b\" class=\"x.B\"/>\n"
         "<html><head><title>t</title></head><body><p id=f>x</p></body></html>",
         "<%@", "jsp:directive.page"},
        {"<%@ page import=\"x.B\" %>\n<%-- note --%>\n<jsp:useBean id=\"b\" class=\"x.B\"/>\n"
         "<html><head><title>t</title></head><body><p id=f>x</p></body></html>",
         "note", "#comment"},
        {"<%@ page import=\"x.B\" %>\n<%-- note --%>\n<jsp:useBean id=\"b\" class=\"x.B\"/>\n"
         "<html><head><title>t</title></head><body><p id=f>x</p></body></html>",
         "<jsp:useBean", "jsp:useBean#b"},
        {"<%@ page import=\"x.B\" %>\n<%-- note --%>\n<jsp:useBean id=\"b\" class=\"x.B\"/>\n"
         "<html><head><title>t</title></head><body><p id=f>x</p></body></html>",
         "<p", "p#f"},
    };
    for (const Case& c : cases) {
        std::string page = c.page;
        std::unique_ptr<Document> doc = host::parsePage(page);
        size_t offset = page.find(c.marker);
        ASSERT_NE(offset, std::string::npos) << c.marker;
        dom::Range caret;
        Node* node = zelattr::nodeAtByteOffset(*doc, offset, caret);
        std::string got = describe(node);
        EXPECT_EQ(got, c.node) << c.page << " at " << c.marker;
    }
}

}  // namespace
