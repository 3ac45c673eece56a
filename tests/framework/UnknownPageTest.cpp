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
    // The value runWith returns for the book, which the tests read as OK having been accepted
    // rather than refused.
    bool accepted = false;
    // Text of each message box that came up, in the order shown; a refused OK is expected to add
    // exactly one.
    std::vector<CString> messages;
    // The editor's text as the page first showed it, read before anything is typed.
    CString shownFirst;
};

// With type false the editor is left as shown, so OK is pressed on untouched text and text is
// unused.
Outcome editSource(HostPage& page, const wchar_t* id, const wchar_t* text, bool type = true) {
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(id)), nullptr, true);
    Outcome out;
    out.accepted = page.runWith(book, [&](CDialog& d) {
        // The callback runs for every window that comes up; a message box is only recorded, and
        // returning skips the editor lookup, since a message box has no such control.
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
        // When the page refuses the text, this press brings up a message box, which the branch
        // above then records.
        zel::user::pressButton(d, IDOK);
    });
    return out;
}

TEST(TagSourcePage, ShowsTheStartTagAsWritten) {
    HostPage page("<html><body><p><nobr id=s CLASS='a'>in</nobr></p></body></html>");
    // No typing: the tag shows with its original case and quoting, and OK on it must leave the
    // page as it was.
    Outcome out = editSource(page, L"s", L"", false);
    EXPECT_EQ(out.shownFirst, L"<nobr id=s CLASS='a'>");
    EXPECT_TRUE(out.accepted);
    EXPECT_TRUE(page.unchanged());  // an untouched text applies nothing
}

TEST(TagSourcePage, ANewTagNameKeepsTheContent) {
    HostPage page("<html><body><p id=p>before <nobr id=s>in <b>bold</b></nobr> after</p></body></html>");
    // Retyping nobr as q keeps the element's place in p and its children, the b included, and
    // takes the attributes from the typed text; no nobr is left in the body.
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
    HostPage page("<html><body><p><nobr id=l>item</nobr></p></body></html>");
    // A tr cannot go inside p, so OK is refused with one message and the page stays as it was.
    Outcome out = editSource(page, L"l", L"<tr>");
    EXPECT_FALSE(out.accepted);
    ASSERT_EQ(out.messages.size(), 1u);
    EXPECT_EQ(out.messages[0], L"<tr> タグはこの位置に置くことができません。");
    EXPECT_TRUE(page.unchanged());
}

TEST(TagSourcePage, AnEmptyTextUnwrapsTheElement) {
    HostPage page("<html><body><p id=p>a <nobr id=s>b</nobr> c</p></body></html>");
    // An empty text drops the tag but leaves its content where it stood, so p reads a b c.
    Outcome out = editSource(page, L"s", L"");
    EXPECT_TRUE(out.accepted);
    EXPECT_EQ(page.byId(L"s"), nullptr);
    EXPECT_EQ(page.byId(L"p")->getText(), L"a b c");
}

TEST(TagSourcePage, ContentStaysWhenTheNewTagHoldsNothing) {
    HostPage page("<html><body><p id=p><nobr id=s>text</nobr></p></body></html>");
    // br takes no children, yet the old content still reads as the text of p.
    Outcome out = editSource(page, L"s", L"<br id=s>");
    EXPECT_TRUE(out.accepted);
    Element* br = page.byId(L"s");
    ASSERT_NE(br, nullptr);
    EXPECT_EQ(br->getElementID(), ElementKind::BR);
    EXPECT_FALSE(br->hasChildNodes());
    EXPECT_EQ(page.byId(L"p")->getText(), L"text");
}

// The text must be one start tag, closed: anything else would swallow what
// follows it in the page.
TEST(TagSourcePage, TextThatIsNotOneClosedStartTagIsRefused) {
    // In turn: an unclosed tag, an unclosed quote, text after the tag, no tag, a second tag, and
    // an opening server script; each runs on a fresh page and is refused with one message, nothing
    // changed.
    for (const wchar_t* text : {L"<nobr id=s", L"<nobr class=\"y>", L"<nobr id=s>in", L"text", L"<nobr><b>",
                                L"<nobr id=s><%= x"}) {
        HostPage page("<html><body><p id=p><nobr id=s>text</nobr><b>next</b></p></body></html>");
        Outcome out = editSource(page, L"s", text);
        EXPECT_FALSE(out.accepted) << CString(text).toUtf8();
        ASSERT_EQ(out.messages.size(), 1u) << CString(text).toUtf8();
        EXPECT_TRUE(page.unchanged()) << CString(text).toUtf8();
    }
    HostPage page("<html><body><p><nobr id=s>text</nobr></p></body></html>");
    // Surrounding whitespace is accepted, and a > inside a quoted value does not end the tag.
    EXPECT_TRUE(editSource(page, L"s", L"  <nobr id=s title='a>b'>\n").accepted);
    EXPECT_EQ(page.byId(L"s")->getAttribute(L"TITLE"), L"a>b");
}

TEST(TagSourcePage, ThePagesFrameAndTheHeadsElementsAreEditedInPlace) {
    HostPage page("<html id=h><head><title id=t>T</title></head><body><p>x</p></body></html>");
    // title and html are changed where they stand; the saved page shows both new lang attributes
    // and nothing else moved.
    EXPECT_TRUE(editSource(page, L"t", L"<title id=t lang=ja>").accepted);
    EXPECT_TRUE(editSource(page, L"h", L"<html id=h lang=ja>").accepted);
    EXPECT_EQ(page.save(), "<html id=h lang=ja><head><title id=t lang=ja>T</title></head><body><p>x</p></body></html>");
}

// A DIV layer holding another layer has no page of its own: its sheet shows
// the layer pages alone, and they write into it.
TEST(CombinationLayer, ADivLayerOpensTheLayerPagesAlone) {
    const char* source =
        "<html><body><div id=o style=\"position:absolute; left:1px\"><div id=i style=\"position:absolute\">x</div>"
        "</div></body></html>";
    {
        HostPage page(source);
        eAttr::Ai::eLayerComboBook book(&page.adapter, HostPage::rangeOf(page.byId(L"o")));
        // Setting the top field on the combined book writes top into the outer layer's style; the
        // inner layer keeps its own.
        EXPECT_TRUE(page.run(book, {"set IDC_HOST_LAYER_TOP 8px", "ok"}));
        EXPECT_EQ(page.byId(L"o")->getAttribute(L"STYLE"), L"position:absolute; left:1px; top: 8px");
        EXPECT_EQ(page.byId(L"i")->getAttribute(L"STYLE"), L"position:absolute");
    }
    {
        // OK without edits rewrites nothing.
        HostPage page(source);
        eAttr::Ai::eLayerComboBook book(&page.adapter, HostPage::rangeOf(page.byId(L"o")));
        EXPECT_TRUE(page.run(book, {"ok"}));
        EXPECT_TRUE(page.unchanged());
    }
}

}  // namespace
