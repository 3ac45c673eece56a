/*
 * Tests DomUtil's tree edits on a parsed page: wrapping and deleting the selection, inserting at a
 * point, replacing tags, moving and copying nodes, writing attributes, and queries. Each test
 * builds an EditPage and sets the host selection when the edit reads one. It then calls DomUtil
 * through page.util and checks page.save() against the original source, so any byte an edit should
 * not touch shows up as a difference.
 */
#include <gtest/gtest.h>

#include "host/domutil/DocumentContext.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "platform/domutil/eDom.h"
#include "tests/domutil/PageFixture.h"

using zeltest::Page;
using zeltest::replaced;

namespace {

// The Transitional doctype matters: the needP test replaces it to get a Strict page. The double
// space, the entity reference, the comment and the list give the edits points where bytes must
// survive as written.
const char kPage[] =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n"
    "<html>\n<head><title>T</title></head>\n<body>\n"
    "<p id=p class='x'>Hello  &amp; <b id=b>bold</b> world</p>\n"
    "<!-- keep -->\n<ul id=u><li>one</li><li>two</li></ul>\n"
    "</body>\n</html>\n";

// The base Page is built first, so doc already exists when util is bound to it.
struct EditPage : Page {
    explicit EditPage(std::string_view source = kPage) : Page(source), util(doc.get(), nullptr) {}
    // Drops the host's record of this document, which select fills through setSelection.
    ~EditPage() { host::forgetDocument(doc.get()); }
    // Offsets follow the container: characters in a Text node, child indexes in an Element, as the
    // UL and FORM tests use them.
    void select(Node* start, int startOffset, Node* end, int endOffset) {
        host::setSelection(doc.get(), dom::Range(start, startOffset, end, endOffset));
    }
    // The element is created detached; tests insert it or hand it to DomUtil.
    Element* make(int kind) { return doc->createDefElement(kind); }
    DomUtil util;
};

}  // namespace

TEST(WrapSelection, InsideOneTextTheRestStaysByteForByte) {
    EditPage page;
    Text* t = page.text(L"Hello");
    // Offsets 2 to 7 of "Hello  &amp; " cover l, l, o and the two spaces.
    page.select(t, 2, t, 7);  // "llo  "
    Element* b = page.make(ElementKind::STRONG);
    ASSERT_TRUE(page.util.insertTag2Selection(b, true));
    std::string saved = page.save();
    // Everything before the edited text, doctype and head included, must be the original bytes.
    EXPECT_EQ(saved.substr(0, saved.find("He")), page.original.substr(0, page.original.find("He")));
    EXPECT_NE(saved.find("<p id=p class='x'>He<strong>llo  </strong>&amp; <b id=b>bold</b> world</p>\n<!-- keep -->"),
              std::string::npos)
        << saved;

    // Unwrapping gives the page back exactly.
    ASSERT_TRUE(page.util.deleteOnlySpecifiedNode(b, false));
    // Removing only the STRONG keeps its content in place, so the save matches the original
    // exactly.
    EXPECT_TRUE(page.unchanged()) << page.save();
}

TEST(WrapSelection, APointInsideAReferenceMovesToItsStart) {
    EditPage page;
    Text* t = page.text(L"Hello");
    int amp = page.offsetIn(t, L"&amp;");
    page.select(t, amp + 2, t, amp + 5);  // inside "&amp;" up to its end
    ASSERT_TRUE(page.util.insertTag2Selection(page.make(ElementKind::I), true));
    EXPECT_NE(page.save().find("Hello  <i>&amp;</i> <b"), std::string::npos) << page.save();
}

TEST(WrapSelection, WidensToElementsItCutsAndSpansSiblings) {
    EditPage page;
    Text* hello = page.text(L"Hello");
    Text* bold = page.text(L"bold");
    // The end point cuts into B at offset 2, so the wrap widens to all of B; " world" stays
    // outside the SPAN.
    page.select(hello, 0, bold, 2);  // from the start of the P's text into B
    ASSERT_TRUE(page.util.insertTag2Selection(page.make(ElementKind::SPAN), true));
    EXPECT_NE(page.save().find("<p id=p class='x'><span>Hello  &amp; <b id=b>bold</b></span> world</p>"),
              std::string::npos)
        << page.save();
    // The selection now covers the new element's content.
    dom::Range sel = host::getSelection(page.doc.get());
    EXPECT_EQ(sel.getStartContainer(), page.nth(L"span"));
}

TEST(WrapSelection, EmptySelectionInsertsAtTheCaret) {
    EditPage page;
    Text* t = page.text(L"world");
    // The text after B is " world", so offset 1 falls after its space and the BR lands between the
    // space and "world".
    page.select(t, 1, t, 1);
    ASSERT_TRUE(page.util.insertTag2Selection(page.make(ElementKind::BR), true));
    EXPECT_NE(page.save().find("</b> <br>world</p>"), std::string::npos) << page.save();
}

TEST(WrapSelection, ElementChildIndexesSelectWholeChildren) {
    EditPage page;
    Element* u = page.byId(L"u");
    // Indexes 0 to 2 on the UL take both LI children whole, so the DIV becomes a child of the UL.
    page.select(u, 0, u, 2);
    Element* div = page.make(ElementKind::DIV);
    ASSERT_TRUE(page.util.insertTag2Selection(div, true));
    EXPECT_EQ(div->getParentNode(), u);
    EXPECT_NE(page.save().find("<ul id=u><div><li>one</li><li>two</li></div></ul>"), std::string::npos);
}

TEST(WrapSelection, RefusedWithoutSelectionOrForALinkedElement) {
    EditPage page;
    // No selection has been set yet, so the wrap is refused.
    EXPECT_FALSE(page.util.insertTag2Selection(page.make(ElementKind::B), true));
    Text* t = page.text(L"world");
    page.select(t, 0, t, 3);
    // B is already in the document, so it cannot be used as the new wrapper; neither refusal
    // changes the page.
    EXPECT_FALSE(page.util.insertTag2Selection(page.byId(L"b"), true));
    EXPECT_TRUE(page.unchanged());
}

TEST(DeleteSelection, InsideOneText) {
    EditPage page;
    Text* t = page.text(L"world");
    // Offsets 1 to 4 of " world" remove "wor", and the returned point is the deletion's start in
    // the same Text node.
    page.select(t, 1, t, 4);  // "wor"
    int offset = -1;
    Node* at = page.util.deleteSelection(offset, true, true, true);
    EXPECT_EQ(at, t);
    EXPECT_EQ(offset, 1);
    EXPECT_EQ(page.save(), replaced(page.original, " world</p>", " ld</p>"));
}

TEST(DeleteSelection, AcrossElementsKeepsTheElementsItCuts) {
    EditPage page;
    Text* hello = page.text(L"Hello");
    Text* bold = page.text(L"bold");
    // "Hel" stays before the cut and "ld" stays inside B; the B element itself is kept, only its
    // cut text goes.
    page.select(hello, 3, bold, 2);
    int offset = -1;
    Node* at = page.util.deleteSelection(offset, true, true, true);
    EXPECT_EQ(at, hello);
    EXPECT_EQ(offset, 3);
    EXPECT_NE(page.save().find("<p id=p class='x'>Hel<b id=b>ld</b> world</p>"), std::string::npos) << page.save();
    // Then put a solid element where the selection stood.
    ASSERT_TRUE(page.util.insertTag(page.make(ElementKind::IMG), true, false, at, offset));
    EXPECT_NE(page.save().find(">Hel<img><b id=b>"), std::string::npos) << page.save();
}

TEST(DeleteSelection, CollapsedOrMissing) {
    EditPage page;
    int offset = -1;
    // Without a selection nothing is returned and the offset is not needed.
    EXPECT_EQ(page.util.deleteSelection(offset, true, true, true), nullptr);
    Element* u = page.byId(L"u");
    page.select(u, 1, u, 1);
    // A collapsed selection deletes nothing and reports its own container and offset.
    EXPECT_EQ(page.util.deleteSelection(offset, true, true, true), u);
    EXPECT_EQ(offset, 1);
    EXPECT_TRUE(page.unchanged());
}

TEST(InsertAtPoint, ElementsCommentsAndNeedP) {
    EditPage page;
    Text* t = page.text(L"world");
    // Offset 3 of " world" splits it into " wo" and "rld", with the empty A between them.
    Element* a = page.util.insertElement(t, 3, 0, ElementKind::A, true, false);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(page.save().find("</b> wo<a></a>rld</p>"), std::string::npos) << page.save();

    Comment* c = page.doc->createComment(L" note ");
    // Offset 0 in the UL is a child index, so the comment goes before the first LI.
    ASSERT_TRUE(page.util.insertNode(page.byId(L"u"), 0, 0, c, true, false));
    EXPECT_NE(page.save().find("<ul id=u><!-- note --><li>"), std::string::npos) << page.save();

    // Transitional BODY takes inline content; a Strict one wants a P.
    Element* body = page.doc->getBODYElement();
    Element* img = page.make(ElementKind::IMG);
    EXPECT_FALSE(page.util.needP(body, img, true));
    // Dropping " Transitional" from the public identifier makes the same page Strict.
    EditPage strict(replaced(kPage, " Transitional//EN", "//EN"));
    Element* img2 = strict.make(ElementKind::IMG);
    EXPECT_TRUE(strict.util.needP(strict.doc->getBODYElement(), img2, true));
    // A TABLE needs no P under a Strict BODY, and an IMG needs none inside an existing P.
    EXPECT_FALSE(strict.util.needP(strict.doc->getBODYElement(), strict.make(ElementKind::TABLE), true));
    EXPECT_FALSE(strict.util.needP(strict.byId(L"p"), img2, true));
}

TEST(ReplaceTag, KeepsAttributesContentAndTheRestOfThePage) {
    EditPage page("<p>a<sup id=s title=\"t\">x<i>y</i></sup>b</p>\n");
    // The start node is the text inside SUP; replaceTag finds the enclosing SUP from there.
    Element* sub = page.util.replaceTag(ElementKind::SUP, ElementKind::SUB, page.text(L"x"), true, false);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->getElementID(), ElementKind::SUB);
    // The attributes keep the way they were written.
    EXPECT_EQ(page.save(), "<p>a<sub id=s title=\"t\">x<i>y</i></sub>b</p>\n");
    EXPECT_EQ(sub->getAttribute(L"title"), L"t");
    // Started from the SUB, no SUP encloses it any more, so nothing is replaced.
    EXPECT_EQ(page.util.replaceTag(ElementKind::SUP, ElementKind::SUB, sub, true, false), nullptr);
}

TEST(ReplaceTag, ACellChangesKindWithItsAttributesAsWritten) {
    EditPage page("<table><tr><TD Align=right  nowrap>1</TD><td>2</td></tr></table>\n");
    // The written TD keeps its capitalised attribute names and its double space; only the tag name
    // changes, in both tags.
    Element* th = page.util.replaceTag(ElementKind::TD, ElementKind::TH, page.text(L"1"), false, true);
    ASSERT_NE(th, nullptr);
    EXPECT_EQ(th->getElementID(), ElementKind::TH);
    EXPECT_EQ(page.save(), "<table><tr><th Align=right  nowrap>1</th><td>2</td></tr></table>\n");
}

TEST(ListCheck, DropsWhatTheNewKindDoesNotTake) {
    EditPage page("<ul id=u type=square compact><li type=disc>a</li><li type=\"1\">b</li><li>c</li></ul>");
    Element* ol = page.util.replaceTag(ElementKind::UL, ElementKind::OL, page.byId(L"u"), false, true);
    ASSERT_NE(ol, nullptr);
    // UL type "square" is no OL numbering, so the OL's TYPE goes, COMPACT stays; the first LI's
    // "disc" goes, the second's "1" stays.
    EXPECT_TRUE(page.util.listCheck(ol, ElementKind::OL));
    EXPECT_EQ(ol->getAttributeNode(L"TYPE"), nullptr);  // "square" is no OL numbering
    EXPECT_NE(ol->getAttributeNode(L"COMPACT"), nullptr);
    std::vector<Element*> items;
    Zelopp::eDom::FindElementsInChildren(items, ol, ElementKind::LI);
    EXPECT_EQ(items[0]->getAttributeNode(L"TYPE"), nullptr);
    EXPECT_EQ(items[1]->getAttribute(L"TYPE"), L"1");
    // A second check finds nothing left to drop and reports no change.
    EXPECT_FALSE(page.util.listCheck(ol, ElementKind::OL));
}

TEST(MoveAndCopy, UnwrapByMovingChildrenAndDeepCopyKeepsSource) {
    EditPage page("<div id=d><span id=s class = 'k'>a<b>b</b>c</span></div>");
    Element* s = page.byId(L"s");
    // The deep copy is detached from the document yet serialises to the same source as the
    // original.
    Node* copy = page.util.copyNode(s, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->hasAncestorDocument());
    std::wstring source;
    page.util.getSource(source, s, true, false);
    std::wstring copySource;
    page.util.getSource(copySource, copy, true, false);
    EXPECT_EQ(copySource, source);

    // Moving the span's children after it, then deleting the emptied span, unwraps it.
    ASSERT_TRUE(page.util.moveNodeAfter(s, s->getFirstChild(), s->getLastChild(), false));
    page.util.deleteNodes(s);
    EXPECT_EQ(page.save(), "<div id=d>a<b>b</b>c</div>");

    // The detached copy takes B's place, bringing its own attribute spacing with it.
    ASSERT_TRUE(page.util.replaceElement(page.nth(L"b"), static_cast<Element*>(copy)));
    EXPECT_EQ(page.save(), "<div id=d>a<span id=s class = 'k'>a<b>b</b>c</span>c</div>");
}

TEST(Writers, IntegerAttributesAndTextOnlyContent) {
    // typed is the entered text, unit is passed straight to setIntAttrValue, changes is the
    // expected result and value is the WIDTH left afterwards.
    struct Case {
        const wchar_t* typed;
        int unit;
        bool changes;
        const wchar_t* value;  // null: absent
    } cases[] = {
        {L" 120 ", 0, true, L"120"},  {L"100px", 0, true, L"100"},  {L"50%", 1, true, L"50%"},
        {L"50%", 0, false, L"10"},    {L"", 0, true, nullptr},        {L"10", 0, false, L"10"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh page with width=10, so one case cannot affect the next.
        EditPage page("<table id=t width=10><tr><td>x</td></tr></table>");
        Element* t = page.byId(L"t");
        EXPECT_EQ(page.util.setIntAttrValue(t, L"WIDTH", c.typed, c.unit), c.changes);
        if (c.value)
            EXPECT_EQ(t->getAttribute(L"width"), c.value);
        else
            EXPECT_EQ(t->getAttributeNode(L"width"), nullptr);
    }
    EditPage page("<label id=l>a<b>b</b></label>");
    Element* l = page.byId(L"l");
    // The label's text and its B child are replaced by one text; getText gives back "x < y"
    // unchanged.
    EXPECT_TRUE(page.util.setOnlyTextUnderElement(l, L"x < y"));
    EXPECT_EQ(l->getText(), L"x < y");
    // Setting the same text again reports no change.
    EXPECT_FALSE(page.util.setOnlyTextUnderElement(l, L"x < y"));
}

TEST(Queries, ElementsSelectionsAndDuplicates) {
    EditPage page("<form><input id=a accesskey=1><input id=b accesskey=2><select id=c></select></form>");
    std::vector<Element*> list;
    EXPECT_EQ(page.util.getElementByTagId(list, ElementKind::INPUT, false, nullptr), 2);
    EXPECT_EQ(page.util.getElementByAttributrName(list, L"ACCESSKEY", nullptr), 2);
    // The value "2" belongs to b, which is returned; "1" is a's own value and finds no other
    // element.
    EXPECT_EQ(page.util.validateAttribute(page.byId(L"a"), L"ACCESSKEY", L"2"), page.byId(L"b"));
    EXPECT_EQ(page.util.validateAttribute(page.byId(L"a"), L"ACCESSKEY", L"1"), nullptr);
    // The third argument decides whether the start element counts: true finds a itself, false goes
    // on to ancestors and finds no INPUT.
    EXPECT_EQ(DomUtBaseCore::isTagExist(ElementKind::FORM, page.byId(L"a"), false), page.nth(L"form"));
    EXPECT_EQ(DomUtBaseCore::isTagExist(ElementKind::INPUT, page.byId(L"a"), true), page.byId(L"a"));
    EXPECT_EQ(DomUtBaseCore::isTagExist(ElementKind::INPUT, page.byId(L"a"), false), nullptr);
    EXPECT_TRUE(DomUtBaseCore::isOtherAttributeExist(page.byId(L"a"), L"id"));
    // c's only attribute is id, so a match on "ID" means names compare without case and no other
    // attribute exists.
    EXPECT_FALSE(DomUtBaseCore::isOtherAttributeExist(page.byId(L"c"), L"ID"));

    Element* form = page.nth(L"form");
    // Child indexes 1 to 3 of the FORM pick its second and third children.
    page.select(form, 1, form, 3);
    auto selected = page.util.getSelections();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0], page.byId(L"b"));
    EXPECT_EQ(selected[1], page.byId(L"c"));
}

TEST(StyleNest, EnclosingStylesAndWhereNewOnesGo) {
    EditPage page("<p id=p>a <b id=b>x<i id=i>y</i></b> z</p><ul id=u><li>l</li></ul>");
    Text* y = page.text(L"y");
    std::vector<Element*> nest;
    // Enclosing elements of the listed kinds are collected innermost first: I, then B; U does not
    // enclose y.
    EXPECT_EQ(page.util.getAllParentElementEx(nest, y, {ElementKind::B, ElementKind::I, ElementKind::U}, true), 2);
    EXPECT_EQ(nest[0], page.byId(L"i"));
    EXPECT_EQ(nest[1], page.byId(L"b"));

    EXPECT_EQ(page.util.getCanContainNode(y, ElementKind::U, false, true), y);
    EXPECT_EQ(page.util.getCanContainNode(page.byId(L"p"), ElementKind::U, false, true), page.byId(L"p"));
    // From the UL no node that can hold a B is found, so nullptr comes back.
    EXPECT_EQ(page.util.getCanContainNode(page.byId(L"u"), ElementKind::B, false, true), nullptr);

    ASSERT_NE(page.util.insertParent(page.byId(L"i"), ElementKind::SUB, false), nullptr);
    EXPECT_NE(page.save().find("<b id=b>x<sub><i id=i>y</i></sub></b>"), std::string::npos) << page.save();
    EXPECT_TRUE(page.util.deleteElement(y, ElementKind::B, true));
    EXPECT_TRUE(page.util.removeElement(y, ElementKind::SUB, false, false));
    // B was removed two lines above, so there is none left to delete around y.
    EXPECT_FALSE(page.util.deleteElement(y, ElementKind::B, true));
    // The new U goes under the P and takes all of the P's children, as the final save shows.
    EXPECT_TRUE(page.util.insertUnder(page.byId(L"p"), page.make(ElementKind::U)));
    EXPECT_EQ(page.save(), "<p id=p><u>a x<i id=i>y</i> z</u></p><ul id=u><li>l</li></ul>");
}

TEST(TagString, AsWrittenOrMade) {
    EditPage page("<p CLASS = \"a\" title='say \"hi\"'>x</p>");
    Element* p = page.nth(L"p");
    // The start tag comes back as written, with its spacing, capitals and both quote styles.
    EXPECT_EQ(DomUtBaseCore::getTagString(p, false), L"<p CLASS = \"a\" title='say \"hi\"'>");
    // An implied BODY has no start tag of its own until one is made.
    Element* body = page.doc->getBODYElement();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(DomUtBaseCore::getTagString(body, false), L"");
    // With true a start tag is made for the implied BODY; only its case-insensitive "<body" prefix
    // is checked.
    std::wstring made = DomUtBaseCore::getTagString(body, true);
    EXPECT_TRUE(host::du::startsWithNoCase(made, L"<body")) << std::string(made.begin(), made.end());
}
