// Questions about what the whole page holds, answered from the kinds our
// documents count: the JSP level, the elements of some kinds, the style
// sheets. Each answer is checked against a plain walk of the page, on small
// pages and after edits that add, remove and move what is asked for.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "host/css/HostCssData.h"
#include "host/doctypes/HtmlDocUtil.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "tests/domutil/PageFixture.h"
#include "toolkit/CString.h"

using zeltest::Page;

namespace {

namespace K = ElementKind;

/// The elements of the kinds under n, in document order.
void walkKinds(Node* n, const std::vector<int>& kinds, std::vector<Element*>& out) {
    // Each child is tested before its own children are searched, so matches come out in document
    // order, with an ancestor ahead of its descendants. The starting node itself is never added.
    for (Node* c = n->getFirstChild(); c; c = c->getNextSibling()) {
        if (c->getNodeType() == Node::ELEMENT_NODE) {
            auto* el = static_cast<Element*>(c);
            // The kind list is only tested for membership, so a kind asked for twice, as in {P,
            // P}, still adds each element once.
            if (std::find(kinds.begin(), kinds.end(), el->getElementID()) != kinds.end())
                out.push_back(el);
        }
        walkKinds(c, kinds, out);
    }
}

// Gives the expected answer for the scans under test, with the root excluded just as walkKinds
// excludes it.
std::vector<Element*> walked(Node* root, const std::vector<int>& kinds) {
    std::vector<Element*> out;
    walkKinds(root, kinds, out);
    return out;
}

/// Types a fragment into parent.
void type(Page& page, const std::wstring& text, Node* parent) {
    // The fragment is parsed and put into parent. The ASSERT leaves only this helper on failure,
    // so the calling test goes on to its next step.
    ASSERT_NE(page.doc->createNodes(text.c_str(), static_cast<int>(text.size()), parent, true), nullptr);
}

// Levels are compared as strings so that a failure prints readable names; any value outside the
// four known levels prints "?".
const char* levelName(CHisHTMLDocUtil::JspLevel level) {
    switch (level) {
    case CHisHTMLDocUtil::JSP_NONE:
        return "none";
    case CHisHTMLDocUtil::JSP_091:
        return "0.91";
    case CHisHTMLDocUtil::JSP_10:
        return "1.0";
    case CHisHTMLDocUtil::JSP_11:
        return "1.1";
    }
    return "?";
}

TEST(PageKinds, TheJspLevelIsTheWalks) {
    struct Case {
        const char* what;
        const char* page;
        CHisHTMLDocUtil::JspLevel level;
    } cases[] = {
        {"none", "<html><body><p>x<!-- html comment --></p></body></html>", CHisHTMLDocUtil::JSP_NONE},
        {"0.91 directive and bean", "<%@ language=\"java\" %><html><body><bean name=\"b\" type=\"B\"></bean></body></html>",
         CHisHTMLDocUtil::JSP_091},
        {"0.91 servlet deep in a table", "<table><tr><td><servlet code=\"S\"></servlet></td></tr></table>",
         CHisHTMLDocUtil::JSP_091},
        {"1.x directive", "<%@ page language=\"java\" %><html><body></body></html>", CHisHTMLDocUtil::JSP_11},
        {"1.x action", "<p><jsp:include page=\"x.jsp\"/></p>", CHisHTMLDocUtil::JSP_11},
        {"0.91 and 1.x mixed", "<%@ language=\"java\" %><%@ page import=\"x.*\" %><p>x</p>", CHisHTMLDocUtil::JSP_11},
        {"scriptlet only", "<html><body><% int i = 0; %></body></html>", CHisHTMLDocUtil::JSP_11},
        {"scriptlet with 0.91", "<% x(); %><bean name=\"b\" type=\"B\"></bean>", CHisHTMLDocUtil::JSP_091},
        {"JSP comment only", "<html><body><%-- note --%></body></html>", CHisHTMLDocUtil::JSP_11},
        {"JSP comment with 0.91", "<%-- note --%><servlet code=\"S\"></servlet>", CHisHTMLDocUtil::JSP_11},
    };
    for (const Case& c : cases) {
        Page page(c.page);
        EXPECT_STREQ(levelName(host::jspLevelOf(page.doc.get(), nullptr)), levelName(c.level)) << c.what;
        EXPECT_STREQ(levelName(host::jspLevelByWalk(page.doc.get(), nullptr)), levelName(c.level)) << c.what;
    }
}

TEST(PageKinds, TheJspLevelFollowsEdits) {
    Page page("<html><body><p id=p>x</p><div id=d></div></body></html>");
    Element* p = page.byId(L"p");
    Element* d = page.byId(L"d");
    Element* body = page.doc->getBODYElement();
    struct Step {
        const char* what;
        std::function<void()> edit;
        CHisHTMLDocUtil::JspLevel level;
    } steps[] = {
        {"a scriptlet typed in", [&] { type(page, L"<% a(); %>", p); }, CHisHTMLDocUtil::JSP_11},
        {"a 0.91 bean typed in", [&] { type(page, L"<bean name=\"b\" type=\"B\"></bean>", d); },
         CHisHTMLDocUtil::JSP_091},
        {"a JSP comment typed in", [&] { type(page, L"<%-- c --%>", d); }, CHisHTMLDocUtil::JSP_11},
        {"the JSP comment made an HTML one",
         [&] { static_cast<Comment*>(d->getLastChild())->setJSPFormat(false); }, CHisHTMLDocUtil::JSP_091},
        {"a 1.x action typed into a box outside the page",
         [&] {
             // The box is never attached to the page, so the 1.x action typed into it must leave
             // the level at 0.91. The box is deleted afterwards.
             Element* box = page.doc->createDefElement(K::DIV);
             type(page, L"<jsp:forward page=\"x\"/>", box);
             page.doc->deleteNodes(box);
         },
         CHisHTMLDocUtil::JSP_091},
        {"the bean moved before the paragraph", [&] { body->insertBefore(d->getFirstChild(), p); },
         CHisHTMLDocUtil::JSP_091},
        {"the bean deleted", [&] { page.doc->deleteNodes(p->getPreviousSibling()); }, CHisHTMLDocUtil::JSP_11},
        {"the scriptlet deleted", [&] { page.doc->deleteNodes(p->getLastChild()); }, CHisHTMLDocUtil::JSP_NONE},
        {"the HTML comment made a JSP one again",
         [&] { static_cast<Comment*>(d->getLastChild())->setJSPFormat(true); }, CHisHTMLDocUtil::JSP_11},
        {"the division holding it removed", [&] { body->removeChild(d); }, CHisHTMLDocUtil::JSP_NONE},
    };
    for (const Step& step : steps) {
        step.edit();
        EXPECT_STREQ(levelName(host::jspLevelOf(page.doc.get(), nullptr)), levelName(step.level)) << step.what;
        EXPECT_STREQ(levelName(host::jspLevelByWalk(page.doc.get(), nullptr)), levelName(step.level)) << step.what;
    }
}

// The kind lists include a repeated kind ({P, P}) and kinds that nest in each other. The pages
// include markup after </html>, JSP before <html>, and a long run of blanks.
TEST(PageKinds, KindScansOverThePageAreTheWalks) {
    const std::vector<std::vector<int>> asked = {
        {K::FORM},         {K::TABLE, K::TD}, {K::FRAMESET, K::FRAME, K::IFRAME}, {K::P, K::P},
        {K::B},            {K::A, K::IMG},    {K::STYLE, K::LINK, K::FORM},        {K::FORM, K::P}};
    struct Case {
        const char* what;
        std::string page;
    } cases[] = {
        {"none of them", "<html><body>text <i>only</i></body></html>"},
        {"at the start", "<form><p>a</p></form><table><tr><td>x</td></tr></table>" + std::string(200, ' ') + "end"},
        {"at the end", "<p>a</p><p>b</p><i>c</i><form></form><table><tr><td>x</td></tr></table>"},
        {"nested in each other",
         "<table><tr><td><table><tr><td><b><b>x</b></b></td></tr></table></td></tr></table><p><a href=x><img></a></p>"},
        {"frames", "<html><frameset><frame><frameset><frame></frameset></frameset></html>"},
        {"throughout", "<p>1</p><form><p>2<b>b</b></p></form><div><p>3</p><table><tr><td>4</td></tr></table></div>"},
        {"after the end of the page",
         "<html><head><style>a{x:y}</style></head><body><form id=a></form></body></html>\n<form id=b></form><link>"},
        {"JSP before <html>",
         "<%@ taglib prefix=\"f\" uri=\"u\" %>\n<f:view>\n<html>\n<head><link><title>t</title></head>\n"
         "<body><form></form><iframe></iframe></body>\n</html>\n</f:view>\n"},
        {"forms in cells and frames in frames",
         "<table><tr><td><form>1</form></td><td><form>2<iframe></iframe></form></td></tr></table><form>3</form>"},
    };
    for (const Case& c : cases) {
        Page page(c.page);
        DomUtBase util(page.doc.get());
        for (const auto& kinds : asked)
            for (int again = 0; again < 2; ++again) {  // the second time from the kept scan
                // The scan appends to the list and keeps what was already in it, so a leading null
                // is planted and expected to survive.
                std::vector<Element*> list{nullptr};  // what the list held stays
                int n = util.getElementByTagIdEx(list, kinds, false, nullptr);
                std::vector<Element*> expected = walked(page.doc.get(), kinds);
                expected.insert(expected.begin(), nullptr);
                EXPECT_EQ(list, expected) << c.what << ", kinds from " << kinds[0];
                // The returned count covers only the elements this call added, which is the
                // expected list without its leading null.
                EXPECT_EQ(n, static_cast<int>(expected.size()) - 1) << c.what;
                std::vector<Element*> fromDoc;
                // Passing the document as the root must give the same elements as passing null.
                util.getElementByTagIdEx(fromDoc, kinds, false, page.doc.get());
                EXPECT_EQ(fromDoc, walked(page.doc.get(), kinds)) << c.what << ", from the document";
            }
    }
}

// One DomUtBase is kept across all the edits, so whatever it keeps from an earlier scan must
// follow each change.
TEST(PageKinds, KindScansFollowEdits) {
    Page page("<form id=f1><input></form><p id=p>x</p><div id=d><form id=f2></form></div>");
    DomUtBase util(page.doc.get());
    Element* body = page.doc->getBODYElement();
    // Forms are looked up again on every use, because edits move them.
    auto form = [&](const wchar_t* id) { return page.byId(id); };
    struct Step {
        const char* what;
        std::function<void()> edit;
    } steps[] = {
        {"nothing yet", [] {}},
        {"a form typed at the end", [&] { type(page, L"<form id=f3></form>", body); }},
        {"a form typed and moved to the start",
         [&] {
             // The new form is typed in at the end and then moved to the front, so one step both
             // inserts and reorders.
             type(page, L"<form id=f0></form>", body);
             body->insertBefore(body->getLastChild(), body->getFirstChild());
         }},
        {"the last form moved to the start", [&] { body->insertBefore(form(L"f3"), body->getFirstChild()); }},
        {"a form moved into another", [&] { form(L"f1")->appendChild(form(L"f2")); }},
        {"the outer one removed with the inner", [&] { body->removeChild(form(L"f1")); }},
        {"a form made outside the page", [&] { page.doc->createDefElement(K::FORM); }},
        {"an attribute set", [&] { form(L"f3")->setAttribute(L"action", L"x.cgi"); }},
        {"every form deleted",
         [&] {
             // The forms are collected first and deleted afterwards, so the deletions do not
             // disturb the walk that finds them.
             for (Element* f : walked(page.doc.get(), {K::FORM}))
                 page.doc->deleteNodes(f);
         }},
        {"one typed into a paragraph", [&] { type(page, L"<form id=f4></form>", form(L"p")); }},
    };
    for (const Step& step : steps) {
        step.edit();
        std::vector<Element*> list;
        util.getElementByTagId(list, K::FORM, false, nullptr);
        // After each edit, a scan for one kind and a scan for two kinds must both agree with a
        // fresh walk.
        EXPECT_EQ(list, walked(page.doc.get(), {K::FORM})) << step.what;
        std::vector<Element*> inputs;
        util.getElementByTagIdEx(inputs, {K::INPUT, K::FORM}, false, nullptr);
        EXPECT_EQ(inputs, walked(page.doc.get(), {K::INPUT, K::FORM})) << step.what;
    }
}

// Each case gets a fresh page, with the DomUtBase built before the page's first edit, so the scan
// that follows is the first one after that edit.
TEST(PageKinds, KindScansAfterTheFirstEditOfAPage) {
    const std::vector<int> kinds = {K::FORM, K::IFRAME, K::STYLE};
    struct Case {
        const char* what;
        std::function<void(Page&)> edit;
    } cases[] = {
        {"a form typed at the end", [](Page& page) { type(page, L"<form id=e></form>", page.doc->getBODYElement()); }},
        {"a form typed into the middle", [](Page& page) { type(page, L"<form id=m></form>", page.byId(L"p")); }},
        {"a paragraph typed into the middle", [](Page& page) { type(page, L"<p>n</p>", page.byId(L"p")); }},
        {"a form typed into a box outside the page",
         [](Page& page) { type(page, L"<form></form>", page.doc->createDefElement(K::DIV)); }},
        {"a form moved to the end",
         [](Page& page) { page.doc->getBODYElement()->appendChild(page.byId(L"f1")); }},
        {"a frame put before a form",
         [](Page& page) {
             // The new frame goes into f2's parent, just before f2.
             Element* frame = page.doc->createDefElement(K::IFRAME);
             page.byId(L"f2")->getParentNode()->insertBefore(frame, page.byId(L"f2"));
         }},
        {"the first form removed", [](Page& page) { page.doc->deleteNodes(page.byId(L"f1")); }},
        {"an attribute set", [](Page& page) { page.byId(L"f1")->setAttribute(L"action", L"x"); }},
        {"a deep copy made in a scratch box",
         [](Page& page) { DomUtBase(page.doc.get()).copyNode(page.byId(L"f2"), true); }},
        {"a deep copy put at the end",
         [](Page& page) {
             // The copy is put into the body; in the case above an unplaced copy must not show up
             // in the scan.
             Node* copy = DomUtBase(page.doc.get()).copyNode(page.byId(L"f2"), true);
             page.doc->getBODYElement()->appendChild(copy);
         }},
    };
    for (const Case& c : cases) {
        Page page("<html><head><style>a{x:y}</style></head><body><form id=f1></form><p id=p>x</p>"
                  "<div><form id=f2><iframe></iframe></form></div></body></html>");
        DomUtBase util(page.doc.get());
        c.edit(page);
        std::vector<Element*> list;
        util.getElementByTagIdEx(list, kinds, false, nullptr);
        EXPECT_EQ(list, walked(page.doc.get(), kinds)) << c.what;
    }
}

// The page mixes HREF and href and puts IDs on several kinds of element. The expected result is a
// walk over every kind the page can hold, filtered by getAttributeNode.
TEST(PageKinds, AttributeScansAreTheWalks) {
    Page page("<html><body><a href=x id=a1>1</a><p name=n><a id=a2>2</a><img src=i name=m></p>"
              "<div id=d><a HREF=y>3</a><form name=f><input name=q></form></div></body></html>");
    DomUtBase util(page.doc.get());
    auto walkedWith = [&](Node* root, const std::wstring& name) {
        std::vector<Element*> out;
        for (Element* e : walked(root, {K::A, K::P, K::IMG, K::DIV, K::FORM, K::INPUT, K::HTML, K::BODY, K::HEAD}))
            if (e->getAttributeNode(name))
                out.push_back(e);
        return out;
    };
    // Both spellings of href are asked for, so the scan must treat attribute names the way
    // getAttributeNode does.
    for (const wchar_t* name : {L"HREF", L"href", L"NAME", L"ID", L"SRC", L"TITLE"}) {
        std::vector<Element*> list;
        util.getElementByAttributrName(list, name, nullptr);
        EXPECT_EQ(list, walkedWith(page.doc.get(), name)) << CString(name).toUtf8();
        std::vector<Element*> under;
        // Scanning under "d" must leave out "d" itself, which has an ID, just as walked leaves out
        // its root.
        util.getElementByAttributrName(under, name, page.byId(L"d"));
        EXPECT_EQ(under, walkedWith(page.byId(L"d"), name)) << CString(name).toUtf8();
    }
}

/// The first selector of each sheet read, in cascade order.
std::vector<std::wstring> sheetsRead(host::HostCssData& data) {
    // One entry is made per sheet in cascade order; a sheet with no rules still adds an empty
    // string, so it is still counted.
    std::vector<std::wstring> out;
    for (const auto& sheet : data.sheets())
        out.push_back(sheet.rules.empty() ? L"" : sheet.rules[0].selectors[0].text);
    return out;
}

// The expectations leave out the linked sheet, the print-only style and the style with another
// type, and they keep styles found in cells, paragraphs and at the end of the body.
TEST(PageKinds, StyleSheetsAreReadWhereverTheyStand) {
    const std::wstring link = L"<link rel=stylesheet href=\"http://example.invalid/x.css\">";
    struct Case {
        const char* what;
        std::string page;
        std::vector<std::wstring> sheets;
    } cases[] = {
        {"none", "<html><head><title>t</title></head><body><p>x</p></body></html>", {}},
        {"in the head", "<html><head><style>.a{x:y}</style><style>.b{x:y}</style></head><body><p>x</p></body></html>",
         {L".a", L".b"}},
        {"at the end of the body", "<p>x</p><div><p>y<style>.z{x:y}</style></p></div>", {L".z"}},
        {"a link last", "<style>.a{x:y}</style><p>x</p><link rel=stylesheet href=\"http://example.invalid/x.css\">",
         {L".a"}},
        {"not for the screen", "<style media=print>.p{x:y}</style><style type=text/x>.t{x:y}</style><style>.s{x:y}</style>",
         {L".s"}},
        {"throughout", "<style>.a{x:y}</style><table><tr><td><style>.b{x:y}</style></td></tr></table><p><style>.c{x:y}</style>",
         {L".a", L".b", L".c"}},
    };
    for (const Case& c : cases) {
        Page page(c.page);
        host::HostCssData data(page.doc.get());
        EXPECT_EQ(sheetsRead(data), c.sheets) << c.what;
    }

    Page page("<html><head><style>.a{x:y}</style></head><body><p id=p>x</p></body></html>");
    // One HostCssData follows the same page through every step below.
    host::HostCssData data(page.doc.get());
    Element* body = page.doc->getBODYElement();
    struct Step {
        const char* what;
        std::function<void()> edit;
        std::vector<std::wstring> sheets;
    } steps[] = {
        {"a style typed at the end", [&] { type(page, L"<style>.e{x:y}</style>", body); }, {L".a", L".e"}},
        {"a link typed in the middle", [&] { type(page, link, page.byId(L"p")); }, {L".a", L".e"}},
        {"the last style moved to the start", [&] { body->insertBefore(body->getLastChild(), body->getFirstChild()); },
         {L".a", L".e"}},
        {"the head's style removed", [&] { page.doc->deleteNodes(page.doc->getHEADElement()->getFirstChild()); },
         {L".e"}},
        {"the link removed", [&] { page.doc->deleteNodes(page.byId(L"p")->getLastChild()); }, {L".e"}},
        {"a style put inside another element at the end",
         [&] { type(page, L"<div><span><style>.s{x:y}</style></span></div>", body); }, {L".e", L".s"}},
        {"every style removed",
         [&] {
             for (Element* s : walked(page.doc.get(), {K::STYLE}))
                 page.doc->deleteNodes(s);
         },
         {}},
    };
    // Before any edit, only the head's sheet is read.
    EXPECT_EQ(sheetsRead(data), (std::vector<std::wstring>{L".a"}));
    for (const Step& step : steps) {
        step.edit();
        // The sheets are read again after every edit; the expectations assume they follow each
        // change once refresh has run.
        data.refresh();
        EXPECT_EQ(sheetsRead(data), step.sheets) << step.what;
    }
}

}  // namespace
