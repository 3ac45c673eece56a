// The sweep over every fixture page: every dialog of every element, comment
// and processing instruction (and every element's line book), OKed without
// a change, leaves the page's bytes as they were and never crashes. The
// pages include UTF-8, Shift_JIS and EUC-JP pages with Japanese file and
// folder names (tests/data/sweep).

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using Result = zeltest::ZelattrRun;

bool isPage(const fs::path& p) {
    static const char* kExtensions[] = {".html", ".htm", ".shtml", ".xhtml", ".jsp"};
    std::string ext = p.extension().string();
    return std::any_of(std::begin(kExtensions), std::end(kExtensions), [&](const char* e) { return ext == e; });
}

/// Every page under the folders, in a fixed order.
std::vector<fs::path> pagesUnder(const std::vector<fs::path>& folders) {
    std::vector<fs::path> pages;
    for (const fs::path& folder : folders)
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file() && isPage(entry.path()))
                pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    return pages;
}

class Sweep : public ::testing::Test {
protected:
    void SetUp() override { dir = zeltest::scratchFolder("sweep"); }
    void TearDown() override { fs::remove_all(dir); }

    /// Sweeps copies of the pages (a sweep that went wrong must not touch
    /// the fixtures), keeping their folders.
    Result sweep(const fs::path& root, const std::vector<fs::path>& pages) {
        std::vector<std::string> args{"sweep", "--quiet"};
        fs::copy(root, dir / "pages", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const fs::path& page : pages)
            args.push_back((dir / "pages" / page.lexically_relative(root)).string());
        return zeltest::runZelattr(args, dir, {"XDG_DATA_HOME=" + (dir / "data").string()});
    }

    fs::path dir;
};

TEST_F(Sweep, EveryFixturePageComesBackByteForByte) {
    fs::path data = ZEL_TEST_DATA_DIR;
    std::vector<fs::path> pages = pagesUnder({data});
    ASSERT_GT(pages.size(), 20u);
    Result r = sweep(data, pages);
    EXPECT_EQ(r.exit, 0) << r.err;
}

TEST_F(Sweep, TheExamplePages) {
    fs::path examples = ZEL_EXAMPLES_DIR;
    Result r = sweep(examples, pagesUnder({examples}));
    EXPECT_EQ(r.exit, 0) << r.err;
}

TEST_F(Sweep, SaysWhatItOpenedOnEachPage) {
    fs::path page = dir / "ページ.html";
    std::ofstream(page) << "<html><body><p id=\"a\">テキスト</p><!-- メモ --></body></html>\n";
    Result r = zeltest::runZelattr({"sweep", page.string()}, dir);
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(r.out.find(page.string() + ": "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("0 changed the page"), std::string::npos) << r.out;
    Result missing = zeltest::runZelattr({"sweep", (dir / "none.html").string()}, dir);
    EXPECT_EQ(missing.exit, 1);
    EXPECT_NE(missing.err.find("none.html"), std::string::npos) << missing.err;
}

}  // namespace
