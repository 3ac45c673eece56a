// zelattr show and edit, run as a user runs them on fixture pages: what the
// sheet shows, what an edit writes, and the exit codes.

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include <algorithm>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

class Cli : public ::testing::Test {
protected:
    void SetUp() override { dir = zeltest::scratchFolder("e2e"); }
    void TearDown() override { fs::remove_all(dir); }

    /// A copy of the fixture page in the test's directory.
    fs::path copyOf(const char* fixture) {
        fs::path to = dir / fixture;
        fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "e2e" / fixture, to, fs::copy_options::overwrite_existing);
        return to;
    }

    Result run(const std::vector<std::string>& args) { return zeltest::runZelattr(args, dir); }

    fs::path dir;
};

/// The tag sources the rows show, in order ("<em id=\"e1\">"...).
std::vector<std::string> rowSources(const std::string& json) {
    std::vector<std::string> out;
    const std::string key = "\"name\": \"IDC_UNKNOWN_SOURCE\"";
    for (size_t at = json.find(key); at != std::string::npos; at = json.find(key, at + 1)) {
        size_t text = json.find("\"text\": \"", at);
        size_t end = json.find("\"\n", text);
        out.push_back(json.substr(text + 9, end - text - 9));
    }
    return out;
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST_F(Cli, LineOfAnEmphasisInNestedCellsHasTheRowsOfTheRules) {
    fs::path page = copyOf("nested.html");
    Result r = run({"show", page.string(), "--select", "#e1", "--line", "--json"});
    ASSERT_EQ(r.exit, 0) << r.err;
    // EM (on the phrase page), the inner cell, the outer cell and BODY;
    // STRONG, the rows, the sections and both tables are left out. The
    // cells' rows are their tables' sheets; BODY has the page's own pages.
    EXPECT_EQ(rowSources(r.out), (std::vector<std::string>{}));
    EXPECT_EQ(count(r.out, "\"template\": 1335"), 1u);
    EXPECT_EQ(count(r.out, "\"template\": 1334"), 1u);
    EXPECT_NE(r.out.find("\"currentRow\": 0"), std::string::npos);
    EXPECT_NE(r.out.find("\"activePage\": 0"), std::string::npos);
    EXPECT_EQ(count(r.out, "\"active\": true"), 1u);
    // The cells' rows are their tables' sheets (with the cell page).
    EXPECT_EQ(count(r.out, "\"template\": 1307"), 2u);
    EXPECT_EQ(count(r.out, "\"template\": 1318"), 0u);
}

TEST_F(Cli, ShowNamesTheCaretByOffsetOrLineAndColumn) {
    fs::path page = copyOf("nested.html");
    std::string source = readAll(page);
    size_t span = source.find("<span") + 2;  // inside the start tag
    Result byOffset = run({"show", page.string(), "--at", std::to_string(span)});
    ASSERT_EQ(byOffset.exit, 0) << byOffset.err;
    EXPECT_NE(byOffset.out.find("IDC_SPAN_ID ID: \"s\""), std::string::npos) << byOffset.out;
    // In the text of the paragraph: the paragraph's page.
    Result byLine = run({"show", page.string(), "--at", "11:14"});
    ASSERT_EQ(byLine.exit, 0) << byLine.err;
    EXPECT_NE(byLine.out.find("IDC_P_KIND"), std::string::npos) << byLine.out;
    // Columns count characters of the page's encoding.
    fs::path sjis = copyOf("sjis.html");
    Result wide = run({"show", sjis.string(), "--at", "2:18"});
    ASSERT_EQ(wide.exit, 0) << wide.err;
    EXPECT_NE(wide.out.find("dialog 1333"), std::string::npos) << wide.out;  // the B's character page
}

TEST_F(Cli, FramesOpenTheFrameLine) {
    fs::path page = copyOf("frames.html");
    Result r = run({"show", page.string(), "--select", "frame#menu", "--json"});
    ASSERT_EQ(r.exit, 0) << r.err;
    // The frame and the frameset the top one encloses.
    EXPECT_EQ(count(r.out, "\"template\": 1345"), 1u);
    EXPECT_EQ(count(r.out, "\"template\": 1344"), 1u);
    Result top = run({"show", page.string(), "--select", "#top"});
    EXPECT_EQ(top.exit, 4);
    EXPECT_NE(top.err.find("変更可能なタグがありません。"), std::string::npos) << top.err;
}

TEST_F(Cli, EditOnTheSecondRowWritesOnlyThatElement) {
    fs::path page = copyOf("nested.html");
    std::string before = readAll(page);
    fs::path out = dir / "out.html";
    Result r = run({"edit", page.string(), "--select", "#e1", "--line", "--check", "IDC_EMPH_CODE", "--row",
                    "1", "--tab", "セル", "--set", "IDC_TD_COLOR=red", "--ok", "-o", out.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), before);  // -o leaves the page alone
    std::string after = readAll(out);
    EXPECT_NE(after.find("<td id=\"cell\" bgcolor=\"red\">"), std::string::npos) << after;
    EXPECT_EQ(after.find("<code>"), std::string::npos) << after;  // the first row was not on show
}

TEST_F(Cli, SwitchingRowsAndBackKeepsWhatWasTyped) {
    fs::path page = copyOf("nested.html");
    Result r = run({"edit", page.string(), "--select", "#e1", "--line", "--check", "IDC_EMPH_CODE", "--row", "2",
                    "--row", "0", "--ok", "--changes"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(readAll(page).find("<em id=\"e1\"><code>emphasis</code></em>"), std::string::npos) << readAll(page);
    EXPECT_FALSE(r.out.empty());  // the change list
}

TEST_F(Cli, EditsACommentAndLeavesItWhenNothingChanged) {
    fs::path page = copyOf("nested.html");
    std::string before = readAll(page);
    Result same = run({"edit", page.string(), "--at", "9:6", "--ok", "--changes"});
    ASSERT_EQ(same.exit, 0) << same.err;
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(readAll(page), before);

    Result changed = run({"edit", page.string(), "--at", "9:6", "--set", "IDC_HOST_COMMENT_TEXT= another note ", "--ok"});
    ASSERT_EQ(changed.exit, 0) << changed.err;
    std::string after = readAll(page);
    EXPECT_NE(after.find("<!-- another note -->"), std::string::npos) << after;
    EXPECT_EQ(after.size(), before.size() + 6);
}

TEST_F(Cli, OneSetTypesSeveralLines) {
    fs::path page = copyOf("nested.html");
    Result r = run({"edit", page.string(), "--at", "9:6", "--set", "IDC_HOST_COMMENT_TEXT= first\\n\\tsecond ", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    std::string after = readAll(page);
    EXPECT_NE(after.find("<!-- first\n\tsecond -->"), std::string::npos) << after;
}

TEST_F(Cli, TheFileChooserGivesTheAddressFromThePage) {
    ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);  // the link pages' recent lists
    fs::create_directories(dir / "pages" / "img");
    fs::create_directories(dir / "other");
    std::ofstream(dir / "pages" / "img" / "c.html") << "<html></html>\n";
    std::ofstream(dir / "other" / "b.html") << "<html></html>\n";
    fs::path far = dir / "other" / "b.html";
    struct Case {
        fs::path chosen;
        bool siteRoot;  // the site is dir, else the page's folder
        std::string href;
    } cases[] = {
        {dir / "pages" / "img" / "c.html", false, "img/c.html"},
        {far, true, "../other/b.html"},
        {far, false, "file://" + far.string()},  // outside the site
    };
    for (const Case& c : cases) {
        fs::path page = dir / "pages" / "link.html";
        std::ofstream(page) << "<html><body><a id=\"a\" href=\"old.html\">link</a></body></html>\n";
        std::vector<std::string> args = {"edit", page.string(), "--select", "#a", "--click", "IDC_LINK_FILE_BUTTON",
                                         "--file", c.chosen.string(), "--ok"};
        if (c.siteRoot)
            args.insert(args.end() - 1, {"--option", "site.root=" + dir.string()});
        Result r = run(args);
        ASSERT_EQ(r.exit, 0) << c.href << ": " << r.err;
        EXPECT_NE(readAll(page).find("href=\"" + c.href + "\""), std::string::npos) << readAll(page);
    }
}

TEST_F(Cli, ARefusedCheckWritesNothing) {
    fs::path page = dir / "refused.html";
    std::ofstream(page) << "<html><body><p><nobr id=\"item\">item</nobr></p></body></html>\n";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "nobr#item", "--set", "20794=<tr>", "--ok"});
    EXPECT_EQ(r.exit, 3) << r.err;
    EXPECT_EQ(r.out, "<tr> タグはこの位置に置くことができません。\n");
    EXPECT_EQ(readAll(page), before);
}

TEST_F(Cli, CancelWritesNothing) {
    fs::path page = copyOf("nested.html");
    std::string before = readAll(page);
    auto stamp = fs::last_write_time(page);
    Result r = run({"edit", page.string(), "--select", "#s", "--set", "IDC_SPAN_ID=other", "--cancel"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), before);
    EXPECT_EQ(fs::last_write_time(page), stamp);
}

// -o saves as a careful editor does: through a symbolic link, never over a
// device, a FIFO or a read-only file, never to an empty name; "-" is the
// standard output.
TEST_F(Cli, SavingWithOutputKeepsWhatIsThere) {
    fs::path page = copyOf("nested.html");
    std::string before = readAll(page);
    auto edit = [&](const std::string& out) {
        return run({"edit", page.string(), "--select", "#s", "--set", "IDC_SPAN_CLASS=changed", "--ok", "-o", out});
    };
    fs::path real = dir / "real.html";
    std::ofstream(real) << "old";
    fs::create_symlink("real.html", dir / "link.html");
    Result linked = edit((dir / "link.html").string());
    ASSERT_EQ(linked.exit, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(dir / "link.html"));
    EXPECT_NE(readAll(real).find("class=\"changed\""), std::string::npos);

    Result toStdout = edit("-");
    ASSERT_EQ(toStdout.exit, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, readAll(real));

    fs::path readOnly = dir / "read-only.html";
    std::ofstream(readOnly) << "kept";
    fs::permissions(readOnly, fs::perms(0444));
    fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Refused {
        std::string out;
        int exit;
        const char* message;
    } refused[] = {
        {"", 2, "-o needs a file name"},
        {"/dev/null", 1, "not a regular file"},
        {fifo.string(), 1, "not a regular file"},
        {readOnly.string(), 1, "read-only"},
    };
    for (const Refused& c : refused) {
        Result r = edit(c.out);
        EXPECT_EQ(r.exit, c.exit) << c.out << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.out << ": " << r.err;
    }
    EXPECT_EQ(readAll(page), before);
    EXPECT_EQ(readAll(readOnly), "kept");
    EXPECT_TRUE(fs::is_fifo(fifo));
    Result roundtripEmpty = run({"roundtrip", page.string(), "-o", ""});
    EXPECT_EQ(roundtripEmpty.exit, 2);
    EXPECT_EQ(roundtripEmpty.out, "");
}

// A save that hits the file size limit fails cleanly: the page is as it
// was and no temporary file stays behind.
TEST_F(Cli, ASaveBeyondTheFileSizeLimitLeavesNothingBehind) {
    fs::path page = dir / "big.html";
    std::ofstream(page) << "<html><body><p><span id=\"s\">" << std::string(20000, 'x') << "</span></p></body></html>\n";
    std::string before = readAll(page);
    fs::path err = dir / "err.txt";
    std::string command = "ulimit -f 8; exec " + zeltest::shellQuoted(ZELATTR_BIN) + " edit " +
                          zeltest::shellQuoted(page.string()) +
                          " --select '#s' --set IDC_SPAN_CLASS=q --ok 2>" + zeltest::shellQuoted(err.string());
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1) << readAll(err);
    EXPECT_NE(readAll(err).find("File too large"), std::string::npos) << readAll(err);
    EXPECT_EQ(readAll(page), before);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"big.html", "err.txt"}));
}

TEST_F(Cli, AScriptFilePlaysItsActions) {
    fs::path page = copyOf("nested.html");
    fs::path script = dir / "actions.txt";
    std::ofstream(script) << "# another class for the span\nset IDC_SPAN_CLASS \"hint x\"\nok\n";
    Result r = run({"edit", page.string(), "--select", "#s", "--script", script.string()});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(readAll(page).find("<p id=\"p\">paragraph <span id=\"s\" class=\"hint x\">span"), std::string::npos)
        << readAll(page);
}

TEST_F(Cli, NoBookForTheSelection) {
    fs::path page = copyOf("nested.html");
    // A rollover image that is not the rollover's source.
    Result r = run({"show", page.string(), "--select", "#swap"});
    EXPECT_EQ(r.exit, 4);
    EXPECT_NE(r.err.find("no attribute dialog"), std::string::npos) << r.err;
}

TEST_F(Cli, BadArguments) {
    fs::path page = copyOf("nested.html");
    std::string before = readAll(page);
    struct Case {
        std::vector<std::string> args;
    } cases[] = {
        {{"edit", page.string(), "--select", "#s", "--set", "20794=<b>"}},                // no --ok or --cancel
        {{"edit", page.string(), "--select", "#s", "--bogus", "--ok"}},                   // unknown flag
        {{"show", page.string(), "--at", "ten"}},                                           // not an offset
        {{"show", page.string()}},                                                          // no selection
        {{"show", page.string(), "--select", "p:nth(0)"}},                                 // nth counts from 1
        {{"show", page.string(), "--select", "#nothing"}},                                 // names nothing
        {{"show", page.string(), "--at", "999:1"}},                                        // no such line
        {{"edit", page.string(), "--select", "#s", "--set", "99999=x", "--ok"}},          // no such control
        {{"show", page.string(), "--select", "#s", "--mode", "Z"}},                        // bad setting
    };
    for (const Case& c : cases) {
        Result r = run(c.args);
        EXPECT_EQ(r.exit, 2) << c.args.back() << ": " << r.err;
        EXPECT_FALSE(r.err.empty());
    }
    EXPECT_EQ(readAll(page), before);
    Result missing = run({"show", (dir / "missing.html").string(), "--at", "1"});
    EXPECT_EQ(missing.exit, 1);
}

// Asking for help is not an error: every command answers --help, and
// "zelattr help CMD", with its usage on stdout and exit 0.
TEST_F(Cli, HelpForEveryCommand) {
    Result list = run({"help"});
    ASSERT_EQ(list.exit, 0);
    std::vector<std::string> names;
    std::istringstream lines(list.out);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 2 && line.rfind("  ", 0) == 0 && std::islower(static_cast<unsigned char>(line[2])))
            names.push_back(line.substr(2, line.find(' ', 2) - 2));
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{name, "--help"}, std::vector<std::string>{"help", name}}) {
            Result r = run(args);
            EXPECT_EQ(r.exit, 0) << args[0] << " " << args[1] << ": " << r.err;
            EXPECT_NE(r.out.find("usage"), std::string::npos) << args[0] << " " << args[1];
        }
    }
}

// OK without a change leaves the file alone, time stamp and all.
TEST_F(Cli, AnUnchangedPageIsNotWrittenAgain) {
    fs::path page = copyOf("nested.html");
    auto stamp = fs::last_write_time(page);
    fs::last_write_time(page, stamp - std::chrono::hours(1));
    stamp = fs::last_write_time(page);
    Result r = run({"edit", page.string(), "--select", "#s", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(fs::last_write_time(page), stamp);
}

// --changes shows the lines that differ in the saved file, decoded from
// the page's encoding: a replaced start tag is one changed line, not the
// nodes that moved into the new element.
TEST_F(Cli, ChangesShowTheLinesThatDiffer) {
    fs::path page = dir / "c.html";
    std::ofstream(page) << "<html><body>\n<p><nobr id=\"n\" class=\"a\">x <b>y</b></nobr></p>\n</body></html>\n";
    Result r = run({"edit", page.string(), "--select", "#n", "--set", "IDC_UNKNOWN_SOURCE=<nobr id=\"n\" class=\"b\">",
                    "--ok", "--changes"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out,
              "@@ line 2 @@\n"
              "- <p><nobr id=\"n\" class=\"a\">x <b>y</b></nobr></p>\n"
              "+ <p><nobr id=\"n\" class=\"b\">x <b>y</b></nobr></p>\n");
}

// An item can be named by the value in its parentheses ("top" for
// "上 (top)"); a name that matches nothing lists the items.
TEST_F(Cli, ChooseTakesTheValueOfAnItem) {
    fs::path page = dir / "img.html";
    std::ofstream(page) << "<html><body><p><img id=\"i\" src=\"a.png\" alt=\"a\"></p></body></html>\n";
    Result r = run({"edit", page.string(), "--select", "#i", "--choose", "IDC_IMG_ALIGN=top", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(readAll(page).find("align=\"top\""), std::string::npos) << readAll(page);
    Result bad = run({"edit", page.string(), "--select", "#i", "--choose", "IDC_IMG_ALIGN=nowhere", "--ok"});
    EXPECT_EQ(bad.exit, 2);
    EXPECT_NE(bad.err.find("\"中央 (middle)\""), std::string::npos) << bad.err;
}

// Rows of the generic page say which tag they edit.
TEST_F(Cli, GenericRowsNameTheirTag) {
    fs::path page = dir / "nobr.html";
    std::ofstream(page) << "<html><body><p><nobr id=\"n\">x</nobr></p></body></html>\n";
    Result r = run({"show", page.string(), "--select", "#n"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_NE(r.out.find("row 0 * \"その他のタグ (NOBR)\""), std::string::npos) << r.out;
}

TEST_F(Cli, WithoutTheGuiTheGuiCommandsSaySo) {
#ifdef ZEL_HAVE_GUI
    GTEST_SKIP() << "built with the GUI";
#else
    fs::path page = copyOf("nested.html");
    std::string before = readAll(page);
    fs::path png = dir / "dialog.png";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"shot", page.string(), "--select", "#s", "-o", png.string()},
          std::vector<std::string>{"gui", page.string(), "--select", "#s"},
          std::vector<std::string>{"shot-template", "1318", "-o", png.string()}}) {
        Result r = run(args);
        EXPECT_EQ(r.exit, 1) << args.front();
        EXPECT_NE(r.err.find("built without the GUI"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(png));
    EXPECT_EQ(readAll(page), before);
#endif
}

// The renderer is a module the picture and screen commands load; when it
// cannot be loaded they say so and fail, and nothing is written.
TEST_F(Cli, WithoutTheirModuleTheGuiCommandsSaySo) {
#ifndef ZEL_HAVE_GUI
    GTEST_SKIP() << "built without the GUI";
#else
    fs::path page = copyOf("nested.html");
    std::string before = readAll(page);
    fs::path png = dir / "dialog.png";
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"shot", page.string(), "--select", "#s", "-o", png.string()},
          std::vector<std::string>{"gui", page.string(), "--select", "#s"},
          std::vector<std::string>{"shot-template", "1318", "-o", png.string()}}) {
        zeltest::ZelattrRun r =
            zeltest::runZelattr(args, dir, {"ZELATTR_GUI_MODULE=" + (dir / "missing-gui.so").string()});
        EXPECT_EQ(r.exit, 1) << args.front();
        EXPECT_NE(r.err.find("cannot load the GUI module"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(png));
    EXPECT_EQ(readAll(page), before);
    // A batch command needs no module at all.
    zeltest::ZelattrRun show =
        zeltest::runZelattr({"show", page.string(), "--select", "#s"}, dir, {"ZELATTR_GUI_MODULE=/nonexistent"});
    EXPECT_EQ(show.exit, 0) << show.err;
#endif
}

}  // namespace
