// The frame and frame set pages through zelattr on copies of a frameset
// page (UTF-8 and Shift_JIS): each edit changes exactly its bytes, the
// sizes land in the parent's COLS or ROWS entry, refused input exits 3 and
// writes nothing.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

class FramePages : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("frames");
        // The pages are copied with overwrite_existing, so a folder left holding them does not
        // make the copy fail.
        for (const char* name : {"frameset.html", "frameset-sjis.html"})
            fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "pages_frames" / name, dir / name,
                          fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs edit on a fresh copy of the page; the exit and the saved bytes.
    std::pair<Result, std::string> edit(const char* name, std::vector<std::string> actions) {
        // Each run edits edited.html, a fresh copy of the named page. The two source copies stay
        // pristine, and no case builds on another.
        fs::path page = dir / "edited.html";
        fs::copy_file(dir / name, page, fs::copy_options::overwrite_existing);
        // Prepends "edit <path>", so each case's actions begin with --select.
        actions.insert(actions.begin(), {"edit", page.string()});
        Result r = zeltest::runZelattr(actions, dir);
        return {r, readAll(page)};
    }

    fs::path dir;
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Each case must change exactly its from into its to. An empty from means that pressing OK must
// write the page back unchanged.
TEST_F(FramePages, EditsChangeOnlyTheirBytes) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        const char* from;
        const char* to;
    } cases[] = {
        {"ok without edits", {"--select", "#menu", "--line", "--ok"}, "", ""},
        {"frame set row unchanged", {"--select", "#top", "--line", "--row", "1", "--ok"}, "", ""},
        {"size into the parent's COLS entry, spaces kept",
         {"--select", "#menu", "--set", "IDC_FRAME_SIZE=200", "--ok"}, "cols=\"180, *\"", "cols=\"200, *\""},
        {"a relative share becomes pixels in ROWS",
         {"--select", "#main", "--choose", "IDC_FRAME_UNIT=ピクセル", "--set", "IDC_FRAME_SIZE=120", "--ok"},
         "rows=\"80,*\"", "rows=\"80,120\""},
        {"percent, margin and scrolling",
         {"--select", "#top", "--choose", "IDC_FRAME_UNIT=%", "--set", "IDC_FRAME_SIZE=25", "--check",
          "IDC_FRAME_MARGINHEIGHT_ON", "--set", "IDC_FRAME_MARGINHEIGHT=4", "--choose", "IDC_FRAME_SCROLLING=#1", "--ok"},
         "rows=\"80,*\">\n    <frame id=\"top\" src=\"top.html\" name=\"top\" frameborder=\"0\">",
         "rows=\"25%,*\">\n    <frame id=\"top\" src=\"top.html\" name=\"top\" frameborder=\"0\" marginheight=\"4\" "
         "scrolling=\"yes\">"},
        {"resizing allowed again", {"--select", "#menu", "--uncheck", "IDC_FRAME_NORESIZE", "--ok"}, " noresize", ""},
        {"margin cleared", {"--select", "#menu", "--uncheck", "IDC_FRAME_MARGINWIDTH_ON", "--ok"}, " marginwidth=\"8\"",
         ""},
        {"source and name", {"--select", "#main", "--set", "IDC_FRAME_SRC=本文.html", "--set", "IDC_FRAME_NAME=本文", "--ok"},
         "src=\"main.html\" name=\"main\"", "src=\"本文.html\" name=\"本文\""},
        {"nested frame set border",
         {"--select", "#top", "--line", "--row", "1", "--tab", "1", "--choose", "IDC_FRAME_BORDER_TYPE=#1", "--set",
          "IDC_FRAME_BORDER_WIDTH=3", "--ok"},
         "rows=\"80,*\"", "rows=\"80,*\" frameborder=\"1\" border=\"3\""},
    };
    // Every case runs on both pages, each compared against that page's own original bytes.
    for (const char* page : {"frameset.html", "frameset-sjis.html"}) {
        std::string before = readAll(dir / page);
        for (const Case& c : cases) {
            auto [r, after] = edit(page, c.actions);
            ASSERT_EQ(r.exit, 0) << page << ", " << c.name << ": " << r.err << r.out;
            std::string expected = *c.from ? replaced(before, c.from, c.to) : before;
            // Only this case's to holds non-ASCII text, so for the Shift_JIS page its expected
            // bytes are given as the literal below instead of the case's to.
            if (std::string(page) == "frameset-sjis.html" && std::string(c.name) == "source and name")
                expected = replaced(before, "src=\"main.html\" name=\"main\"",
                                    "src=\"\x96\x7b\x95\xb6.html\" name=\"\x96\x7b\x95\xb6\"");
            EXPECT_EQ(after, expected) << page << ", " << c.name;
        }
    }
}

// Checks that the message is contained in the output, not equal to it, and that the copy is
// byte-identical. Setting the frame's source to the page being edited counts as a refusal.
TEST_F(FramePages, RefusedInputWritesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        const char* message;
    } cases[] = {
        {"empty source", {"--select", "#main", "--set", "IDC_FRAME_SRC=", "--ok"}, "名前を入力してください。"},
        {"margin 00", {"--select", "#top", "--check", "IDC_FRAME_MARGINHEIGHT_ON", "--set", "IDC_FRAME_MARGINHEIGHT=00", "--ok"},
         "数値が正しくありません。"},
        {"the frame set itself", {"--select", "#main", "--set", "IDC_FRAME_SRC=edited.html", "--ok"},
         "edited.html はこのフレームに表示できません。"},
        {"border width 00",
         {"--select", "#top", "--line", "--row", "1", "--tab", "1", "--choose", "IDC_FRAME_BORDER_TYPE=#1", "--set",
          "IDC_FRAME_BORDER_WIDTH=00", "--ok"},
         "数値が正しくありません。"},
    };
    // Read once, because edit() makes a fresh copy of frameset.html for every case.
    std::string before = readAll(dir / "frameset.html");
    for (const Case& c : cases) {
        auto [r, after] = edit("frameset.html", c.actions);
        EXPECT_EQ(r.exit, 3) << c.name << ": " << r.err;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << c.name << ": " << r.out;
        EXPECT_EQ(after, before) << c.name;
    }
}

}  // namespace
