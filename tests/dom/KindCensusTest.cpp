// The census of the kinds of elements a page holds: its stamp moves when the
// kinds held (or whether a JSP comment is among them) change, whatever edit
// changes them, and stays put through edits that keep them; its counts are
// those of a walk of the page from the load on, through every edit.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/ElementKind.h"

namespace {

namespace K = ElementKind;

// Stands for JSP comments in kind sets and counts. It is negative, so it stays apart from the kind
// numbers 0 to 1024 checked below.
constexpr int kJspComment = -1;

/// The kinds of the elements under n, and kJspComment when a JSP comment is.
void collectKinds(const Node* n, std::set<int>& out) {
    // Walks depth first below n; n itself is not counted, so passing the document counts
    // everything in the page.
    for (const Node* c = n->getFirstChild(); c; c = c->getNextSibling()) {
        if (c->getNodeType() == Node::ELEMENT_NODE)
            out.insert(static_cast<const Element*>(c)->getElementID());
        // An HTML comment adds nothing; only comments flagged with JSP format count.
        if (c->getNodeType() == Node::COMMENT_NODE && static_cast<const Comment*>(c)->isJSPFormat())
            out.insert(kJspComment);
        collectKinds(c, out);
    }
}

// Gives the set of kinds held anywhere in the page, which the stamp test compares before and after
// each edit.
std::set<int> kindsOf(const Document& doc) {
    std::set<int> out;
    collectKinds(&doc, out);
    return out;
}

/// How many elements of each kind are under n (kJspComment: JSP comments).
void countKinds(const Node* n, std::map<int, uint32_t>& out) {
    for (const Node* c = n->getFirstChild(); c; c = c->getNextSibling()) {
        if (c->getNodeType() == Node::ELEMENT_NODE)
            ++out[static_cast<const Element*>(c)->getElementID()];
        if (c->getNodeType() == Node::COMMENT_NODE && static_cast<const Comment*>(c)->isJSPFormat())
            ++out[kJspComment];
        countKinds(c, out);
    }
}

/// Where the census and a walk of the page disagree ("" when they agree).
std::string censusAgainstWalk(const host::HostDocument& page) {
    // Counts every kind by a fresh walk, which the census kept by the page must match.
    std::map<int, uint32_t> walked;
    countKinds(&page, walked);
    std::string out;
    // Adds one message per mismatch. For example, a census that says 1 for a kind the walk found
    // twice adds " kind N: counted 1, walked 2;".
    auto check = [&](int kind, uint32_t counted) {
        // Testing with count first keeps a missing kind at 0 without adding an entry to walked
        // while it is being iterated below.
        uint32_t seen = walked.count(kind) ? walked[kind] : 0;
        if (counted != seen)
            out += " kind " + std::to_string(kind) + ": counted " + std::to_string(counted) + ", walked " +
                   std::to_string(seen) + ";";
    };
    check(kJspComment, page.jspCommentCount());
    // Every kind the walk found, and every kind number there is.
    for (auto [kind, n] : walked)
        if (kind != kJspComment)
            check(kind, page.kindCount(kind));
    // Kinds the walk did not find must have a count of zero, which catches counts left behind
    // after elements are removed.
    for (int kind = 0; kind <= 1024; ++kind)
        if (!walked.count(kind))
            check(kind, page.kindCount(kind));
    return out;
}

// Covers empty and text-only pages, implied and misplaced structure, JSP before <html>, and the
// XHTML and XML syntaxes, so the census must match whatever the parser built.
TEST(KindCensus, CountsFromTheLoadAreTheWalks) {
    struct Case {
        const char* what;
        const char* page;
        host::PageSyntax syntax = host::PageSyntax::Auto;
    } cases[] = {
        {"nothing", ""},
        {"text only", "just text"},
        {"a plain page", "<html><head><title>t</title></head><body><p>a<b>b</b></p><p>c</p></body></html>"},
        {"implied structure and cells", "<td><p>in cell<table>"},
        {"misnested inline and block", "<b><p>x</b>y</p><i>z"},
        {"a table's stray content", "<table><tr><td>a</td></tr>b<p>c</p></table>"},
        {"frames and their body", "<html><frameset><frame><noframes><body>x</body></noframes></frameset></html>"},
        {"JSP before <html> lives in head",
         "<%@ page contentType=\"text/html\" %>\n<%@ taglib prefix=\"c\" uri=\"u\" %>\n<!DOCTYPE html>\n"
         "<html>\n<head><title>t</title></head><body><c:if test=\"x\"><p>y</c:if></body></html>\n"},
        {"a bean before an implied head", "<%@ page import=\"java.util.*\" %><jsp:useBean id=\"b\" class=\"B\"/>\n<html><title>t</title><p>x"},
        {"a custom tag around the page",
         "<%@ taglib prefix=\"f\" uri=\"u\" %>\n<f:view>\n<html>\n<head><title>t</title></head>\n<body>b</body>\n"
         "</html>\n</f:view>\n"},
        {"JSP comments", "<%-- one --%><p><%-- two --%><!-- html --></p>"},
        {"a scriptlet before <html>", "<% x(); %><html><head></head><body></body></html>"},
        {"XHTML", "<?xml version=\"1.0\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>a<br/></p></body></html>",
         host::PageSyntax::Xhtml},
        {"XML", "<data><html/><item>a</item><item/></data>", host::PageSyntax::Xml},
    };
    for (const Case& c : cases) {
        auto doc = host::parsePage(c.page, c.syntax);
        auto& page = static_cast<host::HostDocument&>(*doc);
        EXPECT_EQ(censusAgainstWalk(page), "") << c.what;
        // Reading the stamp twice with no edit in between must give the same value, so reading it
        // does not move it.
        uint64_t stamp = page.kindsStamp();
        EXPECT_EQ(page.kindsStamp(), stamp) << c.what << ": nothing changed";
    }
}

TEST(KindCensus, TheStampMovesWhenTheKindsHeldChange) {
    auto doc = host::parsePage(
        "<html><body><p id=a>x<b>y</b></p><p id=b><!--c--></p><table><tr><td>z</td></tr></table></body></html>");
    auto& page = static_cast<host::HostDocument&>(*doc);
    auto at = [&](const wchar_t* selector) { return host::selectElements(*doc, selector).front(); };
    Element* body = doc->getBODYElement();
    // Parses text into nodes under parent. The ASSERT only leaves the lambda, so a failure stops
    // that step, not the test.
    auto type = [&](const std::wstring& text, Node* parent) {
        ASSERT_NE(doc->createNodes(text.c_str(), static_cast<int>(text.size()), parent, true), nullptr);
    };
    // Edits before the first stamp: the census counts them as they happen.
    type(L"<i>early</i>", body);
    body->removeChild(at(L"i"));
    Element* table = at(L"table");
    Element* outside = nullptr;
    // The second P's first child is the "<!--c-->" comment, which two steps switch to JSP format
    // and back.
    auto* comment = static_cast<Comment*>(at(L"p:nth(2)")->getFirstChild());
    struct Step {
        const char* what;
        std::function<void()> edit;
    } steps[] = {
        {"an attribute set", [&] { at(L"p:nth(1)")->setAttribute(L"class", L"k"); }},
        {"a kind already held typed in", [&] { type(L"<p>new</p>", body); }},
        {"a new kind typed in", [&] { type(L"<em>e</em>", at(L"p:nth(1)")); }},
        {"the only B removed", [&] { at(L"p:nth(1)")->removeChild(at(L"p:nth(1) b")); }},
        {"an element moved within the page", [&] { at(L"p:nth(1)")->appendChild(table); }},
        {"a subtree built outside the page",
         [&] {
             // The SPAN and FONT are not in the page yet, so kindsOf does not change and the stamp
             // must not move until they are linked in.
             outside = doc->createDefElement(K::SPAN);
             outside->appendChild(doc->createDefElement(K::FONT));
         }},
        {"linked in", [&] { body->appendChild(outside); }},
        {"unlinked", [&] { body->removeChild(outside); }},
        {"the comment made a JSP comment", [&] { comment->setJSPFormat(true); }},
        {"and an HTML comment again", [&] { comment->setJSPFormat(false); }},
        {"a directive typed into a paragraph", [&] { type(L"<%@ page language=\"java\" %>", at(L"p:nth(2)")); }},
        {"the table deleted with what it holds", [&] { doc->deleteNodes(table); }},
        {"text changed", [&] { static_cast<CharacterData*>(at(L"p:nth(1)")->getFirstChild())->setData(L"t"); }},
        {"a fragment parsed in a box outside the page, the box deleted",
         [&] {
             // The box is never linked into the page, so parsing a FORM and a JSP comment into it
             // and deleting it must leave both stamp and census unchanged.
             Element* box = doc->createDefElement(K::DIV);
             type(L"<form><input></form><%-- c --%>", box);
             doc->deleteNodes(box);
         }},
        {"a fragment parsed outside the page, then linked in",
         [&] {
             Element* box = doc->createDefElement(K::DIV);
             // Linking the box in brings DIV, UL, LI and a JSP comment into the page together.
             type(L"<ul><li>a<li>b</ul><%-- c --%>", box);
             body->appendChild(box);
         }},
        {"a subtree moved from one parent to another", [&] { at(L"p:nth(2)")->appendChild(at(L"div ul")); }},
        {"the page's body cleared", [&] {
             // Deletes BODY's children one at a time from the front until none remain.
             while (Node* c = body->getFirstChild())
                 doc->deleteNodes(c);
         }},
    };
    uint64_t stamp = page.kindsStamp();
    std::set<int> held = kindsOf(*doc);
    for (const Step& step : steps) {
        step.edit();
        uint64_t nowStamp = page.kindsStamp();
        std::set<int> nowHeld = kindsOf(*doc);
        // The stamp must move exactly when the set of kinds held changes, whether the edit adds,
        // removes or only moves nodes.
        EXPECT_EQ(nowStamp != stamp, nowHeld != held) << step.what;
        EXPECT_EQ(censusAgainstWalk(page), "") << step.what;
        // Each step is compared with the state after the one before it, not with the first stamp.
        stamp = nowStamp;
        held = nowHeld;
    }
}

}  // namespace
