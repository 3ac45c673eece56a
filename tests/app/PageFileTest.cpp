// Writing a page the way a careful editor does: through a symbolic link to
// its target, in place for a file with other names, never over something
// that is not a regular file or is read-only, keeping the file's mode, and
// never leaving a temporary file behind.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>
#include <unistd.h>

#include "app/PageFile.h"
#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;

class PageFileSave : public ::testing::Test {
protected:
    void SetUp() override { dir = zeltest::scratchFolder("pagefile"); }
    void TearDown() override { fs::remove_all(dir); }

    fs::path file(const char* name, const std::string& bytes) {
        fs::path p = dir / name;
        std::ofstream(p) << bytes;
        return p;
    }
    /// The names in the folder: a save leaves no temporary file.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    fs::path dir;
};

TEST_F(PageFileSave, WritesThroughLinksAndKeepsTheMode) {
    fs::path target = file("real.html", "old");
    ::chmod(target.c_str(), 0640);
    fs::create_symlink("real.html", dir / "link.html");
    std::string error;
    ASSERT_TRUE(zelattr::writeFileAtomically((dir / "link.html").string(), "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(dir / "link.html"));
    EXPECT_EQ(readAll(target), "new");
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms(0640));

    // A file with a second name stays one file.
    fs::create_hard_link(target, dir / "second.html");
    ASSERT_TRUE(zelattr::writeFileAtomically(target.string(), "newer", error)) << error;
    EXPECT_EQ(readAll(dir / "second.html"), "newer");
    EXPECT_EQ(fs::hard_link_count(target), 2u);

    // A link to a file not there yet makes the file.
    fs::create_symlink("made.html", dir / "dangling.html");
    ASSERT_TRUE(zelattr::writeFileAtomically((dir / "dangling.html").string(), "made", error)) << error;
    EXPECT_EQ(readAll(dir / "made.html"), "made");
    EXPECT_EQ(names(), (std::vector<std::string>{"dangling.html", "link.html", "made.html", "real.html", "second.html"}));
}

TEST_F(PageFileSave, RefusesWhatIsNoPlaceForAPage) {
    fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::path readOnly = file("read-only.html", "kept");
    ::chmod(readOnly.c_str(), 0444);
    fs::create_directory(dir / "folder");
    fs::create_symlink("fifo", dir / "link-to-fifo");
    struct Case {
        std::string path;
        const char* message;
    } cases[] = {
        {"", "no file name"},
        {fifo.string(), "not a regular file"},
        {(dir / "link-to-fifo").string(), "not a regular file"},
        {"/dev/null", "not a regular file"},
        {(dir / "folder").string(), "not a regular file"},
        {readOnly.string(), "read-only"},
        {(dir / "missing" / "page.html").string(), "No such file"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(zelattr::writeFileAtomically(c.path, "new", error)) << c.path;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.path << ": " << error;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(readAll(readOnly), "kept");
    EXPECT_EQ(names(), (std::vector<std::string>{"fifo", "folder", "link-to-fifo", "read-only.html"}));
}

}  // namespace

TEST_F(PageFileSave, ALoadedPageKeepsTheFileAsReadOnceEvenWhenTheDocumentConvertsIt) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"plain.html", "<html><body><p class=x>text</p></body></html>\n"},
        {"empty.html", ""},
        // ISO-2022-JP is held unshifted by the document: the file as read is kept apart.
        {"jis.html", "<html><body><p>\x1b$B$\"\x1b(B</p></body></html>\n"},
    };
    for (const Case& c : cases) {
        zelattr::PageFile page;
        std::string error;
        ASSERT_TRUE(zelattr::loadPageFile(file(c.name, c.bytes).string(), page, error)) << c.name << error;
        EXPECT_EQ(page.bytes, c.bytes) << c.name;
        EXPECT_EQ(host::savePage(*page.doc), c.bytes) << c.name;
        // The page moves with its bytes.
        zelattr::PageFile moved = std::move(page);
        EXPECT_EQ(moved.bytes, c.bytes) << c.name;
    }
}
