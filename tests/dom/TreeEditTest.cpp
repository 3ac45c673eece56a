// Creating, inserting, moving and removing nodes: the page changes by the
// bytes of what changed and nothing else.

#include <gtest/gtest.h>

#include "host/dom/HostDocument.h"
#include "host/dom/NodeSource.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/ElementKind.h"
#include "tests/dom/TreeOutline.h"

namespace {

namespace K = ElementKind;

// Test fixture that owns a parsed page; at() returns the first element a selector finds or
// nullptr, and host() uses static_cast, so it needs the document from parsePage to be a
// host::HostDocument.
struct Page {
    std::unique_ptr<Document> doc;
    explicit Page(const std::string& src) : doc(host::parsePage(src)) {}
    Element* at(const wchar_t* selector) {
        auto found = host::selectElements(*doc, selector);
        return found.empty() ? nullptr : found.front();
    }
    std::string saved() const { return host::savePage(*doc); }
    host::HostDocument& host() { return static_cast<host::HostDocument&>(*doc); }
};

// Each case creates an element by kind, sets one attribute under an upper-case name and checks the
// source written for it; the attribute name comes out in the form that kind uses, for example
// CONTENTTYPE becomes contentType in a page directive, while the zel:property tag keeps PROPERTY
// as given.
TEST(TreeEdit, NewElementsAreWrittenInThePagesSyntax) {
    struct Case {
        int kind;
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* source;
    } cases[] = {
        {K::JSP_INCLUDE_DIRECTIVE, L"FILE", L"header.jsp", L"<%@ include file=\"header.jsp\" %>"},
        {K::JSP_INCLUDE_ACTION, L"PAGE", L"footer.jsp", L"<jsp:include page=\"footer.jsp\" />"},
        {K::JSP_PAGE_DIRECTIVE, L"CONTENTTYPE", L"text/html", L"<%@ page contentType=\"text/html\" %>"},
        {K::JSP_USEBEAN, L"BEANNAME", L"b", L"<jsp:useBean beanName=\"b\" />"},
        {K::JSP_OTHER_DIRECTIVE, L"IMPORT", L"java.util.*", L"<%@ import=\"java.util.*\" %>"},
        {K::SSI_INCLUDE, L"VIRTUAL", L"/menu.html", L"<!--#include virtual=\"/menu.html\" -->"},
        {K::SSI_CONFIG, L"TIMEFMT", L"%Y", L"<!--#config timefmt=\"%Y\" -->"},
        {K::IMG, L"SRC", L"a.png", L"<img src=\"a.png\">"},
        {K::P, L"ALIGN", L"center", L"<p align=\"center\"></p>"},
        {K::TSX_GETPROPERTY, L"NAME", L"b", L"<tsx:getProperty name=\"b\" />"},
        {K::DYN_PROPERTY, L"PROPERTY", L"user.name", L"<zel:property PROPERTY=\"user.name\" />"},
        {K::SERVLET, L"CODE", L"S.class", L"<servlet code=\"S.class\"></servlet>"},
    };
    for (const Case& c : cases) {
        // A fresh lower-case page for each case, so the new tags are written in lower case
        // (compare the upper-case page below).
        Page p("<p>x</p>");
        Element* e = p.doc->createDefElement(c.kind);
        ASSERT_NE(e, nullptr) << c.kind;
        EXPECT_EQ(e->getElementID(), c.kind);
        e->setAttribute(c.name, c.value);
        EXPECT_EQ(host::sourceOf(e), c.source);
        // A created element carries the UPDATE_CREATED flag from the moment it is made, before it
        // is linked anywhere.
        EXPECT_NE(e->getUpdateFlags() & Node::UPDATE_CREATED, 0u);
    }
    // CUSTOM_TAG and an unknown kind both give nullptr from createDefElement, and createElement
    // refuses a name with a space, while a prefixed name such as c:out is accepted and written
    // with its end tag.
    Page p("<p>x</p>");
    EXPECT_EQ(p.doc->createDefElement(K::CUSTOM_TAG), nullptr);
    EXPECT_EQ(p.doc->createDefElement(9999), nullptr);
    EXPECT_EQ(p.doc->createElement(L"bad name"), nullptr);
    Element* custom = p.doc->createElement(L"c:out");
    ASSERT_NE(custom, nullptr);
    custom->setAttribute(L"value", L"${x}");
    EXPECT_EQ(host::sourceOf(custom), L"<c:out value=\"${x}\"></c:out>");
    // Script data containing "%>" is stored and written with "%\>", so the scriptlet cannot end
    // before its own closing delimiter; the getter returns the escaped form too.
    Element* script = p.doc->createDefElement(K::JSP_SCRIPTLET);
    script->setJSPScriptData(L" out.print(\"%>\"); ");
    EXPECT_EQ(host::sourceOf(script), L"<% out.print(\"%\\>\"); %>");
    EXPECT_EQ(script->getJSPScriptData(), L" out.print(\"%\\>\"); ");
}

// Tag and attribute names follow the page's case: "border" set in lower case is saved as BORDER
// because the page's tags are upper case.
TEST(TreeEdit, UpperCasePagesGetUpperCaseTags) {
    Page p("<HTML><BODY><P>x</BODY></HTML>");
    Element* e = p.doc->createDefElement(K::TABLE);
    e->setAttribute(L"border", L"1");
    EXPECT_EQ(host::sourceOf(e), L"<TABLE BORDER=\"1\"></TABLE>");
}

// Trace: the hr goes in as just "<hr>" before the second paragraph; removing that paragraph drops
// "<p>two</p>" and detaches it; re-inserting it as the first child puts it right after "<body>",
// before the "\n" text; deleting the hr leaves the newlines on both sides, giving "\n\n".
TEST(TreeEdit, InsertingAndRemovingTouchesOnlyThoseBytes) {
    Page p("<html><body>\n<p>one</p>\n<p>two</p>\n</body></html>");
    Element* body = p.doc->getBODYElement();
    Element* hr = p.doc->createDefElement(K::HR);
    Element* second = p.at(L"p:nth(2)");
    ASSERT_NE(body->insertBefore(hr, second), nullptr);
    EXPECT_EQ(p.saved(), "<html><body>\n<p>one</p>\n<hr><p>two</p>\n</body></html>");
    ASSERT_NE(body->removeChild(second), nullptr);
    EXPECT_EQ(p.saved(), "<html><body>\n<p>one</p>\n<hr>\n</body></html>");
    EXPECT_FALSE(second->hasAncestorDocument());
    ASSERT_NE(body->insertAfter(second, nullptr), nullptr);  // as first child
    EXPECT_EQ(p.saved(), "<html><body><p>two</p>\n<p>one</p>\n<hr>\n</body></html>");
    p.doc->deleteNodes(hr);
    EXPECT_EQ(p.saved(), "<html><body><p>two</p>\n<p>one</p>\n\n</body></html>");
}

// Every refused edit returns nullptr, and the final save proves none of them changed the page
// partway.
TEST(TreeEdit, ImpossibleEditsAreRefused) {
    Page p("<div><p>x</p></div>");
    Page other("<p>y</p>");
    Element* div = p.at(L"div");
    Element* inner = p.at(L"div p");
    EXPECT_EQ(inner->appendChild(div), nullptr);  // its own ancestor
    EXPECT_EQ(div->appendChild(div), nullptr);
    EXPECT_EQ(div->appendChild(other.at(L"p")), nullptr);  // another document
    // BODY is the div's parent, not one of its children, so it cannot serve as the reference node
    // for insertBefore.
    EXPECT_EQ(div->insertBefore(p.doc->createDefElement(K::BR), p.doc->getBODYElement()), nullptr);
    Node* text = inner->getFirstChild();
    EXPECT_EQ(text->appendChild(p.doc->createDefElement(K::BR)), nullptr);  // a text has no children
    EXPECT_EQ(p.saved(), "<div><p>x</p></div>");
}

// The include's attributes put it under HEAD; appending a child turns its "/>" into a start tag
// plus an end tag and makes its container type CONTAINER_ELEMENTS.
TEST(TreeEdit, EmptyTagsThatGetChildrenGetAnEndTag) {
    Page p("<jsp:include page=\"a.jsp\"/>\n<p>x");
    Element* inc = host::selectElements(*p.doc, L"head jsp:include").front();
    Element* param = p.doc->createDefElement(K::JSP_PARAM);
    param->setAttribute(L"NAME", L"n");
    param->setAttribute(L"VALUE", L"v");
    inc->appendChild(param);
    EXPECT_EQ(p.saved(), "<jsp:include page=\"a.jsp\"><jsp:param name=\"n\" value=\"v\" /></jsp:include>\n<p>x");
    EXPECT_EQ(inc->getElementType()->getContainerType(), ElementType::CONTAINER_ELEMENTS);
}

// Before the call, BODY is implied and has no start source; specifyTag writes both a start tag and
// an end tag, while HTML stays implied.
TEST(TreeEdit, ImpliedTagsCanBeMadeExplicit) {
    Page p("<title>t</title><p>x");
    EXPECT_TRUE(p.doc->getBODYElement()->getStartSource().empty());
    p.doc->getBODYElement()->specifyTag();
    p.doc->getHEADElement()->specifyTag();
    EXPECT_EQ(p.saved(), "<head><title>t</title></head><body><p>x</body>");
    EXPECT_EQ(p.doc->getBODYElement()->getStartSource(), L"<body>");
}

// createNodes parses the typed text with the row as its context, so "<td>b<td>c" gives two cells
// through the optional end tag; getText decodes "&amp;" while getTextSource keeps the bytes as
// typed.
TEST(TreeEdit, FragmentsParseInTheirPlace) {
    Page p("<table><tr><td>a</td></tr></table>");
    Element* tr = p.at(L"table tr");
    std::wstring src = L"<td>b<td>c &amp; d";
    Node* first = p.doc->createNodes(src.c_str(), static_cast<int>(src.size()), tr, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(testutil::outline(tr), "td(#) td(#) td(#)");
    // The cell left open at the end of the typed text is closed where it ends.
    EXPECT_EQ(p.saved(), "<table><tr><td>a</td><td>b<td>c &amp; d</td></tr></table>");
    EXPECT_EQ(static_cast<Element*>(tr->getLastChild())->getText(), L"c & d");
    EXPECT_EQ(static_cast<Element*>(tr->getLastChild())->getTextSource(), L"c &amp; d");
}

// A new text has "<" and "&" escaped when written, and a comment holding "-->" is written with "--
// >" so it cannot close early.
TEST(TreeEdit, TextsAndCommentsAreWrittenSafely) {
    Page p("<p>x</p><!-- old -->");
    Text* t = p.doc->createTextNode(L"a < b & c");
    p.at(L"p")->appendChild(t);
    EXPECT_EQ(t->getText(), L"a < b & c");
    Comment* c = p.doc->createComment(L"ends --> early");
    p.at(L"p")->appendChild(c);
    EXPECT_EQ(p.saved(), "<p>xa &lt; b &amp; c<!--ends -- > early--></p><!-- old -->");
    auto* old = static_cast<Comment*>(p.doc->getBODYElement()->getLastChild());
    // setJSPFormat switches an existing comment to the <%-- --%> delimiters without touching its
    // body.
    old->setJSPFormat(true);
    EXPECT_TRUE(old->isJSPFormat());
    EXPECT_EQ(p.saved(), "<p>xa &lt; b &amp; c<!--ends -- > early--></p><%-- old --%>");
    // Text::parse replaces the text's content ("x"), and the written form escapes both "<" and
    // ">".
    static_cast<Text*>(p.at(L"p")->getFirstChild())->parse(L"<y>");
    EXPECT_EQ(p.saved(), "<p>&lt;y&gt;a &lt; b &amp; c<!--ends -- > early--></p><%-- old --%>");
}

// hasUnexpectedChild flags content the container does not take, such as stray text in a select or
// a p directly in a ul; scriptlets around options and a p inside an li are not flagged.
TEST(TreeEdit, UnexpectedChildren) {
    struct Case {
        const char* page;
        const wchar_t* selector;
        bool unexpected;
    } cases[] = {
        {"<select><option>1<option>2</select>", L"select", false},
        {"<select>stray<option>1</select>", L"select", true},
        {"<select><% if (a) { %><option>1<% } %></select>", L"select", false},
        {"<table><tr><td>x</table>", L"table", false},
        {"<ul><li>a<p>b</p></ul>", L"ul", false},
        {"<ul><p>b</p></ul>", L"ul", true},
    };
    for (const Case& c : cases) {
        Page p(c.page);
        ASSERT_NE(p.at(c.selector), nullptr) << c.page;
        EXPECT_EQ(p.at(c.selector)->hasUnexpectedChild(), c.unexpected) << c.page;
    }
}

TEST(TreeEdit, ScratchXmlDocumentsKeepNameCase) {
    // This document comes from DOMImpl directly rather than parsePage, and it is freed through
    // DOM::getDOM()->deleteDocument at the end.
    Document* doc = DOMImpl::createDocument(L"purl");
    std::wstring src = L"<?xml version=\"1.0\"?><zel:UrlList><Url Name=\"a\" Checked/></zel:UrlList>";
    // A null parent parses the source at document level.
    ASSERT_NE(doc->createNodes(src.c_str(), static_cast<int>(src.size()), nullptr, false), nullptr);
    auto* list = static_cast<Element*>(doc->getLastChild());
    EXPECT_EQ(list->getTagName(), L"zel:UrlList");
    auto* url = static_cast<Element*>(list->getFirstChild());
    EXPECT_EQ(url->getTagName(), L"Url");
    // The names keep their case, but attribute lookup ignores case: "name" finds Name, and CHECKED
    // finds the value-less Checked.
    EXPECT_EQ(url->getAttribute(L"name"), L"a");
    EXPECT_FALSE(url->getAttributeNode(L"CHECKED")->hasValue());
    EXPECT_EQ(host::savePage(*doc), "<?xml version=\"1.0\"?><zel:UrlList><Url Name=\"a\" Checked/></zel:UrlList>");
    DOM::getDOM()->deleteDocument(doc);
}

}  // namespace
