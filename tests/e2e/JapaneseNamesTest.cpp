// Pages in folders with Japanese names, linking to files with Japanese
// names, edited with zelattr: every field button that reaches the disk
// works and the program never aborts on a name.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

class JapaneseNames : public ::testing::Test {
protected:
    // A folder サイト with a subfolder 写真 holding a copied PNG, two target pages, and 索引.html whose
    // links use a raw Japanese href, a percent-escaped href with a fragment, an img and an ins
    // with cite.
    void SetUp() override {
        dir = zeltest::scratchFolder("e2e-names");
        site = dir / "サイト";
        fs::create_directories(site / "写真");
        fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "pages_img" / "photo.png", site / "写真" / "写真.png");
        std::ofstream(site / "日本.html") << "<html><body>日本</body></html>\n";
        std::ofstream(site / "ページ.html") << "<html><body>ページ</body></html>\n";
        page = site / "索引.html";
        std::ofstream(page) << "<html><head><title>索引</title></head><body>\n"
                               "<p><a id=\"a1\" href=\"日本.html\">日本</a>\n"
                               "<a id=\"a2\" href=\"%E6%97%A5%E6%9C%AC.html#top\">escaped</a>\n"
                               "<img id=\"i\" src=\"old.png\" alt=\"\">\n"
                               "<ins id=\"n\" cite=\"old.html\">new</ins></p>\n"
                               "</body></html>\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    Result run(const std::vector<std::string>& args) {
        // XDG_DATA_HOME keeps user data inside the scratch folder; LC_ALL=C takes away any locale
        // help, so the names must be handled as bytes.
        return zeltest::runZelattr(args, dir, {"XDG_DATA_HOME=" + (dir / "data").string(), "LC_ALL=C"});
    }

    fs::path dir, site, page;
};

TEST_F(JapaneseNames, LinksToJapaneseFilesShowTheirPages) {
    // Each link is shown plainly and again as its line in JSON, which also covers the escaped href
    // with its #top fragment.
    for (const char* link : {"a#a1", "a#a2"}) {
        Result r = run({"show", page.string(), "--select", link});
        EXPECT_EQ(r.exit, 0) << link << ": " << r.err;
        Result line = run({"show", page.string(), "--select", link, "--line", "--json"});
        EXPECT_EQ(line.exit, 0) << link << ": " << line.err;
    }
}

TEST_F(JapaneseNames, ImageBrowseAndNaturalSize) {
    std::string before = readAll(page);
    // Browse is given an absolute path, yet the expected src is relative to the page's folder;
    // natural size then reads 37 by 21 from the copied PNG.
    Result r = run({"edit", page.string(), "--select", "#i", "--click", "IDC_IMG_BROWSE", "--file",
                    (site / "写真" / "写真.png").string(), "--click", "IDC_IMG_NATURAL_SIZE", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(readAll(page).find("<img id=\"i\" src=\"写真/写真.png\" alt=\"\" width=\"37\" height=\"21\">"),
              std::string::npos)
        << readAll(page);
}

TEST_F(JapaneseNames, CiteBrowseOfAJapanesePage) {
    Result r = run({"edit", page.string(), "--select", "#n", "--click", "IDC_CITE_BROWSE", "--file",
                    (site / "ページ.html").string(), "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    // The chosen page sits next to 索引.html, so cite becomes the bare file name.
    EXPECT_NE(readAll(page).find("<ins id=\"n\" cite=\"ページ.html\">"), std::string::npos) << readAll(page);
}

TEST_F(JapaneseNames, EveryCommandOnAPageInAJapaneseFolder) {
    Result elements = run({"elements", page.string()});
    EXPECT_EQ(elements.exit, 0) << elements.err;
    // Nothing is set, so the copy written through -o must match the page exactly.
    Result edit = run({"edit", page.string(), "--select", "#a1", "--line", "--ok", "-o", (site / "写し.html").string()});
    EXPECT_EQ(edit.exit, 0) << edit.err;
    EXPECT_EQ(readAll(site / "写し.html"), readAll(page));
    Result roundtrip = run({"roundtrip", page.string()});
    EXPECT_EQ(roundtrip.exit, 0) << roundtrip.err;
}

}  // namespace
