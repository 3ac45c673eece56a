// The character and phrase pages editing the nest of style elements, and
// the pages of the other text-level elements, on fixture pages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "framework/PageDispatch.h"
#include "pages/html/text/DateTimeText.h"
#include "pages/html/text/ObjPropPageFont.h"
#include "platform/dom/Element.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/text.h"
#include "tests/support/PagesFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/UserActions.h"

using zeltest::FixturePage;

namespace {

// Returns the check state of the control with the given id. The static cast assumes the control is
// a button, so use it only with check boxes and radio buttons.
int checkOf(CDialog& d, int id) { return static_cast<CButton*>(zel::user::findControl(d, id))->GetCheck(); }

TEST(CharacterPage, ShowsTheStylesAroundTheElement) {
    FixturePage page("text.html");
    page.inspect(L"e1", [](CDialog&) {});  // EM: the phrase page, not this one
    // STRIKE shows strike ticked and bold clear. The BIG control is hidden on this page, and the
    // colour field shows the default entry "<標準>" when no FONT colour surrounds the element.
    page.inspect(L"st", [](CDialog& d) {
        EXPECT_EQ(checkOf(d, IDC_FONT_STRIKE), BST_CHECKED);
        EXPECT_EQ(checkOf(d, IDC_FONT_BOLD), BST_UNCHECKED);
        EXPECT_FALSE(zel::user::findControl(d, IDC_FONT_BIG)->IsWindowVisible());
        EXPECT_EQ(zel::user::findControl(d, IDC_FONT_COLOR)->windowText(), L"<標準>");
    });
    // sup1 ticks superscript and leaves the neither-sub-nor-superscript choice clear.
    page.inspect(L"sup1", [](CDialog& d) {
        EXPECT_EQ(checkOf(d, IDC_FONT_SUP), BST_CHECKED);
        EXPECT_EQ(checkOf(d, IDC_FONT_SUBSUP_NONE), BST_UNCHECKED);
    });
    // f1 is a FONT with color red and size +1, and both values show in their fields.
    page.inspect(L"f1", [](CDialog& d) {
        EXPECT_EQ(zel::user::findControl(d, IDC_FONT_COLOR)->windowText(), L"red");
        EXPECT_EQ(zel::user::findControl(d, IDC_FONT_SIZE)->windowText(), L"+1");
    });
    // Inspecting alone must leave the saved page identical to the original.
    EXPECT_TRUE(page.unchanged());
}

TEST(TextLevelPages, EachKindGetsItsTitleAndDialogPage) {
    // The page holds one element of each text-level kind, with noscript placed outside the
    // paragraph.
    FixturePage page("<html><body><p><b id=b>b</b><em id=em>e</em><big id=big>g</big><small id=small>s</small>"
                     "<basefont id=bf><bdo id=bdo>d</bdo><br id=br><q id=q>q</q><ins id=ins>i</ins><del id=del>d</del>"
                     "<span id=span>s</span></p><noscript id=ns>n</noscript></body></html>",
                     "kinds.html", {});
    struct Case {
        const wchar_t* id;
        int titleId;     // 0: the page adds nothing
        UINT templateId;
    } cases[] = {
        {L"b", IDS_TITLE_FONT, IDD_OBJPROP_FONT},       {L"em", IDS_TITLE_EMPHASIS, IDD_OBJPROP_EMPH},
        {L"big", IDS_TITLE_BIG, IDD_OBJPROP_BIG},       {L"small", IDS_TITLE_SMALL, IDD_OBJPROP_SMALL},
        {L"bf", IDS_TITLE_BASEFONT, IDD_OBJPROP_BASEFONT}, {L"bdo", IDS_TITLE_BDO, IDD_OBJPROP_BDO},
        {L"br", IDS_TITLE_BR, IDD_OBJPROP_BR},          {L"q", IDS_TITLE_Q, IDD_OBJPROP_Q},
        {L"ins", IDS_TITLE_INS, IDD_OBJPROP_INSDEL},    {L"del", IDS_TITLE_DEL, IDD_OBJPROP_INSDEL},
        {L"span", IDS_TITLE_SPAN, IDD_OBJPROP_SPAN},    {L"ns", IDS_TITLE_NOSCRIPT, IDD_OBJPROP_SIMPLETAG},
    };
    // The servant and the adapter are shared by every page built in the loop.
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::PageArgs args{&page.adapter, &servant};
    for (const Case& c : cases) {
        std::string name = CString(c.id).toUtf8();
        // This builds the logical page for a range covering just the element. The page must refer
        // back to that element and add exactly one dialog page.
        auto logical = eAttr::Ai::makeDispatchedPage(args, zeltest::HostPage::rangeOf(page.byId(c.id)));
        ASSERT_NE(logical, nullptr) << name;
        EXPECT_EQ(logical->getElement(), page.byId(c.id)) << name;
        eAttr::Ai::DialogPageList list;
        logical->appendDialogPages(list);
        ASSERT_EQ(list.size(), 1u) << name;
        // Different kinds can share a template: B uses the font page, INS and DEL use the same
        // INSDEL page, and NOSCRIPT uses the simple tag page; their titles still differ.
        EXPECT_EQ(logical->titleId, c.titleId) << name;
        EXPECT_EQ(list[0]->templateId(), c.templateId) << name;
    }
}

TEST(CharacterPage, SizeList) {
    // The seven absolute sizes come first, then the relative ones from -2 to +4, and the order is
    // compared as well.
    std::vector<CString> expected = {L"1", L"2", L"3", L"4", L"5", L"6", L"7",
                                     L"-2", L"-1", L"+0", L"+1", L"+2", L"+3", L"+4"};
    EXPECT_EQ(CZelObjPropPageFont::sizeList(), expected);
}

// Describes one edit of text.html: the element to open, the user actions in order, and the single
// substring that must change.
struct NestCase {
    const char* name;
    const wchar_t* id;
    std::vector<std::string> actions;
    const char* from;  // the part of text.html that changes
    const char* to;
};

TEST(CharacterPage, EditsTheNest) {
    const NestCase cases[] = {
        {"bold twice keeps one", L"b2", {"check IDC_FONT_UNDERLINE", "uncheck IDC_FONT_UNDERLINE", "ok"},
         "<b id=\"b1\"><b id=\"b2\">bold</b></b>", "<b id=\"b1\">bold</b>"},
        {"unticking I unwraps both", L"i2", {"uncheck IDC_FONT_ITALIC", "ok"},
         "<i id=\"i1\"><i id=\"i2\">italic</i></i>", "italic"},
        {"STRIKE goes", L"st", {"uncheck IDC_FONT_STRIKE", "ok"}, "<STRIKE id=\"st\">out</STRIKE>", "out"},
        {"S goes", L"s1", {"uncheck IDC_FONT_STRIKE", "ok"}, "<s id=\"s1\">out</s>", "out"},
        {"superscript becomes subscript", L"sup1", {"check IDC_FONT_SUB", "ok"}, "<sup id=\"sup1\">2</sup>",
         "<sub id=\"sup1\">2</sub>"},
        {"bold and italic inside", L"u1", {"check IDC_FONT_BOLD", "check IDC_FONT_ITALIC", "ok"},
         "<u id=\"u1\">underlined</u>", "<u id=\"u1\"><i><b>underlined</b></i></u>"},
        {"bold instead of underline", L"u1", {"check IDC_FONT_BOLD", "uncheck IDC_FONT_UNDERLINE", "ok"},
         "<u id=\"u1\">underlined</u>", "<b>underlined</b>"},
        {"a colour makes a FONT", L"tt1", {"set IDC_FONT_COLOR #00ff00", "ok"}, "<tt id=\"tt1\">code</tt>",
         "<font color=\"#00ff00\"><tt id=\"tt1\">code</tt></font>"},
        {"default colour removes COLOR", L"e1", {"set IDC_FONT_COLOR <標準>", "ok"},
         "<font color=\"red\" size=\"+1\" id=\"f1\">", "<font size=\"+1\" id=\"f1\">"},
        {"a colour taken back makes no empty FONT", L"tt1",
         {"set IDC_FONT_COLOR red", "set IDC_FONT_COLOR <標準>", "set IDC_FONT_SIZE \"\"", "ok"},
         "<tt id=\"tt1\">code</tt>", "<tt id=\"tt1\">code</tt>"},
    };
    // Each case starts from a fresh copy of text.html, so edits do not add up across cases.
    for (const NestCase& c : cases) {
        FixturePage page("text.html");
        // The EM of the FONT case has the phrase page; its FONT row is the character page.
        if (std::string(c.name) == "default colour removes COLOR") {
            ASSERT_TRUE(page.edit(L"f1", c.actions)) << c.name;
        } else {
            ASSERT_TRUE(page.edit(c.id, c.actions)) << c.name;
        }
        // originalWith replaces one substring of the original file, so any other change in the
        // saved text fails the case.
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

TEST(CharacterPage, UntouchedWritesNothing) {
    FixturePage page("text.html");
    // Pressing ok without changes, on b2 and on f1, must write nothing.
    ASSERT_TRUE(page.edit(L"b2", {"ok"}));
    ASSERT_TRUE(page.edit(L"f1", {"ok"}));
    // Cancel makes edit return false, and the ticked bold is discarded.
    ASSERT_TRUE(page.edit(L"u1", {"check IDC_FONT_BOLD", "cancel"}) == false);
    EXPECT_TRUE(page.unchanged());
}

TEST(PhrasePage, EditsTheNest) {
    // Removing STRONG unwraps em2 and keeps the EM. A newly ticked CODE goes inside the EM, while
    // a new ACRONYM goes outside it with its title. Unticking ABBR unwraps the text and drops its
    // title along with it.
    const NestCase cases[] = {
        {"strong goes", L"em2", {"uncheck IDC_EMPH_STRONG", "ok"}, "<strong id=\"str\"><em id=\"em2\">both</em></strong>",
         "<em id=\"em2\">both</em>"},
        {"code goes inside", L"em2", {"check IDC_EMPH_CODE", "ok"}, "<em id=\"em2\">both</em>",
         "<em id=\"em2\"><code>both</code></em>"},
        {"abbreviation title", L"ab", {"set IDC_EMPH_ABBR_TITLE Web", "ok"}, "title=\"World Wide Web\"", "title=\"Web\""},
        {"abbreviation goes", L"ab", {"uncheck IDC_EMPH_ABBR", "ok"},
         "<abbr id=\"ab\" title=\"World Wide Web\">WWW</abbr>", "WWW"},
        {"a new acronym around", L"em2", {"check IDC_EMPH_ACRONYM", "set IDC_EMPH_ACRONYM_TITLE \"x y\"", "ok"},
         "<em id=\"em2\">both</em>", "<acronym title=\"x y\"><em id=\"em2\">both</em></acronym>"},
    };
    for (const NestCase& c : cases) {
        FixturePage page("text.html");
        ASSERT_TRUE(page.edit(c.id, c.actions)) << c.name;
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

TEST(PhrasePage, TitleFieldFollowsItsBox) {
    FixturePage page("text.html");
    page.inspect(L"em2", [](CDialog& d) {
        // em2 sits inside STRONG, so both boxes are ticked.
        EXPECT_EQ(checkOf(d, IDC_EMPH_EM), BST_CHECKED);
        EXPECT_EQ(checkOf(d, IDC_EMPH_STRONG), BST_CHECKED);
        CWnd* title = zel::user::findControl(d, IDC_EMPH_ABBR_TITLE);
        // The abbreviation title is disabled while the ABBR box is clear, and it is enabled as
        // soon as the box is ticked, before any ok.
        EXPECT_FALSE(title->IsWindowEnabled());
        zel::user::setCheck(*zel::user::findControl(d, IDC_EMPH_ABBR), true);
        EXPECT_TRUE(title->IsWindowEnabled());
    });
}

// Describes one edit of inline.html, in the same shape as NestCase.
struct SimpleCase {
    const char* name;
    const wchar_t* id;
    std::vector<std::string> actions;
    const char* from;
    const char* to;  // null: the page stays as it was
};

TEST(TextLevelPages, WriteWhatTheUserChanged) {
    // Worked cases. br1 is written CLEAR="ALL", and ok alone leaves it as it is; choosing left
    // rewrites only the value, in lower case, and keeps the attribute name in capitals. BDO's
    // first choice writes dir="ltr" over "RTL". Choosing the existing class note takes it out,
    // while choosing aside appends it after note.
    const SimpleCase cases[] = {
        {"BR in capitals unchanged", L"br1", {"ok"}, nullptr, nullptr},
        {"BR in capitals to left", L"br1", {"check IDC_BR_CLEAR_LEFT", "ok"}, "CLEAR=\"ALL\"", "CLEAR=\"left\""},
        {"BR clear all", L"br2", {"check IDC_BR_CLEAR_ALL", "ok"}, "<br id=\"br2\">", "<br id=\"br2\" clear=\"all\">"},
        {"BR no clear", L"br2", {"ok"}, nullptr, nullptr},
        {"Q cite cleared", L"q1", {"set IDC_CITE \"\"", "ok"}, " cite=\"http://example.com/src\"", ""},
        {"BDO unchanged", L"bdo1", {"ok"}, nullptr, nullptr},
        {"BDO left to right", L"bdo1", {"choose IDC_BDO_DIR #0", "ok"}, "dir=\"RTL\"", "dir=\"ltr\""},
        {"BIG changes nothing", L"big1", {"ok"}, nullptr, nullptr},
        {"SMALL changes nothing", L"small1", {"ok"}, nullptr, nullptr},
        {"NOSCRIPT changes nothing", L"ns", {"ok"}, nullptr, nullptr},
        {"BASEFONT untouched", L"bf", {"ok"}, nullptr, nullptr},
        {"BASEFONT size", L"bf", {"set IDC_FONT_SIZE 5", "ok"}, "size=\"3\"", "size=\"5\""},
        {"SPAN id and classes", L"sp", {"set IDC_SPAN_ID s2", "choose IDC_SPAN_CLASS aside", "ok"},
         "<span id=\"sp\" class=\"note\"", "<span id=\"s2\" class=\"note aside\""},
        {"SPAN class taken out", L"sp", {"choose IDC_SPAN_CLASS note", "ok"}, " class=\"note\"", ""},
        {"INS cite", L"ins1", {"set IDC_CITE \"a b.html\"", "ok"}, "cite=\"why.html\"", "cite=\"a b.html\""},
        {"DEL untouched", L"del1", {"ok"}, nullptr, nullptr},
        {"DEL datetime cleared", L"del1", {"uncheck IDC_INSDEL_DATETIME", "ok"},
         " datetime=\"2024-03-05T12:00:00Z\"", ""},
    };
    // Each case opens a fresh copy of inline.html; a null to means the saved file must equal the
    // original.
    for (const SimpleCase& c : cases) {
        FixturePage page("inline.html");
        ASSERT_TRUE(page.edit(c.id, c.actions)) << c.name;
        if (c.to)
            EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
        else
            EXPECT_TRUE(page.unchanged()) << c.name;
    }
}

TEST(TextLevelPages, CiteFromThePageChooser) {
    // The chooser is given an absolute path, and the cite is expected to be written as the bare
    // "text.html".
    std::string chosen = (zeltest::pagesImgData() / "text.html").string();
    struct Case {
        const wchar_t* id;
        const char* from;
        const char* to;
    } cases[] = {
        {L"q1", "cite=\"http://example.com/src\"", "cite=\"text.html\""},
        {L"ins1", "cite=\"why.html\"", "cite=\"text.html\""},
    };
    for (const Case& c : cases) {
        FixturePage page("inline.html");
        // click opens the chooser, the file action answers it with the path, and ok applies the
        // page.
        ASSERT_TRUE(page.edit(c.id, {"click IDC_CITE_BROWSE", "file \"" + chosen + "\"", "ok"}));
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << CString(c.id).toUtf8();
        // A declined chooser leaves the address as it is.
        ASSERT_TRUE(page.edit(c.id, {"click IDC_CITE_BROWSE", "file", "ok"}));
        // The same page object is edited again, so the expected text is still the one produced by
        // the first edit.
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << CString(c.id).toUtf8();
    }
}

TEST(TextLevelPages, BrShowsItsClearIgnoringCase) {
    FixturePage page("inline.html");
    // br2 has no clear attribute, so the none choice is ticked; br1's CLEAR="ALL", written in
    // capitals, still ticks all.
    page.inspect(L"br2", [](CDialog& d) { EXPECT_EQ(checkOf(d, IDC_BR_CLEAR_NONE), BST_CHECKED); });
    page.inspect(L"br1", [](CDialog& d) { EXPECT_EQ(checkOf(d, IDC_BR_CLEAR_ALL), BST_CHECKED); });
}

TEST(BasefontPage, MissingSizeAsksFirst) {
    // The option turns on the question that is asked when a BASEFONT has no size.
    FixturePage page("inline.html", zeltest::withOptions({{"confirm.basefont-size", "yes"}}));
    // Clearing the size and pressing ok raises the question. Answering no returns to the dialog,
    // and cancel then ends the edit with false.
    EXPECT_FALSE(page.edit(L"bf", {"set IDC_FONT_SIZE \"\"", "ok", "answer no", "cancel"}));
    // The question is recorded exactly once, with its exact text.
    EXPECT_EQ(page.messages(), std::vector<std::string>{"サイズが指定されていません。よろしいですか？"});
    EXPECT_TRUE(page.unchanged());
}

TEST(BasefontPage, AColourLeftAloneKeepsItsText) {
    // The colour value has a leading space, and the size is unquoted.
    FixturePage page("<html><body><p><basefont id=bf color=\" #00f\" size=2></p></body></html>", "bf.html", {});
    ASSERT_TRUE(page.edit(L"bf", {"set IDC_FONT_SIZE 4", "ok"}));
    // Only the size text changes, from 2 to 4, and it stays unquoted; the colour keeps its leading
    // space because the user did not touch it.
    EXPECT_EQ(page.save(), page.originalWith("size=2", "size=4"));
    ASSERT_TRUE(page.edit(L"bf", {"set IDC_FONT_COLOR teal", "ok"}));
    // Once the colour is set, its text is replaced by the new value.
    EXPECT_EQ(page.byId(L"bf")->getAttribute(L"COLOR"), L"teal");
}

TEST(SpanPage, OffersTheDocumentsIdsAndClasses) {
    FixturePage page("inline.html");
    page.inspect(L"sp", [](CDialog& d) {
        auto* ids = dynamic_cast<CComboBox*>(zel::user::findControl(d, IDC_SPAN_ID));
        auto* classes = dynamic_cast<CComboBox*>(zel::user::findControl(d, IDC_SPAN_CLASS));
        ASSERT_TRUE(ids && classes);
        // The current id and class show in the text fields of the combo boxes.
        EXPECT_EQ(ids->windowText(), L"sp");
        EXPECT_GE(ids->FindStringExact(-1, L"first"), 0);  // named by the style sheet only
        // ins1 is an id taken from the document itself.
        EXPECT_GE(ids->FindStringExact(-1, L"ins1"), 0);
        EXPECT_EQ(classes->windowText(), L"note");
        // aside is offered even though sp does not carry it.
        EXPECT_GE(classes->FindStringExact(-1, L"aside"), 0);
        auto* list = dynamic_cast<CListCtrl*>(zel::user::findControl(d, IDC_SPAN_STYLE_LIST));
        ASSERT_NE(list, nullptr);
        // There is one row per property: color first, then margin.
        ASSERT_EQ(list->GetItemCount(), 2);
        EXPECT_EQ(list->GetItemText(0, 0), L"color");
        EXPECT_EQ(list->GetItemText(0, 1), L"green");  // the STYLE attribute wins over .note
        EXPECT_EQ(list->GetItemText(1, 0), L"margin");
    });
}

// The time zone for a block; the offset rules read it at the current moment.
class TimeZone {
public:
    // Saves the current TZ, sets the new one, and calls tzset so the C library rereads it. The old
    // value is copied into old_ because setenv may overwrite the string that getenv returned.
    explicit TimeZone(const char* tz) {
        const char* old = std::getenv("TZ");
        // had_ tells an unset TZ apart from an empty one, so the destructor can restore the exact
        // earlier state.
        had_ = old != nullptr;
        if (old)
            old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    // Puts TZ back, or unsets it if it had no value, then calls tzset again so later tests see the
    // original zone.
    ~TimeZone() {
        if (had_)
            setenv("TZ", old_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool had_ = false;
    std::string old_;
};

TEST(InsDelPage, DateTimeText) {
    struct Case {
        const wchar_t* text;
        // localOffset is in minutes east of UTC: 540 means +09:00.
        int localOffset;
        bool ok;
        int y, mo, d, h, mi, s;
    } cases[] = {
        {L"2024-03-05T12:00:00Z", 540, true, 2024, 3, 5, 21, 0, 0},
        {L"2024-03-05T12:00:00+09:00", 540, true, 2024, 3, 5, 12, 0, 0},
        {L"2024-03-05T12:30:15-05:30", 0, true, 2024, 3, 5, 18, 0, 15},
        {L"2024-12-31T23:00:00Z", 120, true, 2025, 1, 1, 1, 0, 0},
        {L"2024-03-01T01:00:00+02:00", 0, true, 2024, 2, 29, 23, 0, 0},
        {L"yesterday", 0, false, 0, 0, 0, 0, 0, 0},
        {L"2024-02-30T10:00:00Z", 0, false, 0, 0, 0, 0, 0, 0},
        {L"2024-03-05", 0, false, 0, 0, 0, 0, 0, 0},
    };
    // Worked numbers. 12:00Z with a local offset of 540 becomes 21:00. 12:30:15-05:30 is 18:00:15
    // UTC, so with offset 0 the result is 18:00:15. 23:00Z on 31 December plus 120 minutes rolls
    // into 2025-01-01 01:00. 01:00+02:00 on 1 March falls back to 29 February, because 2024 is a
    // leap year.
    for (const Case& c : cases) {
        SYSTEMTIME t;
        // The year is set to 1 as a marker: a rejected text must leave the output untouched.
        t.wYear = 1;
        EXPECT_EQ(zel::pages::parseDateTime(c.text, c.localOffset, t), c.ok) << CString(c.text).toUtf8();
        // The rejected texts are a word, a 30 February, and a date with no time part.
        if (!c.ok) {
            EXPECT_EQ(t.wYear, 1);
            continue;
        }
        EXPECT_EQ(std::vector<int>({t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond}),
                  std::vector<int>({c.y, c.mo, c.d, c.h, c.mi, c.s}))
            << CString(c.text).toUtf8();
    }
    SYSTEMTIME date, time;
    date.wYear = 2024, date.wMonth = 3, date.wDay = 5;
    time.wHour = 21, time.wMinute = 7, time.wSecond = 9;
    // The offset is written as a signed hours:minutes suffix: 540 gives +09:00, -330 gives -05:30,
    // and zero gives Z.
    EXPECT_EQ(zel::pages::formatDateTime(date, time, 540), L"2024-03-05T21:07:09+09:00");
    EXPECT_EQ(zel::pages::formatDateTime(date, time, -330), L"2024-03-05T21:07:09-05:30");
    EXPECT_EQ(zel::pages::formatDateTime(date, time, 0), L"2024-03-05T21:07:09Z");
}

TEST(InsDelPage, ShowsAndWritesLocalTime) {
    // JST-9 in POSIX notation is nine hours east of UTC, so the local offset is 540 minutes.
    TimeZone tokyo("JST-9");
    EXPECT_EQ(zel::pages::localUtcOffsetMinutes(), 540);
    FixturePage page("inline.html");
    page.inspect(L"del1", [](CDialog& d) {
        EXPECT_EQ(checkOf(d, IDC_INSDEL_DATETIME), BST_CHECKED);
        // del1's datetime of 12:00Z appears as 21:00 in local time.
        EXPECT_EQ(zel::user::findControl(d, IDC_INSDEL_TIME)->windowText().Left(5), L"21:00");
    });
    // Only the time field is set; the written value keeps del1's date and carries the local +09:00
    // offset.
    ASSERT_TRUE(page.edit(L"del1", {"set IDC_INSDEL_TIME \"2024-03-05 21:30:00\"", "ok"}));
    EXPECT_EQ(page.byId(L"del1")->getAttribute(L"DATETIME"), L"2024-03-05T21:30:00+09:00");
    // The date comes from the date field and the clock time from the time field, and ticking the
    // box turns the datetime on.
    ASSERT_TRUE(page.edit(L"ins1", {"check IDC_INSDEL_DATETIME", "set IDC_INSDEL_DATE \"2001-02-03 00:00:00\"",
                                    "set IDC_INSDEL_TIME \"2001-02-03 04:05:06\"", "ok"}));
    EXPECT_EQ(page.byId(L"ins1")->getAttribute(L"DATETIME"), L"2001-02-03T04:05:06+09:00");
}

}  // namespace

namespace {

TEST(CharacterPage, StrictDocumentsLeaveOutWhatTheyLack) {
    // Under the HTML 4.01 strict doctype, the page keeps italic enabled but disables underline,
    // strike and both colour controls.
    FixturePage page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
                     "<html><body><p>a <b id=b>bold</b> word</p></body></html>",
                     "strict.html", {});
    page.inspect(L"b", [](CDialog& d) {
        EXPECT_TRUE(zel::user::findControl(d, IDC_FONT_ITALIC)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_FONT_UNDERLINE)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_FONT_STRIKE)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_FONT_COLOR)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_FONT_COLOR_BUTTON)->IsWindowEnabled());
    });
}

TEST(SpanPage, TheStyleMenuEditsTheStyleAttribute) {
    FixturePage page("inline.html");
    // The first ok closes the style editor, and the second closes the span page.
    ASSERT_TRUE(page.edit(L"sp", {"click IDC_SPAN_STYLE_MENU", "set IDC_HOST_STYLE_TEXT \"color: teal; margin: 1px\"",
                                  "ok", "ok"}));
    // The edited style text is written back with a trailing semicolon added.
    EXPECT_EQ(page.save(), page.originalWith("style=\"color: green; margin: 1px\"", "style=\"color: teal; margin: 1px;\""));
}

}  // namespace
