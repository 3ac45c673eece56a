// The census of the kinds of elements a page holds: its stamp moves when the
// kinds held (or whether a JSP comment is among them) change, whatever edit
// changes them, and stays put through edits that keep them.

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/ElementKind.h"

namespace {

namespace K = ElementKind;

constexpr int kJspComment = -1;

/// The kinds of the elements under n, and kJspComment when a JSP comment is.
void collectKinds(const Node* n, std::set<int>& out) {
    for (const Node* c = n->getFirstChild(); c; c = c->getNextSibling()) {
        if (c->getNodeType() == Node::ELEMENT_NODE)
            out.insert(static_cast<const Element*>(c)->getElementID());
        if (c->getNodeType() == Node::COMMENT_NODE && static_cast<const Comment*>(c)->isJSPFormat())
            out.insert(kJspComment);
        collectKinds(c, out);
    }
}

std::set<int> kindsOf(const Document& doc) {
    std::set<int> out;
    collectKinds(&doc, out);
    return out;
}

TEST(KindCensus, TheStampMovesWhenTheKindsHeldChange) {
    auto doc = host::parsePage(
        "<html><body><p id=a>x<b>y</b></p><p id=b><!--c--></p><table><tr><td>z</td></tr></table></body></html>");
    auto& page = static_cast<host::HostDocument&>(*doc);
    auto at = [&](const wchar_t* selector) { return host::selectElements(*doc, selector).front(); };
    Element* body = doc->getBODYElement();
    auto type = [&](const std::wstring& text, Node* parent) {
        ASSERT_NE(doc->createNodes(text.c_str(), static_cast<int>(text.size()), parent, true), nullptr);
    };
    // Before the first stamp nothing is counted: these edits are seen when it is.
    type(L"<i>early</i>", body);
    body->removeChild(at(L"i"));
    Element* table = at(L"table");
    Element* outside = nullptr;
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
    };
    uint64_t stamp = page.kindsStamp();
    std::set<int> held = kindsOf(*doc);
    for (const Step& step : steps) {
        step.edit();
        uint64_t nowStamp = page.kindsStamp();
        std::set<int> nowHeld = kindsOf(*doc);
        EXPECT_EQ(nowStamp != stamp, nowHeld != held) << step.what;
        stamp = nowStamp;
        held = nowHeld;
    }
}

}  // namespace
