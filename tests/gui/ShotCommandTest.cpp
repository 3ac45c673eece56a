// zelattr shot and gui as a user runs them: a readable picture of a line
// book's sheet on a chosen row, clear errors for bad arguments, a dialog
// the actions close, and a gui with no display to show it on.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using Result = zeltest::ZelattrRun;

class ShotCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("shot");
        page = (fs::path(ZEL_TEST_DATA_DIR) / "gui" / "line.html").string();
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs zelattr with args (after environment settings in env, "NAME=VALUE" or "-u NAME").
    Result run(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        return zeltest::runZelattr(args, dir, env);
    }

    fs::path dir;
    std::string page;
};

}  // namespace

TEST_F(ShotCommand, DrawsTheLineBookOnTheRowAsked) {
    fs::path png = dir / "line.png";
    Result r = run({"shot", page, "--select", "#word", "--line", "--row", "2", "--set",
                    "IDC_SPAN_CLASS=段落", "-o", png.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 300);
    EXPECT_GT(image.height(), 250);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);
    // Nothing is saved by a picture.
    std::ifstream in(page);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("段落"), std::string::npos);
}

TEST_F(ShotCommand, BadArgumentsAndClosedDialogsAreClearErrors) {
    struct Case {
        std::vector<std::string> args;
        int exit;
        const char* says;
    };
    std::string png = (dir / "x.png").string();
    const Case cases[] = {
        {{"shot", page, "--select", "#word"}, 2, "-o FILE.png"},
        {{"shot", page, "--select", "#word", "--bogus", "1", "-o", png}, 2, "--bogus"},
        {{"shot", page, "--select", "#word", "--click", "99999", "-o", png}, 2, "99999"},
        {{"shot", page, "--select", "#nothing", "-o", png}, 2, ""},
        {{"shot", page, "--select", "#word", "--click", "1", "-o", png}, 1, "no picture"},
        {{"shot", page, "--select", "#word", "-o", (dir / "missing" / "x.png").string()}, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.exit, c.exit) << c.args[4] << ": " << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(png));
}

TEST_F(ShotCommand, GuiWithoutADisplaySaysSo) {
    Result none = run({"gui", page, "--select", "#word"}, {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "QT_QPA_PLATFORM"});
    EXPECT_EQ(none.exit, 1);
    EXPECT_NE(none.err.find("no display"), std::string::npos) << none.err;
    Result offscreen = run({"gui", page, "--select", "#word"}, {"QT_QPA_PLATFORM=offscreen"});
    EXPECT_EQ(offscreen.exit, 1);
    EXPECT_NE(offscreen.err.find("shows no windows"), std::string::npos) << offscreen.err;
}
