/*
 * Tests the form, head and ruby helper classes and the ID validator on small pages. CZelDomUtForm
 * gathers attribute values across forms and handles radio groups. CZelDomUtHead reads and writes
 * the title, icons, base, language, viewport and DOCTYPE. CZelDomUtRuby finds, adds and removes
 * the parts of a ruby element. Writes are checked through the helpers' return values, through
 * page.unchanged(), and by saving and reloading.
 */
#include <gtest/gtest.h>

#include "platform/domutil/CZelDomUtForm.h"
#include "platform/domutil/CZelDomUtHead.h"
#include "platform/domutil/CZelDomUtRuby.h"
#include "platform/domutil/ValidId.h"
#include "tests/domutil/PageFixture.h"

using zeltest::Page;

TEST(CZelDomUtForm, NamesIdsEncodingsAndRadioGroups) {
    Page page(
        "<form id=f1 name=one enctype=\"multipart/form-data\"><p>"
        "<input id=r1 type=radio name=g checked><input id=r2 type=radio name=g>"
        "<input id=t type=text name=g><select id=s name=pick></select></p></form>"
        "<form id=f2 enctype=\"multipart/form-data\"><input id=r3 type=radio name=g checked></form>"
        "<a href=\"mailto:a@b.jp?subject=Hi&amp;body=Yo\">m</a><a href=\"x.html\">x</a><a href=\"x.html\">y</a>");
    CZelDomUtForm util(page.doc.get());
    std::vector<std::wstring> list;
    // Two forms with the same ENCTYPE give a count of 1, and three hrefs of which two match give
    // 2, so repeated values are counted once here.
    EXPECT_EQ(util.getEncType(list, true, nullptr), 1);
    list.clear();
    // Form f1 holds four controls with ids: both radios, the text field and the select.
    EXPECT_EQ(util.getInputId(list, false, page.byId(L"f1")), 4);
    list.clear();
    EXPECT_EQ(util.getLinkHref(list, true, nullptr), 2);

    // Both lists are kept for the page as it is: a change is seen at once.
    page.byId(L"f2")->setAttribute(L"ENCTYPE", L"text/plain");
    list.clear();
    EXPECT_EQ(util.getEncType(list, true, nullptr), 2);
    EXPECT_EQ(list.back(), L"text/plain");
    page.byId(L"f2")->setAttribute(L"ENCTYPE", L"multipart/form-data");
    list.clear();
    EXPECT_EQ(util.getEncType(list, true, nullptr), 1);
    list.clear();
    // No form has ACCEPT-CHARSET yet, so the count is 0 and the list stays empty until f1 gets
    // one.
    EXPECT_EQ(util.getAcceptCharset(list, true, nullptr), 0);
    page.byId(L"f1")->setAttribute(L"ACCEPT-CHARSET", L"Shift_JIS");
    EXPECT_EQ(util.getAcceptCharset(list, true, nullptr), 1);
    EXPECT_EQ(list, std::vector<std::wstring>{L"Shift_JIS"});

    Element* r1 = page.byId(L"r1");
    EXPECT_EQ(CZelDomUtForm::getForm(r1), page.byId(L"f1"));
    // The text field shares the group's name; the other radio does not count.
    EXPECT_TRUE(util.isExistAttr(r1, L"NAME", L"g", page.byId(L"f1")));
    // The only search is in f2, and pick belongs to the select in f1, so nothing is found.
    EXPECT_FALSE(util.isExistAttr(page.byId(L"r2"), L"NAME", L"pick", page.byId(L"f2")));
    Page radios("<form id=f><input id=a type=radio name=g><input id=b type=radio name=g></form>");
    CZelDomUtForm r(radios.doc.get());
    // Only radios of the same group share the name here, so none counts as another use of it.
    EXPECT_FALSE(r.isExistAttr(radios.byId(L"a"), L"NAME", L"g", radios.byId(L"f")));

    // Checking r2 unchecks r1 in its form, not r3 in the other form.
    EXPECT_TRUE(util.checkRadioButton(page.byId(L"r2"), true, L"g"));
    EXPECT_EQ(r1->getAttributeNode(L"CHECKED"), nullptr);
    EXPECT_NE(page.byId(L"r3")->getAttributeNode(L"CHECKED"), nullptr);
    // r2 is already checked, so a second call changes nothing.
    EXPECT_FALSE(util.checkRadioButton(page.byId(L"r2"), true, L"g"));

    std::wstring address, subject, body;
    // The query is split on the &amp; separator, and a URL that is not mailto is refused with the
    // address cleared.
    EXPECT_TRUE(CZelDomUtForm::getSubjectAddress(L"mailto:a@b.jp?subject=Hi&amp;body=Yo", address, subject, body));
    EXPECT_EQ(address, L"a@b.jp");
    EXPECT_EQ(subject, L"Hi");
    EXPECT_EQ(body, L"Yo");
    EXPECT_FALSE(CZelDomUtForm::getSubjectAddress(L"http://x", address, subject, body));
    EXPECT_EQ(address, L"");
}

TEST(CZelDomUtHead, ReadsAndWritesTheHead) {
    Page page(
        "<html lang=ja><head><title>Old  title</title>"
        "<link rel=\"Shortcut Icon\" href=\"/favicon.ico\">"
        "<meta name=viewport content=\"width=320,initial-scale=1\"></head><body></body></html>");
    CZelDomUtHead head(page.doc.get());
    std::wstring title;
    EXPECT_TRUE(head.getDocumentTitle(title, true, nullptr));
    // The title is returned as written, with its double space kept, and setting that same title
    // changes nothing.
    EXPECT_EQ(title, L"Old  title");
    EXPECT_FALSE(head.setDocumentTitle(L"Old  title", true, nullptr));
    EXPECT_EQ(head.getIcon(CZelDomUtHead::ICON_SHORTCUT), L"/favicon.ico");
    EXPECT_EQ(head.getIcon(CZelDomUtHead::ICON_TOUCH), L"");
    EXPECT_EQ(head.getLang(true), L"ja");
    EXPECT_EQ(head.getPI(), L"");

    CZelDomUtHead::Viewport vp;
    ASSERT_TRUE(head.getViewport(vp, nullptr));
    EXPECT_EQ(vp.width, L"320");
    // Width is split out of the content, and the remaining parameters are kept together in others.
    EXPECT_EQ(vp.others, L"initial-scale=1");
    // Writing back the viewport just read changes nothing, and the page stays as loaded.
    EXPECT_FALSE(head.setViewport(vp, nullptr));
    EXPECT_TRUE(page.unchanged());

    vp.width = L"640";
    EXPECT_TRUE(head.setViewport(vp, nullptr));
    EXPECT_TRUE(head.setDocumentTitle(L"New", true, nullptr));
    EXPECT_TRUE(head.setIcon(CZelDomUtHead::ICON_TOUCH, L"touch.png"));
    EXPECT_TRUE(head.setBase(L"_top", L"TARGET", nullptr));
    EXPECT_TRUE(head.setLang(false, L"ja"));
    EXPECT_TRUE(head.setPI(L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">", L"HTML"));
    // setPI takes only a full <!DOCTYPE ...> declaration: a bare body or text containing markup is
    // refused.
    EXPECT_FALSE(head.setPI(L"HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"", L"HTML"));
    EXPECT_FALSE(head.setPI(L"html><script>", L"HTML"));

    Page again(page.save());
    CZelDomUtHead reread(again.doc.get());
    reread.getDocumentTitle(title, true, nullptr);
    EXPECT_EQ(title, L"New");
    EXPECT_EQ(reread.getIcon(CZelDomUtHead::ICON_TOUCH), L"touch.png");
    EXPECT_EQ(reread.getBase(L"target"), L"_top");
    EXPECT_EQ(reread.getLang(false), L"ja");
    EXPECT_EQ(reread.getPI(), L"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">");
    // After reload the DOCTYPE is the first thing in the saved text.
    EXPECT_EQ(again.save().rfind("<!DOCTYPE", 0), 0u) << again.save();
    ASSERT_TRUE(reread.getViewport(vp, nullptr));
    EXPECT_EQ(vp.width, L"640");

    // Empty values take away what they leave empty.
    EXPECT_TRUE(reread.setBase(L"", L"TARGET", nullptr));
    EXPECT_EQ(reread.getBase(L"TARGET"), L"");
    EXPECT_TRUE(reread.setIcon(CZelDomUtHead::ICON_SHORTCUT, L""));
    EXPECT_TRUE(reread.setViewport({}, nullptr));
    EXPECT_FALSE(reread.getViewport(vp, nullptr));
    EXPECT_TRUE(reread.setPI(L"", L"HTML"));
    EXPECT_EQ(again.doc->getDoctype(), nullptr);
}

TEST(HeadHelpers, StyleLinkWithAUniqueId) {
    Page page("<html><head><link id=\"ZEL_TABLE_CSS_ID_1\" rel=stylesheet href=a.css></head><body></body></html>");
    Element* link = insertStyleLinkToHeadLast(page.doc.get(), L"table.css", L"ZEL_TABLE_CSS_ID_", 1, 0);
    ASSERT_NE(link, nullptr);
    // ID_1 is taken, so the new link gets the next free number, and it is appended as the head's
    // last child.
    EXPECT_EQ(link->getAttribute(L"ID"), L"ZEL_TABLE_CSS_ID_2");
    EXPECT_EQ(page.doc->getHEADElement()->getLastChild(), link);
    Page xml("<data/>", host::PageSyntax::Xml);
    // An XML page has no HTML head, so no link is inserted and null is returned.
    EXPECT_EQ(insertStyleLinkToHeadLast(xml.doc.get(), L"x.css", L"P", 1, 0), nullptr);
}

TEST(ValidId, Identifiers) {
    struct Case {
        const wchar_t* text;
        bool valid;
    } cases[] = {{L"a", true}, {L"top-1", true}, {L"x_y:z.w", true}, {L"名前", true}, {L"", false},
                 {L"1abc", false}, {L"a b", false}, {L"a\"b", false}, {L"#x", false}, {L"a\u3000b", false}};
    for (const auto& c : cases)
        EXPECT_EQ(zelIsValidID(c.text, 0, nullptr), c.valid) << std::wstring(c.text).size();
}

TEST(CZelDomUtRuby, PartsAndRemoval) {
    Page page("<p>a<ruby id=r>漢<rt>かん</rt></ruby>b</p>");
    Element* ruby = page.byId(L"r");
    // This ruby has no RB, so getRB returns null, and appendRT hands back the existing RT instead
    // of adding a second.
    EXPECT_EQ(CZelDomUtRuby::getRB(ruby), nullptr);
    Element* rt = CZelDomUtRuby::getRT(ruby);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(CZelDomUtRuby::appendRT(ruby), rt);
    // Without an RB the text outside RT stays when the ruby goes.
    EXPECT_TRUE(CZelDomUtRuby::deleteRuby(ruby));
    // Removing the ruby drops the RT with its text but keeps the base text in place.
    EXPECT_EQ(page.save(), "<p>a漢b</p>");

    Page made("<p><ruby id=r></ruby></p>");
    Element* r = made.byId(L"r");
    Element* rb = CZelDomUtRuby::appendRB(r);
    Element* rt2 = CZelDomUtRuby::appendRT(r);
    ASSERT_NE(rb, nullptr);
    ASSERT_NE(rt2, nullptr);
    // Appending RB and then RT leaves them as adjacent siblings in that order.
    EXPECT_EQ(rb->getNextSibling(), rt2);
    rb->appendChild(made.doc->createTextNode(L"基"));
    EXPECT_TRUE(CZelDomUtRuby::deleteRuby(r));
    // The RB's content survives the removal of the ruby, while the empty RT goes with it.
    EXPECT_EQ(made.save(), "<p>基</p>");
    EXPECT_FALSE(CZelDomUtRuby::deleteRuby(nullptr));
}
