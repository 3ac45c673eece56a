// zelattr edit over many elements and pages: --all, several --select,
// folders, a page that fails among good ones, dry runs that write nothing,
// the JSON report and the exit code for "nothing changed".

#include <gtest/gtest.h>

#include <chrono>
#include <map>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;
using zeltest::readAll;

namespace {

void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

size_t count(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// 日本語 and 写真 in Shift_JIS.
const std::string kSjisNihongo = "\x93\xfa\x96\x7b\x8c\xea";
const std::string kSjisShashin = "\x8e\xca\x90\x5e";

class BatchEdit : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("batch");
        site = dir / "サイト";
        data = dir / "data";
        write(site / "a.html",
              "<html><head><title>A</title></head><body>\n"
              "<p><img src=\"logo.png\"> <img src=\"x.png\" alt=\"ある\"></p>\n"
              "<p><a href=\"http://example.com/\">外</a> <a href=\"b.html\">内</a></p>\n"
              "</body></html>\n");
        write(site / "sub" / "b.html",
              "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">"
              "<title>" + kSjisNihongo + "</title></head><body>\n"
              "<p>" + kSjisNihongo + "<img src=\"s.png\"></p>\n"
              "</body></html>\n");
        // A page in UTF-16: read, but refused for editing.
        write(site / "bad.html", std::string("\xff\xfe<\0h\0t\0m\0l\0>\0<\0i\0m\0g\0>\0", 20));
        write(site / "notes.txt", "<img src=\"n.png\">\n");
        write(site / ".hidden" / "c.html", "<html><body><img src=\"h.png\"></body></html>\n");
    }
    void TearDown() override { fs::remove_all(dir); }

    zeltest::ZelattrRun run(std::vector<std::string> args) {
        args.insert(args.begin() + 1, {"--user-data", data.string()});
        return zeltest::runZelattr(args, dir);
    }

    /// Every file under the folder with its bytes and time stamp.
    std::map<std::string, std::pair<std::string, fs::file_time_type>> snapshot() {
        std::map<std::string, std::pair<std::string, fs::file_time_type>> out;
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (e.is_regular_file() && e.path().filename() != "stderr.txt")
                out[e.path().string()] = {readAll(e.path()), fs::last_write_time(e.path())};
        return out;
    }

    fs::path dir, site, data;
};

TEST_F(BatchEdit, AFolderOfPagesGoesOnPastAPageThatFails) {
    std::string hidden = readAll(site / ".hidden" / "c.html"), notes = readAll(site / "notes.txt");
    auto r = run({"edit", site.string(), "--recursive", "--select", "img:not([alt])", "--all", "--set",
                  "IDC_IMG_ALT=写真", "--ok"});
    EXPECT_EQ(r.exit, 1) << r.err;  // the exit of the page that failed
    EXPECT_EQ(readAll(site / "a.html"),
              "<html><head><title>A</title></head><body>\n"
              "<p><img src=\"logo.png\" alt=\"写真\"> <img src=\"x.png\" alt=\"ある\"></p>\n"
              "<p><a href=\"http://example.com/\">外</a> <a href=\"b.html\">内</a></p>\n"
              "</body></html>\n");
    EXPECT_NE(readAll(site / "sub" / "b.html").find("<img src=\"s.png\" alt=\"" + kSjisShashin + "\">"),
              std::string::npos);
    // Not taken: what the glob leaves out, and hidden folders.
    EXPECT_EQ(readAll(site / ".hidden" / "c.html"), hidden);
    EXPECT_EQ(readAll(site / "notes.txt"), notes);
    // One line per page, in order.
    EXPECT_NE(r.err.find((site / "a.html").string() + ": changed (1 of 1 element changed)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((site / "bad.html").string() + ": failed: cannot edit"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((site / "sub" / "b.html").string() + ": changed"), std::string::npos) << r.err;
    EXPECT_EQ(count(r.err, "zelattr edit: "), 3u) << r.err;

    // Again: every IMG has its ALT now; the good pages are unchanged, not rewritten.
    auto again = run({"edit", (site / "a.html").string(), (site / "sub" / "b.html").string(), "--select",
                      "img:not([alt])", "--all", "--set", "IDC_IMG_ALT=写真", "--ok", "--exit-unchanged"});
    EXPECT_EQ(again.exit, 2) << again.err;  // no page has an IMG without ALT
    EXPECT_NE(again.err.find("a.html: no match"), std::string::npos) << again.err;
}

TEST_F(BatchEdit, GlobsAndMissingPages) {
    auto r = run({"edit", site.string(), (dir / "nope.html").string(), "--glob", "*.txt", "--select", "img", "--all",
                  "--set", "IDC_IMG_ALT=n", "--ok"});
    EXPECT_EQ(r.exit, 1) << r.err;
    EXPECT_EQ(readAll(site / "notes.txt"), "<img src=\"n.png\" alt=\"n\">\n");
    EXPECT_NE(r.err.find("nope.html: failed: cannot read"), std::string::npos) << r.err;
    EXPECT_EQ(readAll(site / "a.html").find("alt=\"n\""), std::string::npos);  // not a .txt; no sub-folders
}

// Every target is found before the first change: start tags typed anew
// (each replaces its element) on nested and following elements all land.
TEST_F(BatchEdit, AllReachesEveryMatchThoughEditsReplaceElements) {
    fs::path page = dir / "n.html";
    write(page, "<html><body>\n<p><nobr class=\"a\">1 <nobr class=\"a\">2</nobr></nobr> <nobr class=\"a\">3</nobr>"
                " <nobr class=\"z\">4</nobr></p>\n</body></html>\n");
    auto r = run({"edit", page.string(), "--select", "nobr.a", "--all", "--set",
                  "IDC_UNKNOWN_SOURCE=<nobr class=\"b\">", "--ok", "--json"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), "<html><body>\n<p><nobr class=\"b\">1 <nobr class=\"b\">2</nobr></nobr> "
                             "<nobr class=\"b\">3</nobr> <nobr class=\"z\">4</nobr></p>\n</body></html>\n");
    EXPECT_EQ(count(r.out, "\"result\": \"done\""), 3u) << r.out;
    EXPECT_EQ(count(r.out, "\"old\": \"a\""), 3u) << r.out;

    // Several --select: each its own target, the same actions on each.
    auto two = run({"edit", page.string(), "--select", "nobr.z", "--select", "p > nobr:nth(2)", "--set",
                    "IDC_UNKNOWN_SOURCE=<nobr class=\"c\">", "--ok"});
    ASSERT_EQ(two.exit, 0) << two.err;
    EXPECT_EQ(count(readAll(page), "class=\"c\""), 2u) << readAll(page);
    // Without --all a selector must name one element.
    auto many = run({"edit", page.string(), "--select", "nobr", "--set", "IDC_UNKNOWN_SOURCE=<nobr>", "--ok"});
    EXPECT_EQ(many.exit, 2);
    EXPECT_NE(many.err.find("matches 4 elements"), std::string::npos) << many.err;
    EXPECT_NE(many.err.find("--all"), std::string::npos) << many.err;
}

TEST_F(BatchEdit, DryRunPrintsADiffAndWritesNothing) {
    fs::path page = site / "a.html";
    // A named URL registered for real first: the dry run's dialogs see it.
    auto reg = run({"edit", page.string(), "--select", "a[href^=http]", "--set", "IDC_LINK_REG_NAME=外のサイト",
                    "--click", "IDC_LINK_REGISTER", "--cancel"});
    ASSERT_EQ(reg.exit, 0) << reg.err;
    ASSERT_TRUE(fs::exists(data / "uurl.xml"));
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file())
            fs::last_write_time(e.path(), fs::last_write_time(e.path()) - std::chrono::hours(1));
    auto before = snapshot();

    auto r = run({"edit", page.string(), "--select", "a[href^=http]", "--set", "IDC_LINK_REG_NAME=もう一つ", "--click",
                  "IDC_LINK_REGISTER", "--set", "IDC_LINK_TARGET=_blank", "--ok", "--dry-run"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out, "--- " + page.string() + "\n+++ " + page.string() +
                         "\n"
                         "@@ -1,4 +1,4 @@\n"
                         " <html><head><title>A</title></head><body>\n"
                         " <p><img src=\"logo.png\"> <img src=\"x.png\" alt=\"ある\"></p>\n"
                         "-<p><a href=\"http://example.com/\">外</a> <a href=\"b.html\">内</a></p>\n"
                         "+<p><a href=\"http://example.com/\" target=\"_blank\">外</a> <a href=\"b.html\">内</a></p>\n"
                         " </body></html>\n");
    EXPECT_EQ(snapshot(), before);  // pages and the named-URL list: bytes and time stamps

    // A Shift_JIS page in a batch dry run: its diff in UTF-8, nothing written.
    auto batch = run({"edit", site.string(), "-r", "--select", "img:not([alt])", "--all", "--set", "IDC_IMG_ALT=写真",
                      "--ok", "--dry-run", "--exit-unchanged"});
    EXPECT_EQ(batch.exit, 1) << batch.err;  // bad.html still fails
    EXPECT_NE(batch.out.find("+<p>日本語<img src=\"s.png\" alt=\"写真\"></p>\n"), std::string::npos) << batch.out;
    EXPECT_NE(batch.err.find("not written: dry run"), std::string::npos) << batch.err;
    EXPECT_EQ(snapshot(), before);
}

TEST_F(BatchEdit, JsonReportAndTheExitForNothingChanged) {
    fs::path page = site / "a.html";
    auto r = run({"edit", page.string(), "--select", "img", "--all", "--set", "IDC_IMG_ALT=ある", "--ok", "--json",
                  "--exit-unchanged"});
    ASSERT_EQ(r.exit, 0) << r.err;
    // The report, checked by a small reader: one file, two targets, one of
    // which changed (its ALT was absent).
    const std::string& j = r.out;
    EXPECT_EQ(j.rfind("{", 0), 0u) << j;
    EXPECT_NE(j.find("\"version\": 1"), std::string::npos);
    EXPECT_NE(j.find("\"status\": \"changed\""), std::string::npos);
    EXPECT_NE(j.find("\"written\": true"), std::string::npos);
    EXPECT_EQ(count(j, "\"tag\": \"img\""), 2u);
    EXPECT_EQ(count(j, "\"changed\": true"), 1u) << j;
    EXPECT_NE(j.find("\"name\": \"alt\",\n"), std::string::npos) << j;
    EXPECT_NE(j.find("\"old\": null,"), std::string::npos) << j;
    EXPECT_NE(j.find("\"new\": \"ある\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"selector\": \"body > p:nth(1) > img:nth(1)\""), std::string::npos) << j;
    EXPECT_NE(j.find("\"line\": 2"), std::string::npos) << j;
    EXPECT_EQ(count(j, "{"), count(j, "}"));
    EXPECT_EQ(count(j, "["), count(j, "]"));

    // The same run again changes nothing: exit 5 with the flag, 0 without;
    // the page is not rewritten.
    auto stamp = fs::last_write_time(page);
    auto same = run({"edit", page.string(), "--select", "img", "--all", "--set", "IDC_IMG_ALT=ある", "--ok",
                     "--exit-unchanged", "--changes"});
    EXPECT_EQ(same.exit, 5) << same.err;
    EXPECT_EQ(same.out, "");
    EXPECT_EQ(fs::last_write_time(page), stamp);
    auto plain = run({"edit", page.string(), "--select", "img", "--all", "--set", "IDC_IMG_ALT=ある", "--ok"});
    EXPECT_EQ(plain.exit, 0) << plain.err;
}

// A target that opens no dialog (a rollover's image) is skipped; the page's
// other targets are still edited, and the run says so in its exit.
TEST_F(BatchEdit, ATargetWithoutADialogIsSkipped) {
    fs::path page = dir / "r.html";
    write(page, "<html><body>\n<img id=\"swap\" name=\"swap\" src=\"off.gif\"><a href=\"#\" "
                "onmouseover=\"swap.src='on.gif'\">over</a>\n<img id=\"plain\" src=\"p.gif\">\n</body></html>\n");
    auto r = run({"edit", page.string(), "--select", "img", "--all", "--set", "IDC_IMG_ALT=x", "--ok", "--json"});
    EXPECT_EQ(r.exit, 4) << r.err;
    EXPECT_NE(readAll(page).find("<img id=\"plain\" src=\"p.gif\" alt=\"x\">"), std::string::npos) << readAll(page);
    EXPECT_NE(r.out.find("\"result\": \"no-dialog\""), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("skipped"), std::string::npos) << r.err;
}

}  // namespace
