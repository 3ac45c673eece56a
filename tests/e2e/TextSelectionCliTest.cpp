// Text selections from the command line on a Shift_JIS page: a word made a
// link in one command, the rest of the file byte for byte as it was;
// ranges by offsets and by lines and columns; and the selections that are
// refused with nothing written.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

/// The Shift_JIS bytes of the Japanese texts the fixture holds.
const std::string kNext = "\x8e\x9f\x82\xd6";  // 次へ

class TextSelectionCli : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("textsel");
        page = dir / "words.html";
        fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "e2e" / "words-sjis.html", page);
        original = readAll(page);
    }
    void TearDown() override { fs::remove_all(dir); }

    Result run(std::vector<std::string> args) {
        args.insert(args.begin() + 1, page.string());
        return zeltest::runZelattr(args, dir);
    }

    fs::path dir, page;
    std::string original;
};

TEST_F(TextSelectionCli, AWordBecomesALinkInOneCommand) {
    Result r =
        run({"edit", "--text", "次へ", "--wrap", "a", "--set", "IDC_LINK_ADDRESS=next.html", "--ok", "--changes"});
    ASSERT_EQ(r.exit, 0) << r.err;
    // The first 次へ of the body (not the title's), in Shift_JIS still; not
    // a byte elsewhere changed.
    std::string expected = original;
    std::size_t at = expected.find("| " + kNext) + 2;
    expected.replace(at, kNext.size(), "<a href=\"next.html\">" + kNext + "</a>");
    EXPECT_EQ(readAll(page), expected);
    EXPECT_EQ(r.out,
              "@@ line 2 @@\n"
              "- <p id=\"nav\">前へ | 次へ</p>\n"
              "+ <p id=\"nav\">前へ | <a href=\"next.html\">次へ</a></p>\n");
}

TEST_F(TextSelectionCli, ACancelledOrRefusedWrapLeavesThePage) {
    Result cancelled = run({"edit", "--text", "次へ", "--nth", "2", "--wrap", "a", "--set", "IDC_LINK_ADDRESS=x.html",
                            "--cancel"});
    EXPECT_EQ(cancelled.exit, 0) << cancelled.err;
    EXPECT_EQ(readAll(page), original);

    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* message;
    } cases[] = {
        {{"edit", "--text", "次へ", "--nth", "3", "--wrap", "a", "--ok"},
         2,
         "the page's text has 2 occurrences of '次へ' (at 2:18, 3:28); --nth 3 names none"},
        {{"show", "--text", "後へ"}, 2, "the page's text has no '後へ'"},
        // From 字 of 太字 into <b>: half in the B, half out.
        {{"edit", "--range", "3:14-3:20", "--wrap", "em", "--ok"}, 2, "and starts outside it"},
        {{"show", "--range", "2:3-2:14"}, 2, "falls inside the tag of"},
        {{"edit", "--range", "3:15-3:15", "--wrap", "em", "--ok"}, 2, "--wrap needs a range"},
        {{"edit", "--text", "次へ", "--wrap", "div", "--ok"}, 2, "--wrap takes one of a, abbr, acronym, b,"},
        {{"show", "--range", "30"}, 2, "--range takes START-END"},
        {{"show", "--at", "3", "--nth", "2"}, 2, "--nth goes with --text"},
    };
    for (const Case& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args[2] << " " << c.args[3] << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(readAll(page), original);
    }
}

TEST_F(TextSelectionCli, ARangeByOffsetsOrLinesOpensTheElementItCovers) {
    // <b>と細字</b> exactly: the B's character page; by bytes of the file or
    // by columns that count characters.
    std::size_t start = original.find("<b>"), end = original.find("</b>") + 4;
    for (const std::string& range : {std::to_string(start) + "-" + std::to_string(end), std::string("3:15-3:25")}) {
        Result r = run({"show", "--range", range});
        ASSERT_EQ(r.exit, 0) << range << ": " << r.err;
        EXPECT_NE(r.out.find("dialog 1333"), std::string::npos) << range << ": " << r.out;
    }
    // And wrapped whole, the ruby taking it as its base.
    Result ruby = run({"new-ruby", "--range", "3:13-3:15", "--set", "IDC_RUBY_TEXT=ふとじ", "--ok"});
    ASSERT_EQ(ruby.exit, 0) << ruby.err;
    std::string expected = original;
    std::string base = "\x91\xbe\x8e\x9a";  // 太字
    expected.replace(expected.find(base), base.size(),
                     "<ruby><rb>" + base + "</rb><rt>\x82\xd3\x82\xc6\x82\xb6</rt></ruby>");
    EXPECT_EQ(readAll(page), expected);
}

TEST_F(TextSelectionCli, TheHelpNamesTheTextSelections) {
    Result r = zeltest::runZelattr({"edit", "--help"}, dir);
    ASSERT_EQ(r.exit, 0) << r.err;
    for (const char* option : {"--range START-END", "--text WORD", "--nth N", "--wrap TAG"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

}  // namespace
