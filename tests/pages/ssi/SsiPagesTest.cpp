// The pages of the server-side include directives on fixture pages: which
// page each directive gets, what it shows, the directive written back after
// an edit, and the choice lists of the format files.

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>

#include "framework/PageDispatch.h"
#include "pages/html/ssi/SsiChoices.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/ssi.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CPropertyPage.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// Fixture over FamilyPage for the "pages_ssi" family, loading "ssi.shtml" unless another fixture
// file is named. Tests that edit build a fresh one per case so that edits never add up.
struct SsiPage : FamilyPage {
    explicit SsiPage(const char* fixture = "ssi.shtml") : FamilyPage("pages_ssi", fixture) {}

    /// The n-th directive (from 0) with the tag name, as "#include".
    Element* directive(const wchar_t* tag, int n = 0) const { return nth(tag, n); }

    // EXPECT_NE is used here instead of ASSERT_NE because ASSERT_* can only return from a void
    // function. A missing directive therefore records a failure and returns false explicitly.
    // Otherwise an element book is opened on the directive's range, the scripted actions are
    // replayed through run, and its result is returned.
    bool editDirective(const wchar_t* tag, int n, const std::vector<std::string>& actions) {
        Element* el = directive(tag, n);
        EXPECT_NE(el, nullptr);
        if (!el)
            return false;
        eAttr::Ai::eBook book(&adapter, rangeOf(el), nullptr, true);
        return run(book, actions);
    }
    // This is void, so ASSERT_NE can stop the helper when the directive is missing. runWith hands
    // the open dialog to look, which reads controls but scripts no OK.
    void inspectDirective(const wchar_t* tag, int n, std::function<void(CDialog&)> look) {
        Element* el = directive(tag, n);
        ASSERT_NE(el, nullptr);
        eAttr::Ai::eBook book(&adapter, rangeOf(el), nullptr, true);
        runWith(book, look);
    }
};

// findControl by id; the three helpers below cast its result without checking the type, so each id
// must name a button or combo respectively.
CWnd* control(CDialog& d, int id) { return zel::user::findControl(d, id); }
int checked(CDialog& d, int id) { return static_cast<CButton*>(control(d, id))->GetCheck(); }
int comboSel(CDialog& d, int id) { return static_cast<CComboBox*>(control(d, id))->GetCurSel(); }
// Returns an empty string when the combo has no selection (GetCurSel below 0), since GetLBText is
// skipped then.
std::wstring selectedText(CDialog& d, int id) {
    auto* combo = static_cast<CComboBox*>(control(d, id));
    CString t;
    if (combo->GetCurSel() >= 0)
        combo->GetLBText(combo->GetCurSel(), t);
    return t.str();
}

// For each directive tag, the parser must give the expected element kind. Dispatching its range
// must then yield a logical page with exactly one dialog page whose template and title ids match
// the row.
TEST(SsiPages, EachDirectiveGetsItsPage) {
    SsiPage page;
    struct Case {
        const wchar_t* tag;
        int kind;
        int titleId;
        UINT templateId;
    } cases[] = {
        {L"#include", ElementKind::SSI_INCLUDE, IDS_TITLE_SSI_INCLUDE, IDD_SSI_INCLUDE},
        {L"#echo", ElementKind::SSI_ECHO, IDS_TITLE_SSI_ECHO, IDD_SSI_ECHO},
        {L"#exec", ElementKind::SSI_EXEC, IDS_TITLE_SSI_EXEC, IDD_SSI_EXEC},
        {L"#flastmod", ElementKind::SSI_FLASTMOD, IDS_TITLE_SSI_FLASTMOD, IDD_SSI_FLASTMOD},
        {L"#fsize", ElementKind::SSI_FSIZE, IDS_TITLE_SSI_FSIZE, IDD_SSI_FSIZE},
        {L"#config", ElementKind::SSI_CONFIG, IDS_TITLE_SSI_CONFIG, IDD_SSI_CONFIG},
    };
    // The servant and page arguments are built once and shared by every case of the loop.
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::PageArgs args{&page.adapter, &servant};
    for (const Case& c : cases) {
        // UTF-8 copy of the tag, used only to label failure messages.
        std::string name = CString(c.tag).toUtf8();
        Element* el = page.directive(c.tag);
        ASSERT_NE(el, nullptr) << name;
        EXPECT_EQ(el->getElementID(), c.kind) << name;
        auto logical = eAttr::Ai::makeDispatchedPage(args, zeltest::HostPage::rangeOf(el));
        ASSERT_NE(logical, nullptr) << name;
        eAttr::Ai::DialogPageList list;
        logical->appendDialogPages(list);
        // Asserted before list[0] is read, so the index is always valid below.
        ASSERT_EQ(list.size(), 1u) << name;
        EXPECT_EQ(list[0]->templateId(), c.templateId) << name;
        EXPECT_EQ(logical->titleId, c.titleId) << name;
    }
}

// All inspections share one page, so the final unchanged() check proves that opening the pages
// only to look writes nothing back.
TEST(SsiPages, ShowWhatTheDirectiveSays) {
    SsiPage page;
    // FILE wins over VIRTUAL; an empty FILE is still FILE.
    page.inspectDirective(L"#include", 2, [](CDialog& d) {
        EXPECT_EQ(checked(d, IDC_SSI_FILE), BST_CHECKED);
        EXPECT_EQ(control(d, IDC_SSI_INCLUDE_PATH)->windowText(), L"both.inc");
    });
    page.inspectDirective(L"#include", 3, [](CDialog& d) {
        EXPECT_EQ(checked(d, IDC_SSI_FILE), BST_CHECKED);
        EXPECT_EQ(control(d, IDC_SSI_INCLUDE_PATH)->windowText(), L"");
    });
    // CMD present but empty is still CMD.
    page.inspectDirective(L"#exec", 2, [](CDialog& d) { EXPECT_EQ(checked(d, IDC_SSI_CMD), BST_CHECKED); });
    page.inspectDirective(L"#exec", 1, [](CDialog& d) {
        EXPECT_EQ(checked(d, IDC_SSI_CGI), BST_CHECKED);
        EXPECT_EQ(control(d, IDC_SSI_EXEC_TEXT)->windowText(), L"/cgi-bin/counter.cgi");
    });
    // A variable of the list, letter case included, is chosen from it...
    page.inspectDirective(L"#echo", 0, [](CDialog& d) {
        // The label joins a display text with the variable name; matching DATE_LOCAL exactly
        // selects that item.
        EXPECT_EQ(selectedText(d, IDC_SSI_ECHO_VAR), L"現在の日時 (DATE_LOCAL)");
        // With a listed variable chosen, the free-text box is disabled.
        EXPECT_FALSE(control(d, IDC_SSI_ECHO_TEXT)->IsWindowEnabled());
    });
    // ...the same name in other letters is typed.
    page.inspectDirective(L"#echo", 1, [](CDialog& d) {
        // Index 0 is the free-entry item (its value is empty, as
        // TheProductFilesGiveTheFreeEntryFirst checks). Choosing it enables the text box, which
        // keeps the name as written.
        EXPECT_EQ(comboSel(d, IDC_SSI_ECHO_VAR), 0);
        EXPECT_TRUE(control(d, IDC_SSI_ECHO_TEXT)->IsWindowEnabled());
        EXPECT_EQ(control(d, IDC_SSI_ECHO_TEXT)->windowText(), L"date_local");
    });
    // Directive 2 is the one written "<!--#echo -->" with no VAR, so no item is selected at all.
    page.inspectDirective(L"#echo", 2, [](CDialog& d) { EXPECT_EQ(comboSel(d, IDC_SSI_ECHO_VAR), -1); });
    // "Bytes" is not "bytes": the size box is ticked with abbrev.
    page.inspectDirective(L"#config", 1, [](CDialog& d) {
        EXPECT_EQ(checked(d, IDC_SSI_SIZEFMT_ON), BST_CHECKED);
        EXPECT_EQ(checked(d, IDC_SSI_SIZE_ABBREV), BST_CHECKED);
        EXPECT_EQ(checked(d, IDC_SSI_TIMEFMT_ON), BST_UNCHECKED);
        EXPECT_FALSE(control(d, IDC_SSI_TIMEFMT)->IsWindowEnabled());
    });
    page.inspectDirective(L"#config", 0, [](CDialog& d) {
        EXPECT_EQ(checked(d, IDC_SSI_TIMEFMT_ON), BST_CHECKED);
        // find returning 0 means the sample text starts with "20", as a rendered four-digit year
        // of this century would.
        EXPECT_EQ(selectedText(d, IDC_SSI_TIMEFMT).substr(0, 4).find(L"20"), 0u);  // this year, as a sample
        // With a listed time format chosen, the free-text box is disabled.
        EXPECT_FALSE(control(d, IDC_SSI_TIMEFMT_TEXT)->IsWindowEnabled());
    });
    EXPECT_TRUE(page.unchanged());
}

// The tag and n pick the directive. from and to describe the one replacement in the original page
// that the save must show.
struct EditCase {
    const char* name;
    const wchar_t* tag;
    int n;
    std::vector<std::string> actions;
    const char* from;
    const char* to;
};

TEST(SsiPages, EditsWriteTheDirectiveAsTheServerReadsIt) {
    // The expectations show what is written back. A dropped attribute takes its leading space with
    // it. An unquoted value is saved double-quoted. "Bytes" becomes "bytes". Switching
    // FILE+VIRTUAL to VIRTUAL keeps the FILE path and writes one attribute. "#0" picks the free
    // entry before text is typed.
    const EditCase cases[] = {
        {"VIRTUAL made FILE", L"#include", 0, {"check IDC_SSI_FILE", "ok"},
         "<!--#include virtual=\"/common/header.html\" -->", "<!--#include file=\"/common/header.html\" -->"},
        {"a path in a spaced directive", L"#include", 1, {"set IDC_SSI_INCLUDE_PATH nav.inc", "ok"},
         "<!--#include  file='menu.inc'  -->", "<!--#include  file='nav.inc'  -->"},
        {"both made VIRTUAL", L"#include", 2, {"check IDC_SSI_VIRTUAL", "ok"},
         "<!--#include file=\"both.inc\" virtual=\"/both.inc\" -->", "<!--#include virtual=\"both.inc\" -->"},
        {"a variable chosen", L"#echo", 0, {"choose IDC_SSI_ECHO_VAR このページの更新日時 (LAST_MODIFIED)", "ok"},
         "var=\"DATE_LOCAL\"", "var=\"LAST_MODIFIED\""},
        {"a variable typed", L"#echo", 1, {"set IDC_SSI_ECHO_TEXT HTTP_ACCEPT", "ok"}, "var=\"date_local\"",
         "var=\"HTTP_ACCEPT\""},
        {"the typed entry left empty writes an empty VAR", L"#echo", 2, {"choose IDC_SSI_ECHO_VAR #0", "ok"},
         "<!--#echo -->", "<!--#echo var=\"\" -->"},
        {"CMD made CGI", L"#exec", 0, {"check IDC_SSI_CGI", "set IDC_SSI_EXEC_TEXT /cgi-bin/ls.cgi", "ok"},
         "<!--#exec cmd=\"ls -l\" -->", "<!--#exec cgi=\"/cgi-bin/ls.cgi\" -->"},
        {"fsize made VIRTUAL", L"#fsize", 0, {"check IDC_SSI_VIRTUAL", "ok"}, "<!--#fsize file=\"files/manual.pdf\" -->",
         "<!--#fsize virtual=\"files/manual.pdf\" -->"},
        {"an unquoted flastmod path", L"#flastmod", 0, {"set IDC_SSI_FLASTMOD_PATH /top.html", "ok"},
         "virtual=/index.html", "virtual=\"/top.html\""},
        {"bytes chosen", L"#config", 1, {"check IDC_SSI_SIZE_BYTES", "ok"}, "sizefmt=\"Bytes\"", "sizefmt=\"bytes\""},
        {"size format dropped", L"#config", 0, {"uncheck IDC_SSI_SIZEFMT_ON", "ok"}, " sizefmt=\"abbrev\"", ""},
        {"time format dropped", L"#config", 0, {"uncheck IDC_SSI_TIMEFMT_ON", "ok"}, " timefmt=\"%Y年%m月%d日\"", ""},
        {"a time format typed", L"#config", 2, {"choose IDC_SSI_TIMEFMT #0", "set IDC_SSI_TIMEFMT_TEXT %H時", "ok"},
         "timefmt=\"%H:%M\"", "timefmt=\"%H時\""},
    };
    // Each case gets a fresh page, so the expected save is always the original plus this case's
    // single change.
    for (const EditCase& c : cases) {
        SsiPage page;
        EXPECT_TRUE(page.editDirective(c.tag, c.n, c.actions)) << c.name;
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

// A typed value can never end the directive or its attribute early: the
// page reads back the directive with the value as typed.
TEST(SsiPages, TypedTextStaysInsideItsAttribute) {
    // The values hold a double quote, a single quote with "-->", "-->" with angle brackets, and a
    // backslash-escaped quote. Each could close the attribute or the comment if written raw.
    for (const char* typed : {"a\"b.inc", "x' -->y.inc", "a --> <b>.inc", "\\\"q\".inc"}) {
        SsiPage page;
        // quote() wraps the value so the action line keeps it as one argument for the scripted
        // user.
        ASSERT_TRUE(page.editDirective(L"#include", 0, {std::string("set IDC_SSI_INCLUDE_PATH ") +
                                                        zel::ScriptedUser::quote(typed), "ok"}))
            << typed;
        // The saved text is parsed again from scratch, so the checks read what a later load would
        // see rather than the in-memory element.
        zeltest::Page reloaded(page.save());
        Element* again = reloaded.nth(L"#include");
        ASSERT_NE(again, nullptr) << typed;
        EXPECT_EQ(again->getElementID(), ElementKind::SSI_INCLUDE);
        // The first include of the fixture uses VIRTUAL (see the first edit case), so the typed
        // path lands there. The saved page is printed on failure.
        EXPECT_EQ(CString(again->getAttribute(L"VIRTUAL")).toUtf8(), typed) << page.save();
        // The directive after it is still there, whole.
        EXPECT_NE(reloaded.nth(L"#include", 1), nullptr) << typed;
    }
}

// The Shift_JIS fixture is edited with a Japanese path; the reloaded FILE attribute must compare
// equal to the UTF-16 text.
TEST(SsiPages, ShiftJisPageKeepsItsEncoding) {
    SsiPage page("ssi-sjis.shtml");
    ASSERT_TRUE(page.editDirective(L"#include", 0, {"set IDC_SSI_INCLUDE_PATH 予定表.inc", "ok"}));
    zeltest::Page reloaded(page.save());
    EXPECT_EQ(reloaded.nth(L"#include")->getAttribute(L"FILE"), L"予定表.inc");
    // Only the value's bytes changed.
    std::string saved = page.save();
    // Everything before the first `file="` must be byte-identical, which would fail if the whole
    // page were re-encoded.
    size_t at = page.original.find("file=\"");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(saved.substr(0, at), page.original.substr(0, at));
    size_t end = page.original.find(".inc\"", at);
    // The suffix has original.size() - end bytes, so it starts at saved.size() minus that length.
    // For example, a 100-byte original with end 60 has a 40-byte suffix, which starts at 64 in a
    // 104-byte save.
    EXPECT_EQ(saved.substr(saved.size() - (page.original.size() - end)), page.original.substr(end));
}

// Only the parsed values are compared. Both plain and prefixed element names are accepted, but an
// upper-case root is not. Entries are dropped when the name is empty, the text is empty, or the
// content is an element rather than text. A truncated file gives an empty list, and an empty
// timefmt is skipped.
TEST(SsiChoices, FormatFilesAreRead) {
    struct Case {
        const char* name;
        SsiFormatFile file;
        const wchar_t* text;
        std::vector<std::wstring> values;
    } cases[] = {
        {"plain", SsiFormatFile::kEchoVariables,
         L"<ssifmt><echodef variable=\"A\">エー</echodef><echodef variable=\"B\">ビー</echodef></ssifmt>", {L"A", L"B"}},
        {"prefixed", SsiFormatFile::kEchoVariables,
         L"<zel:ssifmt><zel:echodef variable=\"A\">エー</zel:echodef></zel:ssifmt>", {L"A"}},
        {"entries without a name or text are skipped", SsiFormatFile::kEchoVariables,
         L"<ssifmt><echodef variable=\"\">x</echodef><echodef variable=\"B\"></echodef>"
         L"<echodef variable=\"C\"><b>y</b></echodef><echodef variable=\"D\">d</echodef></ssifmt>",
         {L"D"}},
        {"names compare with case", SsiFormatFile::kEchoVariables,
         L"<SSIFMT><echodef variable=\"A\">a</echodef></SSIFMT>", {}},
        {"broken", SsiFormatFile::kEchoVariables, L"<ssifmt><echodef variable=", {}},
        {"time formats", SsiFormatFile::kTimeFormats,
         L"<ssifmt><timefmt local=\"true\">%Y</timefmt><timefmt>%H:%M</timefmt><timefmt></timefmt></ssifmt>",
         {L"%Y", L"%H:%M"}},
    };
    for (const Case& c : cases) {
        std::vector<SsiChoice> list;
        parseSsiChoices(c.file, CString(c.text), list);
        std::vector<std::wstring> values;
        // Labels are ignored here; only the value strings are gathered for comparison.
        for (const SsiChoice& s : list)
            values.push_back(s.value.str());
        EXPECT_EQ(values, c.values) << c.name;
    }
}

TEST(SsiChoices, TimeSamplesLeaveTheUsersLocale) {
    // Passing nullptr only queries the current LC_TIME name. It is copied into a std::string
    // because the returned buffer may be overwritten by a later setlocale call, and a null result
    // is kept as empty.
    const char* before = std::setlocale(LC_TIME, nullptr);
    std::string saved = before ? before : "";
    std::vector<SsiChoice> list;
    parseSsiChoices(SsiFormatFile::kTimeFormats,
                    L"<ssifmt><timefmt>%B</timefmt><timefmt local=\"true\">%Y</timefmt><timefmt>%A</timefmt></ssifmt>",
                    list);
    // The entry marked local="true" still counts, so all three formats yield choices.
    ASSERT_EQ(list.size(), 3u);
    const char* after = std::setlocale(LC_TIME, nullptr);
    EXPECT_EQ(saved, after ? after : "");
    // Month and day names appear in English.
    static const wchar_t* const kMonths[] = {L"January", L"February", L"March",     L"April",   L"May",      L"June",
                                             L"July",    L"August",   L"September", L"October", L"November", L"December"};
    // The %B entry is first in the list, and its label must be one of the English month names
    // listed above.
    EXPECT_NE(std::find(std::begin(kMonths), std::end(kMonths), list[0].label.str()), std::end(kMonths))
        << list[0].label.toUtf8();
}

// The shipped files are read from the product folder. Both must give more than one entry before
// indexes 0 and 1 are read.
TEST(SsiChoices, TheProductFilesGiveTheFreeEntryFirst) {
    std::vector<SsiChoice> echo, time;
    loadSsiChoices(SsiFormatFile::kEchoVariables, echo);
    loadSsiChoices(SsiFormatFile::kTimeFormats, time);
    ASSERT_GT(echo.size(), 1u);
    ASSERT_GT(time.size(), 1u);
    // This free entry with an empty value is what "choose ... #0" selects in the edit cases and
    // what index 0 means in ShowWhatTheDirectiveSays.
    EXPECT_EQ(echo[0].label, L"(直接入力)");
    EXPECT_TRUE(echo[0].value.IsEmpty());
    EXPECT_EQ(echo[1].value, L"DATE_LOCAL");
    EXPECT_TRUE(time[0].value.IsEmpty());
}

}  // namespace
