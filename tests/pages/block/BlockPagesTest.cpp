// The pages of the block elements, RUBY, SCRIPT and MARQUEE on fixture
// pages: what each shows, and the whole page saved after an edit.

#include <gtest/gtest.h>

#include "framework/PageDispatch.h"
#include "framework/eNewElementBooks.h"
#include "pages/html/block/HtmMarqueePage.h"
#include "pages/html/block/ObjPropPageRuby.h"
#include "pages/html/block/ObjPropPageScript.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "platform/services/CZelImm.h"
#include "resources/ids/block.h"
#include "resources/ids/content.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CListBox.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// Loads a page from the pages_block fixtures, block.html unless another file is named, and passes
// the host settings on.
struct BlockPage : FamilyPage {
    explicit BlockPage(const char* fixture = "block.html", host::HostSettings settings = {})
        : FamilyPage("pages_block", fixture, std::move(settings)) {}
};

// Each helper looks the control up by ID and casts it to the class the helper names. The ID must
// belong to a control of that class.
CWnd* control(CDialog& d, int id) { return zel::user::findControl(d, id); }
std::wstring text(CDialog& d, int id) { return control(d, id)->windowText().str(); }
int comboSel(CDialog& d, int id) { return static_cast<CComboBox*>(control(d, id))->GetCurSel(); }
int listSel(CDialog& d, int id) { return static_cast<CListBox*>(control(d, id))->GetCurSel(); }
int checked(CDialog& d, int id) { return static_cast<CButton*>(control(d, id))->GetCheck(); }

// For each element, dispatch builds the logical page from the element's range. Each must give
// exactly one dialog page with the expected template and title. SCRIPT's title is
// IDS_SCRIPT_COL_SOURCE rather than an IDS_TITLE_ string.
TEST(BlockPages, EachKindGetsItsTitleAndDialogPage) {
    BlockPage page;
    struct Case {
        const wchar_t* id;
        int titleId;
        UINT templateId;
    } cases[] = {
        {L"p1", IDS_TITLE_PARAGRAPH, IDD_OBJPROP_P},  {L"h2", IDS_TITLE_PARAGRAPH, IDD_OBJPROP_P},
        {L"ad", IDS_TITLE_PARAGRAPH, IDD_OBJPROP_P},  {L"bq", IDS_TITLE_PARAGRAPH, IDD_OBJPROP_P},
        {L"pre", IDS_TITLE_PARAGRAPH, IDD_OBJPROP_P}, {L"c1", IDS_TITLE_DIV, IDD_OBJPROP_DIV},
        {L"d1", IDS_TITLE_DIV, IDD_OBJPROP_DIV},      {L"hr1", IDS_TITLE_HR, IDD_OBJPROP_HR},
        {L"s1", IDS_SCRIPT_COL_SOURCE, IDD_OBJPROP_SCRIPT}, {L"m1", IDS_TITLE_MARQUEE, IDD_MARQUEE},
        {L"r1", IDS_TITLE_RUBY, IDD_OBJPROP_RUBY},
    };
    // One servant and one set of page arguments serve every case.
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::PageArgs args{&page.adapter, &servant};
    for (const Case& c : cases) {
        std::string name = CString(c.id).toUtf8();
        auto logical = eAttr::Ai::makeDispatchedPage(args, zeltest::HostPage::rangeOf(page.byId(c.id)));
        ASSERT_NE(logical, nullptr) << name;
        eAttr::Ai::DialogPageList list;
        logical->appendDialogPages(list);
        ASSERT_EQ(list.size(), 1u) << name;
        EXPECT_EQ(logical->titleId, c.titleId) << name;
        EXPECT_EQ(list[0]->templateId(), c.templateId) << name;
    }
    // Building and listing the pages without running them must leave the document unchanged.
    EXPECT_TRUE(page.unchanged());
}

// The kind list holds 10 entries, and the one for H2 is selected. Alignment index 2 reflects the
// fixture's align=center.
TEST(ParagraphPage, ShowsKindAndAlignment) {
    BlockPage page;
    page.inspect(L"h2", [](CDialog& d) {
        auto* kinds = static_cast<CListBox*>(control(d, IDC_P_KIND));
        EXPECT_EQ(kinds->GetCount(), 10);
        CString chosen;
        kinds->GetText(kinds->GetCurSel(), chosen);
        EXPECT_EQ(chosen, L"見出し 2 (H2)");
        EXPECT_EQ(listSel(d, IDC_P_ALIGN), 2);
        EXPECT_TRUE(control(d, IDC_P_ALIGN)->IsWindowEnabled());
    });
    // PRE carries no ALIGN.
    page.inspect(L"pre", [](CDialog& d) { EXPECT_FALSE(control(d, IDC_P_ALIGN)->IsWindowEnabled()); });
}

// One scenario: the actions run on the element's sheet, and the saved page must equal the original
// with from replaced by to.
struct EditCase {
    const char* name;
    const wchar_t* id;
    std::vector<std::string> actions;
    const char* from;  // the part of the page that changes
    const char* to;
};

// Each case loads its own page, so no case sees another's edits. edit must report that the sheet
// was accepted.
void runCases(const char* fixture, const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        BlockPage page(fixture);
        EXPECT_TRUE(page.edit(c.id, c.actions)) << c.name;
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

// Kind changes rename only the tag and keep the attributes as written. A new align is appended
// quoted, and the "#0" choice takes the attribute away.
TEST(ParagraphPage, KindChangeReplacesTheElement) {
    runCases("block.html", {
        {"H2 to PRE loses ALIGN", L"h2", {"choose IDC_P_KIND 整形済み (PRE)", "ok"},
         "<H2 ID=h2 align=center>見出し <b>二</b></H2>", "<pre ID=h2>見出し <b>二</b></pre>"},
        {"P to H1 keeps its attributes", L"p1", {"choose IDC_P_KIND 見出し 1 (H1)", "ok"},
         "<p id=\"p1\" class=intro>最初の段落</p>", "<h1 id=\"p1\" class=intro>最初の段落</h1>"},
        {"P aligned right", L"p1", {"choose IDC_P_ALIGN 右 (right)", "ok"},
         "<p id=\"p1\" class=intro>", "<p id=\"p1\" class=intro align=\"right\">"},
        {"heading alignment taken away", L"h2", {"choose IDC_P_ALIGN #0", "ok"},
         "<H2 ID=h2 align=center>", "<H2 ID=h2>"},
        {"ADDRESS to BLOCKQUOTE", L"ad", {"choose IDC_P_KIND 引用 (BLOCKQUOTE)", "ok"},
         "<address id=\"ad\">東京都</address>", "<blockquote id=\"ad\">東京都</blockquote>"},
    });
}

// A kind change puts a new element in the DOM, so the element is looked up again by id after the
// edit. The book's page must then refer to the new P, not the old H2 pointer.
TEST(ParagraphPage, TheBookFollowsTheNewElement) {
    BlockPage page;
    Element* old = page.byId(L"h2");
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(old), nullptr, true);
    ASSERT_TRUE(page.run(book, {"choose IDC_P_KIND 段落 (P)", "ok"}));
    Element* now = page.byId(L"h2");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(now->getElementID(), ElementKind::P);
    ASSERT_NE(book.getPage(), nullptr);
    EXPECT_EQ(book.getPage()->getElement(), now);
}

// A CENTER whose alignment becomes anything other than centre is written as a DIV, with align only
// when one is chosen.
TEST(DivPage, AlignmentOfCenterAndDiv) {
    runCases("block.html", {
        {"CENTER left becomes a DIV", L"c1", {"choose IDC_DIV_ALIGN 左 (left)", "ok"},
         "<center id=\"c1\">中央寄せ</center>", "<div id=\"c1\" align=\"left\">中央寄せ</div>"},
        {"CENTER none becomes a plain DIV", L"c1", {"choose IDC_DIV_ALIGN #0", "ok"},
         "<center id=\"c1\">中央寄せ</center>", "<div id=\"c1\">中央寄せ</div>"},
        {"DIV centred", L"d1", {"choose IDC_DIV_ALIGN 中央 (center)", "ok"},
         "<div id=\"d1\" align=\"right\">", "<div id=\"d1\" align=\"center\">"},
        {"DIV class", L"d1", {"set IDC_SPAN_CLASS note", "ok"},
         "<div id=\"d1\" align=\"right\">", "<div id=\"d1\" align=\"right\" class=\"note\">"},
    });
    BlockPage page;
    // The CENTER shows index 2 even though it carries no align attribute.
    page.inspect(L"c1", [](CDialog& d) { EXPECT_EQ(listSel(d, IDC_DIV_ALIGN), 2); });
    // The choice goes to right and then back to centre before OK. The untouched page shows that
    // only the final choice counts, and the CENTER is not turned into a DIV.
    ASSERT_TRUE(page.edit(L"c1", {"choose IDC_DIV_ALIGN 右 (right)", "choose IDC_DIV_ALIGN 中央 (center)", "ok"}));
    EXPECT_TRUE(page.unchanged()) << "a CENTER set to centre stays as it is";
}

// hr1's width="50%" shows as 50 with unit index 1. hr2's bare width=200 shows unit index 0, and
// its noshade shows as checked.
TEST(HrPage, ShowsWidthUnitAndShade) {
    BlockPage page;
    page.inspect(L"hr1", [](CDialog& d) {
        EXPECT_EQ(text(d, IDC_HR_WIDTH), L"50");
        EXPECT_EQ(comboSel(d, IDC_HR_WIDTH_UNIT), 1);
        EXPECT_EQ(text(d, IDC_HR_SIZE), L"3");
        EXPECT_EQ(checked(d, IDC_HR_NOSHADE), BST_UNCHECKED);
    });
    page.inspect(L"hr2", [](CDialog& d) {
        EXPECT_EQ(text(d, IDC_HR_WIDTH), L"200");
        EXPECT_EQ(comboSel(d, IDC_HR_WIDTH_UNIT), 0);
        EXPECT_EQ(checked(d, IDC_HR_NOSHADE), BST_CHECKED);
    });
}

// A percent width keeps its % sign, and pixels are written as a bare number. An empty width
// removes the attribute. Unchecking noshade drops it while the new align is appended.
TEST(HrPage, Edits) {
    runCases("block.html", {
        {"percent width", L"hr1", {"set IDC_HR_WIDTH 80", "ok"}, "width=\"50%\"", "width=\"80%\""},
        {"pixels", L"hr1", {"set IDC_HR_WIDTH 120", "choose IDC_HR_WIDTH_UNIT ピクセル", "ok"}, "width=\"50%\"",
         "width=\"120\""},
        {"no width", L"hr1", {"set IDC_HR_WIDTH \"\"", "ok"}, "<hr id=\"hr1\" width=\"50%\" size=3>",
         "<hr id=\"hr1\" size=3>"},
        {"aligned, no shade", L"hr2", {"choose IDC_HR_ALIGN 左 (left)", "uncheck IDC_HR_NOSHADE", "ok"},
         "<hr id=\"hr2\" width=200 noshade>", "<hr id=\"hr2\" width=200 align=\"left\">"},
    });
}

// Three changes are made, only one of them bad. A single message and an unchanged page show that
// the whole OK is refused after one complaint.
TEST(HrPage, PercentAboveHundredIsRefusedAndNothingWritten) {
    BlockPage page;
    EXPECT_FALSE(page.edit(L"hr1", {"set IDC_HR_WIDTH 150", "check IDC_HR_NOSHADE", "set IDC_HR_SIZE 9", "ok"}));
    ASSERT_EQ(page.messages().size(), 1u);
    EXPECT_EQ(page.messages()[0], "幅のパーセントは 1 から 100 までの値を入力してください。");
    EXPECT_TRUE(page.unchanged());
}

// loop="-1" shows as mode index 1 with the count field disabled, and behavior="slide" shows as
// index 2.
TEST(MarqueePage, ShowsLoopBehaviourAndDirection) {
    BlockPage page;
    page.inspect(L"m1", [](CDialog& d) {
        EXPECT_EQ(comboSel(d, IDC_MARQUEE_LOOP_MODE), 1);
        EXPECT_FALSE(control(d, IDC_MARQUEE_LOOP)->IsWindowEnabled());
        EXPECT_EQ(comboSel(d, IDC_MARQUEE_BEHAVIOR), 2);
        EXPECT_EQ(comboSel(d, IDC_MARQUEE_DIRECTION), 0);  // "sideways" is none of the four
        EXPECT_EQ(text(d, IDC_MARQUEE_TEXT), L"流れる文字");
        EXPECT_EQ(text(d, IDC_MARQUEE_BGCOLOR), L"#ffcc00");
    });
    // A marquee holding markup keeps its text field shut.
    page.inspect(L"m2", [](CDialog& d) { EXPECT_FALSE(control(d, IDC_MARQUEE_TEXT)->IsWindowEnabled()); });
}

// Choosing a loop mode and going back still writes loop="0" in place of the original -1: a touched
// group is rewritten from the dialog's values. Marquee text is escaped, so "<" becomes &lt;.
TEST(MarqueePage, WritesOnlyTheGroupsTouched) {
    runCases("block.html", {
        {"loop touched writes 0", L"m1", {"choose IDC_MARQUEE_LOOP_MODE 回数を指定", "choose IDC_MARQUEE_LOOP_MODE 無限", "ok"},
         "loop=\"-1\"", "loop=\"0\""},
        {"a count", L"m1", {"choose IDC_MARQUEE_LOOP_MODE 回数を指定", "set IDC_MARQUEE_LOOP 3", "ok"},
         "loop=\"-1\"", "loop=\"3\""},
        {"behaviour unspecified", L"m1", {"choose IDC_MARQUEE_BEHAVIOR #0", "ok"}, " behavior=\"slide\"", ""},
        {"text", L"m1", {"set IDC_MARQUEE_TEXT a<b", "ok"}, ">流れる文字<", ">a&lt;b<"},
        {"size and speed", L"m2", {"set IDC_MARQUEE_WIDTH \"\"", "set IDC_MARQUEE_SCROLLAMOUNT 4", "check IDC_MARQUEE_TRUESPEED", "ok"},
         "<marquee id=\"m2\" width=300>", "<marquee id=\"m2\" scrollamount=\"4\" truespeed>"},
    });
}

// loopValue maps the mode index to the attribute text: 0 gives an empty value and 1 gives "0". 2
// gives the count text, which the first two modes ignore.
TEST(MarqueePage, LoopValues) {
    EXPECT_EQ(CHtmMarqueePage::loopValue(0, L"5"), L"");
    EXPECT_EQ(CHtmMarqueePage::loopValue(1, L"5"), L"0");
    EXPECT_EQ(CHtmMarqueePage::loopValue(2, L"5"), L"5");
}

// r1's base, annotation and the keep box are read from its rb and rt.
TEST(RubyPage, ShowsBaseAndRubyText) {
    BlockPage page;
    page.inspect(L"r1", [](CDialog& d) {
        EXPECT_EQ(text(d, IDC_RUBY_BASE), L"漢字");
        EXPECT_EQ(text(d, IDC_RUBY_TEXT), L"かんじ");
        EXPECT_EQ(checked(d, IDC_RUBY_KEEP), BST_CHECKED);
    });
}

// r2 has no rt, so setting a reading inserts one after the rb. Unchecking keep replaces the whole
// RUBY, including its rp parts and style, with the base text alone.
TEST(RubyPage, Edits) {
    runCases("block.html", {
        {"ruby text", L"r1", {"set IDC_RUBY_TEXT カンジ", "ok"}, "<rt>かんじ</rt>", "<rt>カンジ</rt>"},
        {"missing annotation made", L"r2", {"set IDC_RUBY_TEXT とうきょう", "ok"}, "<rb>東京</rb></ruby>",
         "<rb>東京</rb><rt>とうきょう</rt></ruby>"},
        {"keep cleared removes the ruby", L"r1", {"uncheck IDC_RUBY_KEEP", "ok"},
         "<ruby id=\"r1\" style=\"ruby-align: center\"><rb>漢字</rb><rp>(</rp><rt>かんじ</rt><rp>)</rp></ruby>",
         "漢字"},
    });
}

// Each block uses a fresh page. The advanced button opens the host style editor, and the expected
// outputs show that ruby-align is kept on the RUBY while other properties go to the rt.
TEST(RubyPage, StyleEditKeepsRubyPropertiesOnTheRuby) {
    {
        BlockPage page;
        // The first cancel closes the style editor and the second closes the sheet, so edit
        // reports false.
        ASSERT_FALSE(page.edit(L"r1", {"click IDC_ADVANCED_BUTTON", "cancel", "cancel"}));
        EXPECT_TRUE(page.unchanged()) << "a cancelled style edit leaves both styles";
    }
    {
        BlockPage page;
        // The first OK closes the style editor and the second closes the sheet. The rt's style is
        // written with a trailing semicolon.
        ASSERT_TRUE(page.edit(L"r1", {"click IDC_ADVANCED_BUTTON", "set IDC_HOST_STYLE_TEXT \"color: red\"", "ok", "ok"}));
        EXPECT_EQ(page.save(), page.originalWith("<ruby id=\"r1\" style=\"ruby-align: center\"><rb>漢字</rb><rp>(</rp><rt>",
                                                 "<ruby id=\"r1\"><rb>漢字</rb><rp>(</rp><rt style=\"color: red;\">"))
            << "ruby-align taken away by the user goes from the RUBY too";
    }
    {
        BlockPage page;
        ASSERT_TRUE(page.edit(L"r1", {"click IDC_ADVANCED_BUTTON", "set IDC_HOST_STYLE_TEXT \"ruby-align: left\"", "ok", "ok"}));
        EXPECT_EQ(page.save(), page.originalWith("style=\"ruby-align: center\"", "style=\"ruby-align: left\""))
            << "a changed ruby-align moves to the RUBY and leaves the annotation without it";
    }
}

TEST(RubyPage, ReadingAssistance) {
    // Worked cases: an empty first argument gives the second one, and otherwise the first two are
    // joined. An empty second argument leaves the first alone.
    EXPECT_EQ(CZelObjPropPageRuby::withReading(L"", L"かんじ", L"漢字", L"漢字"), L"かんじ");
    EXPECT_EQ(CZelObjPropPageRuby::withReading(L"かん", L"じ", L"字", L"漢字"), L"かんじ");
    EXPECT_EQ(CZelObjPropPageRuby::withReading(L"かん", L"", L"字", L"漢字"), L"かん");

    // Stub backend: it keeps the string handed to setKanjiString, returns that string as the kanji
    // string, and always returns the same kana.
    struct Ime : CZelImm::Backend {
        CString given;
        void setKanjiString(CWnd*, const CString& text) override { given = text; }
        CString kanaString(CWnd*) override { return L"とうきょう"; }
        CString kanjiString(CWnd*) override { return given; }
    } ime;
    // The stub replaces the global IME instance. It is removed before any ASSERT, so a failure
    // cannot leave it installed for later tests.
    CZelImm::setInstance(&ime);
    BlockPage page;
    // The expected results show that the timer hands the rb text to the IME and writes the kana it
    // returns as the new rt.
    bool accepted = page.edit(L"r2", {"timer", "ok"});
    CZelImm::setInstance(nullptr);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(ime.given, L"東京");
    EXPECT_EQ(page.save(), page.originalWith("<rb>東京</rb></ruby>", "<rb>東京</rb><rt>とうきょう</rt></ruby>"));
}

TEST(RubyPage, NewRubyBook) {
    BlockPage page;
    Element* ruby = page.byId(L"r2");
    // The new-ruby book, built over the existing r2, writes the missing rt just as the edit sheet
    // does.
    eAttr::Ai::eNewRubyBook book(&page.adapter, zeltest::HostPage::rangeOf(ruby), nullptr);
    ASSERT_TRUE(page.run(book, {"set IDC_RUBY_TEXT とうきょう", "ok"}));
    EXPECT_EQ(page.save(), page.originalWith("<rb>東京</rb></ruby>", "<rb>東京</rb><rt>とうきょう</rt></ruby>"));
}

// s1 has a src, so the file radio is on and its name is shown. s2 holds inline code, so the file
// field is disabled.
TEST(ScriptPage, SourceFileAndLanguage) {
    BlockPage page;
    page.inspect(L"s1", [](CDialog& d) {
        EXPECT_EQ(checked(d, IDC_SCRIPT_FROM_FILE), BST_CHECKED);
        EXPECT_EQ(text(d, IDC_SCRIPT_FILE), L"a.js");
        EXPECT_EQ(text(d, IDC_SCRIPT_LANGUAGE), L"JavaScript");
    });
    page.inspect(L"s2", [](CDialog& d) {
        EXPECT_EQ(checked(d, IDC_SCRIPT_INLINE), BST_CHECKED);
        EXPECT_FALSE(control(d, IDC_SCRIPT_FILE)->IsWindowEnabled());
    });
    // Switching to inline removes src together with its leading space. The host's script editor
    // replaces only the code between the tags.
    runCases("block.html", {
        {"another file", L"s1", {"set IDC_SCRIPT_FILE b.js", "ok"}, "src=\"a.js\"", "src=\"b.js\""},
        {"code in the page", L"s1", {"click IDC_SCRIPT_INLINE", "ok"}, " src=\"a.js\"", ""},
        {"a file for inline code", L"s2", {"click IDC_SCRIPT_FROM_FILE", "set IDC_SCRIPT_FILE c.js", "ok"},
         "<script id=\"s2\">", "<script id=\"s2\" src=\"c.js\">"},
        {"language", L"s2", {"choose IDC_SCRIPT_LANGUAGE VBScript", "ok"}, "<script id=\"s2\">",
         "<script id=\"s2\" language=\"VBScript\">"},
        {"the host's script editor", L"s2",
         {"click IDC_SCRIPT_EDIT", "set IDC_HOST_SCRIPT_CODE \"var y = 2;\"", "ok", "ok"},
         "var x = 1;", "var y = 2;"},
    });
}

TEST(ScriptPage, FilterPutsTheRememberedKindFirst) {
    // The argument picks which file kind's entry comes first. Find("|") + 6 takes the first
    // description plus "|*.js|", and + 5 takes it plus "|*.*|".
    CString js = CZelObjPropPageScript::scriptFilter(1), all = CZelObjPropPageScript::scriptFilter(2);
    EXPECT_EQ(js.Left(js.Find(L"|") + 6), L"JavaScript ファイル (*.js)|*.js|");
    EXPECT_EQ(all.Left(all.Find(L"|") + 5), L"すべてのファイル (*.*)|*.*|");
    // The filter string ends with "||".
    EXPECT_EQ(js.Right(2), L"||");
}

// A kind change on the Shift_JIS page rewrites only the tag names. Because the tags are ASCII, the
// expected bytes are built by replacing "<H2" (3 bytes) and "</H2>" (5 bytes) in the original.
TEST(BlockPages, ShiftJisPageKeepsItsEncoding) {
    BlockPage page("block-sjis.html");
    ASSERT_TRUE(page.edit(L"h2", {"choose IDC_P_KIND 見出し 3 (H3)", "ok"}));
    std::string expected = page.original;
    auto from = expected.find("<H2 ID=h2");
    ASSERT_NE(from, std::string::npos);
    expected.replace(from, 3, "<h3");
    auto end = expected.find("</H2>");
    ASSERT_NE(end, std::string::npos);
    expected.replace(end, 5, "</h3>");
    EXPECT_EQ(page.save(), expected);
    // The second edit runs on the already edited page, and the save is searched for the reading in
    // the page's own encoding.
    ASSERT_TRUE(page.edit(L"r1", {"set IDC_RUBY_TEXT カンジ", "ok"}));
    EXPECT_NE(page.save().find("\x83\x4a\x83\x93\x83\x57"), std::string::npos) << "カンジ in Shift_JIS";
}

}  // namespace
