// The block, head and inline frame pages through zelattr on copies of the
// fixture pages: show names each kind's own page, edits change exactly
// their part, refused input exits 3 and writes nothing.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

// Returns text with only the first occurrence of from swapped for to. When from is absent it
// records a non-fatal failure naming the missing snippet and returns the text unchanged, so a
// fixture that no longer holds the snippet shows up as its own failure.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Each test gets a fresh scratch folder holding copies of the fixture pages, so edits never reach
// the data directory and every test starts from the same files.
class ZelattrPages : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("pages");
        // Files from all four folders land side by side in one folder. With overwrite_existing, a
        // later folder's file replaces an earlier one of the same name.
        for (const char* folder : {"pages_block", "pages_head", "pages_frames", "pages_objects"})
            for (const auto& entry : fs::directory_iterator(fs::path(ZEL_TEST_DATA_DIR) / folder))
                fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    // Deletes the scratch folder and everything the test wrote into it.
    void TearDown() override { fs::remove_all(dir); }

    // Runs zelattr with the given arguments and hands the scratch folder to runZelattr. The result
    // carries the exit code, stdout and stderr that the tests check.
    Result run(const std::vector<std::string>& args) { return zeltest::runZelattr(args, dir); }

    fs::path dir;
};

// Each case pairs a selector on a fixture page with one control ID from the page that kind should
// get. Finding that ID in the output shows which page show opened.
TEST_F(ZelattrPages, ShowOpensEachKindsOwnPage) {
    struct Case {
        const char* page;
        const char* select;
        const char* expect;  // a text of the page's template
    } cases[] = {
        {"block.html", "p#p1", "IDC_P_KIND"},       {"block.html", "h2", "IDC_P_ALIGN"},
        {"block.html", "address", "IDC_P_KIND"},    {"block.html", "blockquote", "IDC_P_KIND"},
        {"block.html", "pre", "IDC_P_KIND"},        {"block.html", "center", "IDC_DIV_ALIGN"},
        {"block.html", "div", "IDC_DIV_ALIGN"},     {"block.html", "hr#hr1", "IDC_HR_WIDTH"},
        {"block.html", "marquee#m1", "IDC_MARQUEE_BEHAVIOR"}, {"block.html", "ruby#r1", "IDC_RUBY_TEXT"},
        {"page.html", "body", "IDC_HEAD_TITLE"},    {"iframe.html", "iframe#f1", "IDC_IFRAME_SRC"},
        {"objects.html", "applet#a1", "IDC_APPLET_CODE"}, {"objects.html", "object", "IDC_OBJECT_CLASSID"},
        {"objects.html", "embed#e1", "IDC_EMBED_SRC"},
    };
    for (const Case& c : cases) {
        // Only a substring search is made on the --json output; its structure is not checked.
        Result r = run({"show", (dir / c.page).string(), "--select", c.select, "--json"});
        // The message names the selector and stderr, and the ASSERT stops at the first case that
        // fails.
        ASSERT_EQ(r.exit, 0) << c.select << ": " << r.err;
        EXPECT_NE(r.out.find(c.expect), std::string::npos) << c.select;
    }
}

// Choosing PRE for the H2 replaces the element. The tag is written in lower case, the ID attribute
// keeps its spelling, align is dropped, and the content stays as it was.
TEST_F(ZelattrPages, ParagraphKindChange) {
    fs::path page = dir / "block.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "h2", "--choose", "IDC_P_KIND=整形済み (PRE)", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), replaced(before, "<H2 ID=h2 align=center>見出し <b>二</b></H2>",
                                      "<pre ID=h2>見出し <b>二</b></pre>"));
}

// A valid change (the noshade box) is given together with the bad width. The untouched file then
// shows that a refusal discards every edit on the sheet, not only the bad field.
TEST_F(ZelattrPages, RuleWidthAboveHundredPercentIsRefused) {
    fs::path page = dir / "block.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "hr#hr1", "--set", "IDC_HR_WIDTH=150", "--check",
                    "IDC_HR_NOSHADE", "--ok"});
    EXPECT_EQ(r.exit, 3) << r.err;
    // The refusal message is printed to stdout as exactly one line.
    EXPECT_EQ(r.out, "幅のパーセントは 1 から 100 までの値を入力してください。\n");
    EXPECT_EQ(readAll(page), before);
}

// Title and language are set on the first tab, and "--tab 1" moves to the next one for the body
// colour. The expected text shows three separate replacements: existing attributes keep their
// unquoted form, and the new bgcolor is appended quoted.
TEST_F(ZelattrPages, HeadTitleColourAndLanguage) {
    fs::path page = dir / "page.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "body", "--set", "IDC_HEAD_TITLE=新しい題", "--set",
                    "IDC_HEAD_LANG=en", "--tab", "1", "--set", "IDC_BODY_BGCOLOR=#336699", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    std::string expected = replaced(before, "<html lang=\"ja\">", "<html lang=\"en\">");
    expected = replaced(expected, "<title>旧いタイトル</title>", "<title>新しい題</title>");
    expected = replaced(expected, "<body text=#333333>", "<body text=#333333 bgcolor=\"#336699\">");
    EXPECT_EQ(readAll(page), expected);
}

// A round trip: switching to Shift_JIS must change the bytes and write a charset declaration, and
// switching back to UTF-8 must restore the file byte for byte.
TEST_F(ZelattrPages, EncodingThereAndBack) {
    fs::path page = dir / "page.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "body", "--choose", "IDC_HEAD_ENCODING=Shift_JIS", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    std::string sjis = readAll(page);
    EXPECT_NE(sjis, before);
    EXPECT_NE(sjis.find("charset=Shift_JIS"), std::string::npos);
    r = run({"edit", page.string(), "--select", "body", "--choose", "IDC_HEAD_ENCODING=UTF-8", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), before);
}

// Here the tab is picked by its caption rather than its index. Body markup given as head source is
// refused. rfind(..., 0) == 0 checks that the output starts with the message and leaves whatever
// follows free.
TEST_F(ZelattrPages, HeadSourceRefused) {
    fs::path page = dir / "page.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "body", "--tab", "ヘッダー ソース", "--set", "IDC_HEAD_SOURCE=<p>本文</p>",
                    "--ok"});
    EXPECT_EQ(r.exit, 3) << r.err;
    EXPECT_EQ(r.out.rfind("ヘッダーのソースを反映できませんでした。", 0), 0u) << r.out;
    EXPECT_EQ(readAll(page), before);
}

// new-iframe inserts a new element at a line:column caret. The attributes are written quoted, in
// the order src then width.
TEST_F(ZelattrPages, NewInlineFrameAtTheCaret) {
    fs::path page = dir / "iframe.html";
    std::string before = readAll(page);
    // The caret right after <p id="after">: line 7, column 15.
    Result r = run({"new-iframe", page.string(), "--at", "7:15", "--set", "IDC_IFRAME_SRC=ad.html", "--set",
                    "IDC_IFRAME_WIDTH=300", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page),
              replaced(before, "<p id=\"after\">", "<p id=\"after\"><iframe src=\"ad.html\" width=\"300\"></iframe>"));
    // A second run at the same caret is cancelled. It must still exit 0 and write nothing, so the
    // first frame stays and x.html never appears.
    r = run({"new-iframe", page.string(), "--at", "7:15", "--set", "IDC_IFRAME_SRC=x.html", "--cancel"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(readAll(page).find("ad.html"), std::string::npos);
    EXPECT_EQ(readAll(page).find("x.html"), std::string::npos) << "a cancelled sheet inserts nothing";
}

}  // namespace

namespace {

// The new ruby is written as rb for the base and rt for the reading, with no rp parentheses.
TEST_F(ZelattrPages, NewRubyAtTheCaret) {
    fs::path page = dir / "block.html";
    std::string before = readAll(page);
    // The caret right after <p id="p1" class=intro>: line 8, column 24.
    Result r = run({"new-ruby", page.string(), "--at", "8:24", "--set", "IDC_RUBY_BASE=東京", "--set",
                    "IDC_RUBY_TEXT=とうきょう", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), replaced(before, "<p id=\"p1\" class=intro>",
                                      "<p id=\"p1\" class=intro><ruby><rb>東京</rb><rt>とうきょう</rt></ruby>"));
    std::string after = readAll(page);
    // The cancelled run is compared with the whole file as it stood after the first insert, not
    // just searched for its text.
    r = run({"new-ruby", page.string(), "--at", "8:24", "--set", "IDC_RUBY_BASE=x", "--cancel"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), after) << "a cancelled sheet inserts nothing";
}

}  // namespace
