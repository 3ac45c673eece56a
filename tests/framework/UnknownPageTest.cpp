// The tag source page: the start tag of an element without a page of its
// own, edited as text.

#include <gtest/gtest.h>

#include "framework/eBook.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/framework-pages.h"
#include "tests/support/FrameworkFixture.h"
#include "toolkit/MessageBox.h"
#include "toolkit/UserActions.h"

using zeltest::HostPage;

namespace {

/// Opens the element book of the element with id, types text over the tag
/// source and presses OK; the messages shown and whether OK was accepted.
struct Outcome {
    bool accepted = false;
    std::vector<CString> messages;
    CString shownFirst;
};

Outcome editSource(HostPage& page, const wchar_t* id, const wchar_t* text, bool type = true) {
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(id)), nullptr, true);
    Outcome out;
    out.accepted = page.runWith(book, [&](CDialog& d) {
        if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
            out.messages.push_back(box->text());
            return;
        }
        CWnd* editor = zel::user::findControl(d, IDC_UNKNOWN_SOURCE);
        ASSERT_NE(editor, nullptr);
        out.shownFirst = editor->windowText();
        if (type) {
            EXPECT_EQ(zel::user::setText(*editor, text), "");
        }
        zel::user::pressButton(d, IDOK);
    });
    return out;
}

TEST(TagSourcePage, ShowsTheStartTagAsWritten) {
    HostPage page("<html><body><p><nobr id=s CLASS='a'>in</nobr></p></body></html>");
    Outcome out = editSource(page, L"s", L"", false);
    EXPECT_EQ(out.shownFirst, L"<nobr id=s CLASS='a'>");
    EXPECT_TRUE(out.accepted);
    EXPECT_TRUE(page.unchanged());  // an untouched text applies nothing
}

TEST(TagSourcePage, ANewTagNameKeepsTheContent) {
    HostPage page("<html><body><p id=p>before <nobr id=s>in <b>bold</b></nobr> after</p></body></html>");
    Outcome out = editSource(page, L"s", L"<q id=s cite=\"x.html\">");
    EXPECT_TRUE(out.accepted);
    EXPECT_TRUE(out.messages.empty());
    Element* q = page.byId(L"s");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->getElementID(), ElementKind::Q);
    EXPECT_EQ(q->getAttribute(L"CITE"), L"x.html");
    EXPECT_EQ(q->getParentNode(), page.byId(L"p"));
    EXPECT_EQ(q->getText(), L"in bold");
    EXPECT_EQ(page.byId(L"p")->getText(), L"before in bold after");
    EXPECT_EQ(page.doc->getBODYElement()->getChildElementsByID(ElementKind::NOBR).getLength(), 0);
}

TEST(TagSourcePage, ATagTheParentCannotHoldIsRefused) {
    HostPage page("<html><body><ul><li id=l>item</li></ul></body></html>");
    Outcome out = editSource(page, L"l", L"<tr>");
    EXPECT_FALSE(out.accepted);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], L"<tr> タグはこの位置に置くことができません。");
    EXPECT_TRUE(page.unchanged());
}

TEST(TagSourcePage, AnEmptyTextUnwrapsTheElement) {
    HostPage page("<html><body><p id=p>a <nobr id=s>b</nobr> c</p></body></html>");
    Outcome out = editSource(page, L"s", L"");
    EXPECT_TRUE(out.accepted);
    EXPECT_EQ(page.byId(L"s"), nullptr);
    EXPECT_EQ(page.byId(L"p")->getText(), L"a b c");
}

TEST(TagSourcePage, ContentStaysWhenTheNewTagHoldsNothing) {
    HostPage page("<html><body><p id=p><nobr id=s>text</nobr></p></body></html>");
    Outcome out = editSource(page, L"s", L"<br id=s>");
    EXPECT_TRUE(out.accepted);
    Element* br = page.byId(L"s");
    ASSERT_NE(br, nullptr);
    EXPECT_EQ(br->getElementID(), ElementKind::BR);
    EXPECT_FALSE(br->hasChildNodes());
    EXPECT_EQ(page.byId(L"p")->getText(), L"text");
}

}  // namespace
