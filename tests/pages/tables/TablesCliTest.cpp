// The table pages through `zelattr show` and `zelattr edit` on copies of
// the fixture pages: every table element opens the table's sheet; each edit
// changes exactly its bytes of the page, in UTF-8 and in Shift_JIS; a
// refused input exits 3 with the page's message and writes nothing.

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

// Replaces the first occurrence only. A missing from fails non-fatally and returns the text
// unchanged, so the later comparison shows the difference.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string toSjis(const std::string& utf8) {
    std::string out;
    // printf '%s' passes the text literally, so percent signs and backslashes in it are not
    // interpreted. iconv then converts it to Shift_JIS.
    FILE* pipe = ::popen(("printf '%s' " + zeltest::shellQuoted(utf8) + " | iconv -f UTF-8 -t SHIFT_JIS").c_str(), "r");
    // If the pipe cannot be opened, an empty string is returned; pclose's status is not checked,
    // so a failed conversion yields empty or partial output.
    if (!pipe)
        return out;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

class TablesCli : public ::testing::Test {
protected:
    // Every fixture file is copied into a scratch folder, so edits never reach the data directory;
    // TearDown deletes the folder.
    void SetUp() override {
        dir = zeltest::scratchFolder("pages-tables");
        for (const auto& entry : fs::directory_iterator(fs::path(ZEL_TEST_DATA_DIR) / "tables"))
            fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }

    Result run(const std::vector<std::string>& args) { return zeltest::runZelattr(args, dir); }

    fs::path dir;
};

TEST_F(TablesCli, EveryTableElementOpensTheTableSheet) {
    // Dialog pages: 1310 table, 1306 row, 1307 cell, 1445 columns, 1558 style.
    struct Case {
        const char* selector;
        std::vector<int> pages;
        int shown;
    };
    const Case cases[] = {
        {"table#t1", {1310, 1445, 1558}, 1310}, {"thead", {1310, 1445, 1558}, 1310},
        {"tbody", {1310, 1445, 1558}, 1310},    {"tr#r1", {1310, 1306, 1445, 1558}, 1306},
        {"td#c12", {1310, 1306, 1307, 1445, 1558}, 1307}, {"th#hc1", {1310, 1306, 1307, 1445, 1558}, 1307},
        {"col:nth(2)", {1310, 1445, 1558}, 1445}, {"colgroup", {1310, 1445, 1558}, 1445},
    };
    fs::path page = dir / "table.html";
    for (const Case& c : cases) {
        Result r = run({"show", page.string(), "--select", c.selector});
        ASSERT_EQ(r.exit, 0) << c.selector << ": " << r.err;
        std::string listed;
        // Each "dialog " is followed by a four-digit page id. 7 is the length of "dialog ", so the
        // substring is the id, collected in output order.
        for (size_t at = r.out.find("dialog "); at != std::string::npos; at = r.out.find("dialog ", at + 1))
            listed += r.out.substr(at + 7, 4) + " ";
        std::string expected;
        for (int id : c.pages)
            expected += std::to_string(id) + " ";
        EXPECT_EQ(listed, expected) << c.selector;
        // The page marked with "* " before "dialog" is the one shown first for that selector.
        EXPECT_NE(r.out.find("* dialog " + std::to_string(c.shown)), std::string::npos) << c.selector;
    }
}

// The same three edits on the UTF-8 page and on its Shift_JIS copy.
struct Edit {
    const char* name;
    std::vector<std::string> actions;
    std::string from, to;  // UTF-8; converted for the Shift_JIS page
};

const Edit kEdits[] = {
    {"cell colour", {"--select", "td#c12", "--set", "IDC_TD_COLOR=#00FF00", "--ok"},
     "<td id=\"c12\">", "<td id=\"c12\" bgcolor=\"#00FF00\">"},
    {"table border", {"--select", "table#t1", "--set", "IDC_TABLE_BORDER=4", "--ok"},
     "<table id=\"t1\" border=\"1\"", "<table id=\"t1\" border=\"4\""},
    {"column width", {"--select", "col:nth(1)", "--set", "IDC_COL_WIDTH=120", "--ok"},
     "<col width=\"80\">", "<col width=\"120\">"},
};

TEST_F(TablesCli, EditsChangeOnlyTheirBytes) {
    // Each edit recopies the pristine file, so edits never accumulate. On the Shift_JIS copy, from
    // and to are converted first, so only the edited bytes may differ.
    for (const char* file : {"table.html", "table-sjis.html"}) {
        bool sjis = std::string(file) == "table-sjis.html";
        for (const Edit& e : kEdits) {
            fs::path page = dir / file;
            fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "tables" / file, page, fs::copy_options::overwrite_existing);
            std::string before = readAll(page);
            std::vector<std::string> args{"edit", page.string()};
            args.insert(args.end(), e.actions.begin(), e.actions.end());
            Result r = run(args);
            ASSERT_EQ(r.exit, 0) << file << ", " << e.name << ": " << r.err << r.out;
            std::string from = sjis ? toSjis(e.from) : e.from;
            std::string to = sjis ? toSjis(e.to) : e.to;
            EXPECT_EQ(readAll(page), replaced(before, from, to)) << file << ", " << e.name;
        }
    }
}

TEST_F(TablesCli, RefusedNumbersWriteNothing) {
    struct Case {
        const char* selector;
        const char* field;
    };
    // Non-numeric input and 30000 (above the 29999 the message names) must all be refused.
    const Case cases[] = {
        {"td#c12", "IDC_TD_WIDTH=abc"},
        {"td#c12", "IDC_TD_HEIGHT=30000"},
        {"table#t1", "IDC_TABLE_WIDTH=30000"},
        {"table#t1", "IDC_TABLE_PADDING=x1"},
        {"col:nth(1)", "IDC_COL_WIDTH=wide"},
    };
    fs::path page = dir / "table.html";
    // Read once: every case must leave the file exactly as it was.
    std::string before = readAll(page);
    for (const Case& c : cases) {
        Result r = run({"edit", page.string(), "--select", c.selector, "--set", c.field, "--ok"});
        EXPECT_EQ(r.exit, 3) << c.field << ": " << r.err;
        EXPECT_EQ(r.out, "29999までの値を指定してください。\n") << c.field;
        EXPECT_EQ(readAll(page), before) << c.field;
    }
}

TEST_F(TablesCli, SeveralCellsTakeOneColour) {
    fs::path page = dir / "table.html";
    std::string before = readAll(page);
    // A show run first confirms that the three-cell selector is accepted.
    Result show = run({"show", page.string(), "--select", "tr#r2 td"});
    ASSERT_EQ(show.exit, 0) << show.err;
    Result r = run({"edit", page.string(), "--select", "tr#r2 td", "--set", "IDC_TD_COLOR=yellow", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err << r.out;
    std::string expected = replaced(before, "<td id=\"c21\">", "<td id=\"c21\" bgcolor=\"yellow\">");
    // c22 already has NOWRAP; the new BGCOLOR goes after it.
    expected = replaced(expected, "<td id=\"c22\" nowrap>", "<td id=\"c22\" nowrap bgcolor=\"yellow\">");
    expected = replaced(expected, "<td id=\"c23\">", "<td id=\"c23\" bgcolor=\"yellow\">");
    EXPECT_EQ(readAll(page), expected);
}

TEST_F(TablesCli, CellBecomesHeader) {
    fs::path page = dir / "table.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "td#c21", "--check", "IDC_TD_TYPE_TH", "--set",
                    "IDC_TD_COLOR=silver", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err << r.out;
    // Checking the TH option renames both tags, keeps the content, and applies the colour in the
    // same run.
    EXPECT_EQ(readAll(page), replaced(before, "<td id=\"c21\">大阪</td>", "<th id=\"c21\" bgcolor=\"silver\">大阪</th>"));
}

TEST_F(TablesCli, StylePresetNamesTheTable) {
    fs::path page = dir / "table.html";
    Result r = run({"edit", page.string(), "--select", "table#t2", "--tab", "表のスタイル", "--choose",
                    "IDC_TABLE_DESIGN_LIST=桜", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err << r.out;
    std::string saved = readAll(page);
    // The table's id becomes ZTS_SAKURA followed by 12 digits. The preset class goes on the table
    // and the odd class on a row, and the stylesheet is referenced.
    EXPECT_TRUE(std::regex_search(saved, std::regex("<table id=\"ZTS_SAKURA[0-9]{12}\" class=\"zts-sakura\">")))
        << saved;
    EXPECT_NE(saved.find("<tr class=\"zts-sakura-odd\">"), std::string::npos) << saved;
    EXPECT_NE(saved.find("tblstyle.css"), std::string::npos) << saved;
}

}  // namespace

#ifdef ZEL_HAVE_GUI
#include <QImage>

namespace {

// Built only with a GUI. The shot writes a PNG of the style page with the header option on.
TEST_F(TablesCli, ShotOfTheStylePageDrawsThePreview) {
    fs::path png = dir / "style.png";
    Result r = run({"shot", (dir / "table.html").string(), "--select", "table#t2", "--tab", "表のスタイル", "--choose",
                    "IDC_TABLE_DESIGN_LIST=藍の縞", "--check", "IDC_TABLE_DESIGN_HEADER", "-o", png.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    QImage image(QString::fromStdString(png.string()));
    ASSERT_FALSE(image.isNull());
    // The heading row's fill and the even rows' fill of the preset.
    int heading = 0, even = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Alpha is masked off, so only exact RGB matches of the two fills are counted; each
            // must cover more than 1000 pixels.
            QRgb p = image.pixel(x, y) & 0xFFFFFF;
            heading += p == 0x2b4a7a;
            even += p == 0xe3eaf5;
        }
    EXPECT_GT(heading, 1000);
    EXPECT_GT(even, 1000);
}

}  // namespace
#endif
