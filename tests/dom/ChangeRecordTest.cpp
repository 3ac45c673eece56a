// Every change through the model is one entry of the document's record;
// with recording off, changes happen but are not recorded.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "host/dom/ChangeRecord.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/ElementKind.h"

namespace {

// Turns the recorded changes into their text descriptions, in record order.
std::vector<std::wstring> lines(const Document& doc) {
    std::vector<std::wstring> out;
    for (const auto& c : host::documentChanges(doc))
        out.push_back(host::describe(c));
    return out;
}

/// Every element's selector agrees with the one the single pass counts
/// afresh; the first that does not is reported.
void expectSelectorsAgree(const Document& doc, const char* after) {
    std::wstring expected, got;
    // The one pass supplies a selector for every node. Each element's selector is compared with
    // selectorOf, which counts it alone, and only the first mismatch is kept. Both strings stay
    // empty when all agree, so the check passes.
    host::forEachNodeWithSelector(doc, [&](const Node* n, const std::wstring& selector) {
        if (n->getNodeType() == Node::ELEMENT_NODE && expected.empty() && host::selectorOf(n) != selector) {
            expected = selector;
            got = host::selectorOf(n);
        }
    });
    EXPECT_EQ(got, expected) << "after " << after;
}

// Setting an equal value or removing an absent attribute records nothing. Entries name elements by
// selector, and a child is named within its parent, as in p br.
TEST(ChangeRecord, OneEntryPerChange) {
    auto doc = host::parsePage("<p align=left>x</p><!--c--><% a(); %>");
    Element* p = host::selectElements(*doc, L"p").front();
    p->setAttribute(L"align", L"center");
    p->setAttribute(L"align", L"center");  // no change: no entry
    p->setAttributeNameOnly(L"hidden");
    p->removeAttribute(L"id");             // absent: no entry
    p->removeAttribute(L"align");
    p->setDynamicElement(true);
    Element* br = doc->createDefElement(ElementKind::BR);
    p->appendChild(br);
    p->removeChild(br);
    // The scriptlet is the body's last child in this source, so the cast to Element holds.
    auto* script = static_cast<Element*>(doc->getBODYElement()->getLastChild());
    script->setJSPScriptData(L" b(); ");
    EXPECT_EQ(lines(*doc), (std::vector<std::wstring>{
                               L"set align on p: \"left\" -> \"center\"",
                               L"set hidden on p: (absent) -> (name only)",
                               L"remove align from p (was \"center\")",
                               L"mark dynamic: p",
                               L"insert p br into p",
                               L"remove p br from p",
                               L"change script of jsp:scriptlet: \" a(); \" -> \" b(); \"",
                           }));
}

// Parsing into a scratch element outside the page changes nothing in the
// page; moving the result in is the one change.
TEST(ChangeRecord, WorkOutsideThePageIsNoChange) {
    auto doc = host::parsePage("<html><body><p>x</p></body></html>");
    Element* scratch = doc->createDefElement(ElementKind::DIV);
    std::wstring text = L"<b>y</b>";
    // createNodes parses into scratch, a div that is not in the page, so nothing is recorded until
    // the result is appended.
    Node* made = doc->createNodes(text.c_str(), static_cast<int>(text.size()), scratch, true);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(host::documentChanges(*doc).empty());
    host::selectElements(*doc, L"p").front()->appendChild(made);
    EXPECT_EQ(lines(*doc), (std::vector<std::wstring>{L"insert p b into p"}));
}

TEST(ChangeRecord, SuspendedWhileRecordingIsOff) {
    auto doc = host::parsePage("<body bgcolor=white><p>x</p></body>");
    Element* body = doc->getBODYElement();
    // With recording off, both edits are applied but leave no entries, and turning recording back
    // on does not replay them.
    doc->enableRecord(false);
    EXPECT_FALSE(doc->isRecordEnabled());
    body->setAttribute(L"bgcolor", L"black");  // a preview
    body->setAttribute(L"bgcolor", L"white");
    doc->enableRecord(true);
    EXPECT_TRUE(host::documentChanges(*doc).empty());
    body->setAttribute(L"bgcolor", L"red");
    EXPECT_EQ(lines(*doc), (std::vector<std::wstring>{L"set bgcolor on body: \"white\" -> \"red\""}));
    // Clearing drops only the entries; the edit to red stays in the saved page.
    host::clearDocumentChanges(*doc);
    EXPECT_TRUE(host::documentChanges(*doc).empty());
    EXPECT_EQ(host::savePage(*doc), "<body bgcolor=red><p>x</p></body>");
}

// Under a parent with many children, where each child stands among its
// siblings is kept between changes: the descriptions must follow every edit
// of those children, and a parent freed and its memory reused must not be
// taken for the one before.
TEST(ChangeRecord, DescriptionsFollowEditsUnderLargeParents) {
    // Forty p and div pairs place the large div, which holds eighty children, at div:nth(41).
    std::string src = "<html><body>";
    for (int i = 0; i < 40; ++i)
        src += "<p>x</p>\n<div></div>";
    std::string spans;
    for (int i = 0; i < 40; ++i)
        spans += "<span></span><b></b>";
    src += "<div>" + spans + "</div></body></html>";
    auto doc = host::parsePage(src);
    Element* body = doc->getBODYElement();
    auto at = [&](const std::wstring& selector) { return host::selectElements(*doc, selector).front(); };
    // fifth is held across steps, so its expected selector shifts with its siblings. It becomes
    // p:nth(4) after the third p is removed, p:nth(5) after one is added at the front, and
    // p:nth(40) once moved to the end.
    Element* fifth = at(L"p:nth(5)");
    Element* added = doc->createDefElement(ElementKind::P);
    std::wstring bigDiv = L"<div>" + std::wstring(spans.begin(), spans.end()) + L"</div>";
    auto type = [&](const std::wstring& text) {
        // Parses the text directly into the body, so the result is recorded as one insertion.
        doc->createNodes(text.c_str(), static_cast<int>(text.size()), body, true);
    };
    // Linked at one spot again and again, the places run out of room there.
    auto fortyAtTheFront = [&] {
        for (int i = 0; i < 40; ++i)
            body->insertBefore(doc->createDefElement(ElementKind::B), body->getFirstChild());
    };
    // The first b inserted is the only b among the body's children, so it has no nth. Each later
    // one goes to the front and is described as b:nth(1).
    std::vector<std::wstring> fortyLines(40, L"insert b:nth(1) into body");
    fortyLines.front() = L"insert b into body";
    struct Step {
        const char* what;
        std::function<void()> edit;
        std::vector<std::wstring> lines;
    } steps[] = {
        {"an attribute", [&] { fifth->setAttribute(L"id", L"a"); }, {L"set id on p:nth(5): (absent) -> \"a\""}},
        {"a span deep down", [&] { at(L"div:nth(41) span:nth(7)")->setAttribute(L"class", L"x"); },
         {L"set class on div:nth(41) span:nth(7): (absent) -> \"x\""}},
        {"an earlier sibling removed", [&] { body->removeChild(at(L"p:nth(3)")); }, {L"remove p:nth(3) from body"}},
        {"the same element again", [&] { fifth->setAttribute(L"id", L"b"); },
         {L"set id on p:nth(4): \"a\" -> \"b\""}},
        {"a sibling inserted first", [&] { body->insertBefore(added, body->getFirstChild()); },
         {L"insert p:nth(1) into body"}},
        {"and again", [&] { fifth->setAttribute(L"id", L"c"); }, {L"set id on p:nth(5): \"b\" -> \"c\""}},
        {"moved to the end", [&] { body->appendChild(fifth); }, {L"insert p:nth(40) into body"}},
        {"the large div deleted", [&] { doc->deleteNodes(at(L"div:nth(41)")); }, {L"remove div:nth(41) from body"}},
        {"a new one typed in its place", [&] { type(bigDiv); }, {L"insert div:nth(41) into body"}},
        {"a span of the new div", [&] { at(L"div:nth(41) span:nth(9)")->setAttribute(L"class", L"y"); },
         {L"set class on div:nth(41) span:nth(9): (absent) -> \"y\""}},
        {"text between", [&] { body->insertBefore(doc->createTextNode(L"t"), fifth); },
         {L"insert #text in body into body"}},
        {"a P in upper case", [&] { type(L"<P>up</P>"); }, {L"insert p:nth(41) into body"}},
        {"names beyond ASCII",
         [&] {
             // Case is folded for ASCII letters only. ÉTÉ is described as ÉtÉ and counted apart
             // from été, so the next été becomes été:nth(2).
             body->appendChild(doc->createElement(L"\u00e9t\u00e9"));
             body->appendChild(doc->createElement(L"\u00c9T\u00c9"));
         },
         {L"insert \u00e9t\u00e9 into body", L"insert \u00c9t\u00c9 into body"}},
        {"and one of them again", [&] { body->appendChild(doc->createElement(L"\u00e9t\u00e9")); },
         {L"insert \u00e9t\u00e9:nth(2) into body"}},
        {"forty at the front", fortyAtTheFront, fortyLines},
        {"the first of them removed", [&] { body->removeChild(body->getFirstChild()); },
         {L"remove b:nth(1) from body"}},
    };
    // Changes are cleared before each step, so each list holds only that step's entries. After
    // every step, the one-pass selectors must agree with those computed alone.
    for (const Step& step : steps) {
        host::clearDocumentChanges(*doc);
        step.edit();
        EXPECT_EQ(lines(*doc), step.lines) << step.what;
        expectSelectorsAgree(*doc, step.what);
    }
}

}  // namespace
