// The image and text-level pages through `zelattr edit` on copies of the
// fixture pages: each edit changes exactly its part of the page; a refused
// input exits 3 with the page's message and writes nothing.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

// Runs the zelattr command-line editor on scratch copies of the pages_img fixtures and checks the
// edited files byte for byte. The ZelattrEdit fixture copies every file of that data folder into a
// fresh scratch folder in SetUp and removes the folder in TearDown, so each test edits only its
// own copies. run passes the arguments, that folder and optional environment settings to
// runZelattr. replaced swaps the first occurrence of a substring and records a failure when it is
// missing, so an expectation can never quietly fall back to the unedited text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

class ZelattrEdit : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("pages-img");
        for (const auto& entry : fs::directory_iterator(fs::path(ZEL_TEST_DATA_DIR) / "pages_img"))
            fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// env: settings for the run ("NAME=value").
    Result run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        return zeltest::runZelattr(args, dir, env);
    }

    fs::path dir;
};

TEST_F(ZelattrEdit, ImageAlternativeTextAndSize) {
    fs::path page = dir / "images.html";
    std::string before = readAll(page);
    // The options are applied in the order given and then confirmed with OK. The alt text keeps
    // its single quotes, and the natural size replaces both size attributes.
    Result r = run({"edit", page.string(), "--select", "img#logo", "--set", "IDC_IMG_ALT=a new text", "--click",
                    "IDC_IMG_NATURAL_SIZE", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), replaced(before, "alt='old text'  width=10 height=\"10\"",
                                      "alt='a new text'  width=37 height=\"21\""));
}

TEST_F(ZelattrEdit, ACraftedBitmapIsTakenAsItIs) {
    // A bitmap header claiming a height of INT_MIN: not converted, no crash.
    std::string bmp = "BM";
    // le appends the low n bytes of v, lowest byte first. For example, le(70, 4) appends 70, 0, 0,
    // 0, and le(0x80000000u, 4) appends 0, 0, 0, 0x80.
    auto le = [&](unsigned v, int n) {
        for (int i = 0; i < n; ++i)
            bmp.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    le(70, 4), le(0, 4), le(54, 4), le(40, 4), le(1, 4), le(0x80000000u, 4), le(1, 2), le(24, 2), le(0, 4);
    le(16, 4), le(0, 4), le(0, 4), le(0, 4), le(0, 4);
    bmp += std::string(16, '\0');
    std::ofstream(dir / "crafted.bmp", std::ios::binary) << bmp;
    fs::path page = dir / "images.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "img#logo", "--click", "IDC_IMG_BROWSE", "--file",
                    (dir / "crafted.bmp").string(), "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), replaced(before, "SRC=\"photo.png\"", "SRC=\"crafted.bmp\""));
    // Only the source attribute changes, and no PNG file is produced next to the bitmap.
    EXPECT_FALSE(fs::exists(dir / "crafted.png"));
}

TEST_F(ZelattrEdit, SizeOutOfRangeIsRefused) {
    fs::path page = dir / "images.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "img#logo", "--set", "IDC_IMG_ALT=changed", "--set",
                    "IDC_IMG_HEIGHT=10000", "--ok"});
    // Exit code 3 carries the page's message on standard output. The alt change given in the same
    // run is not written either.
    EXPECT_EQ(r.exit, 3) << r.err;
    EXPECT_EQ(r.out, "1 から 9999 までの数値を入力してください。\n");
    EXPECT_EQ(readAll(page), before);
}

TEST_F(ZelattrEdit, BoldAndItalicWrapAndUnwrap) {
    fs::path page = dir / "text.html";
    std::string before = readAll(page);
    // The new tags nest with b innermost and i between it and the u.
    Result wrap = run({"edit", page.string(), "--select", "u#u1", "--check", "IDC_FONT_BOLD", "--check",
                       "IDC_FONT_ITALIC", "--ok"});
    ASSERT_EQ(wrap.exit, 0) << wrap.err;
    EXPECT_EQ(readAll(page), replaced(before, "<u id=\"u1\">underlined</u>", "<u id=\"u1\"><i><b>underlined</b></i></u>"));
    // The selector "u#u1 b" picks the b that the previous run added. Unticking both boxes restores
    // the file exactly.
    Result unwrap = run({"edit", page.string(), "--select", "u#u1 b", "--uncheck", "IDC_FONT_BOLD", "--uncheck",
                         "IDC_FONT_ITALIC", "--ok"});
    ASSERT_EQ(unwrap.exit, 0) << unwrap.err;
    EXPECT_EQ(readAll(page), before);
}

TEST_F(ZelattrEdit, InsWithDateTime) {
    fs::path page = dir / "inline.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "ins#ins1", "--check", "IDC_INSDEL_DATETIME", "--set",
                    "IDC_INSDEL_DATE=2001-02-03 00:00:00", "--set", "IDC_INSDEL_TIME=2001-02-03 04:05:06", "--ok"},
                   {"TZ=JST-9"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), replaced(before, "cite=\"why.html\">",
                                      "cite=\"why.html\" datetime=\"2001-02-03T04:05:06+09:00\">"));
}

TEST_F(ZelattrEdit, CancelWritesNothing) {
    fs::path page = dir / "text.html";
    std::string before = readAll(page);
    // Cancel is not an error, so the exit code is 0 and the file is left untouched.
    Result r = run({"edit", page.string(), "--select", "b#b2", "--uncheck", "IDC_FONT_BOLD", "--cancel"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), before);
}

}  // namespace
