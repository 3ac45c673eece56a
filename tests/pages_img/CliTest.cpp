// The image and text-level pages through `zelattr edit` on copies of the
// fixture pages: each edit changes exactly its part of the page; a refused
// input exits 3 with the page's message and writes nothing.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string readAll(const fs::path& path) {
    // The file is read in binary mode so the comparison is byte for byte, line endings included.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string shellQuoted(const std::string& s) {
    // Wraps s in single quotes for the shell and turns each embedded quote into '\'', so it's
    // becomes 'it'\''s'.
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced; if from is absent, a test failure is recorded and the
    // text is returned unchanged.
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

struct Result {
    // exit stays -1 when popen fails or the process ends without a normal exit.
    int exit = -1;
    std::string out;
};

class ZelattrEdit : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name give each test its own directory, so parallel runs and
        // separate tests never share files.
        dir = fs::temp_directory_path() / ("zelattr-pages-img-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        // The fixtures are copied so that edits change only the copies.
        for (const auto& entry : fs::directory_iterator(fs::path(ZEL_TEST_DATA_DIR) / "pages_img"))
            fs::copy_file(entry.path(), dir / entry.path().filename(), fs::copy_options::overwrite_existing);
    }
    void TearDown() override { fs::remove_all(dir); }

    /// Runs zelattr with args (env: variables set for it, "NAME=value ...").
    Result run(const std::vector<std::string>& args, const std::string& env = "") {
        // env is spliced in unquoted, so its words reach the shell exactly as written.
        std::string command = (env.empty() ? "" : "env " + env + " ") + shellQuoted(ZELATTR_BIN);
        for (const std::string& a : args)
            command += " " + shellQuoted(a);
        // stderr goes to a file so that the pipe carries only stdout.
        command += " 2>" + shellQuoted((dir / "stderr.txt").string());
        Result r;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe)
            return r;
        std::array<char, 4096> buffer;
        size_t n;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
            r.out.append(buffer.data(), n);
        // pclose returns the wait status, which is decoded into the exit code.
        int status = ::pclose(pipe);
        r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return r;
    }
    std::string stderrText() const { return readAll(dir / "stderr.txt"); }

    fs::path dir;
};

TEST_F(ZelattrEdit, ImageAlternativeTextAndSize) {
    fs::path page = dir / "images.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "img#logo", "--set", "IDC_IMG_ALT=a new text", "--click",
                    "IDC_IMG_NATURAL_SIZE", "--ok"});
    ASSERT_EQ(r.exit, 0) << stderrText();
    // The natural-size button sets width 37 and height 21. Each attribute keeps its own quoting
    // (single, none, double), and the two spaces stay.
    EXPECT_EQ(readAll(page), replaced(before, "alt='old text'  width=10 height=\"10\"",
                                      "alt='a new text'  width=37 height=\"21\""));
}

TEST_F(ZelattrEdit, SizeOutOfRangeIsRefused) {
    fs::path page = dir / "images.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "img#logo", "--set", "IDC_IMG_ALT=changed", "--set",
                    "IDC_IMG_HEIGHT=10000", "--ok"});
    // The run exits 3 with the page's message on stdout, and the file is left as it was, including
    // the alt change made in the same run.
    EXPECT_EQ(r.exit, 3) << stderrText();
    EXPECT_EQ(r.out, "1 から 9999 までの数値を入力してください。\n");
    EXPECT_EQ(readAll(page), before);
}

TEST_F(ZelattrEdit, BoldAndItalicWrapAndUnwrap) {
    fs::path page = dir / "text.html";
    std::string before = readAll(page);
    Result wrap = run({"edit", page.string(), "--select", "u#u1", "--check", "IDC_FONT_BOLD", "--check",
                       "IDC_FONT_ITALIC", "--ok"});
    ASSERT_EQ(wrap.exit, 0) << stderrText();
    EXPECT_EQ(readAll(page), replaced(before, "<u id=\"u1\">underlined</u>", "<u id=\"u1\"><i><b>underlined</b></i></u>"));
    // The second run selects the new inner B inside u1 and unticks both boxes; the file must
    // return to its original bytes.
    Result unwrap = run({"edit", page.string(), "--select", "u#u1 b", "--uncheck", "IDC_FONT_BOLD", "--uncheck",
                         "IDC_FONT_ITALIC", "--ok"});
    ASSERT_EQ(unwrap.exit, 0) << stderrText();
    EXPECT_EQ(readAll(page), before);
}

TEST_F(ZelattrEdit, InsWithDateTime) {
    fs::path page = dir / "inline.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "ins#ins1", "--check", "IDC_INSDEL_DATETIME", "--set",
                    "IDC_INSDEL_DATE=2001-02-03 00:00:00", "--set", "IDC_INSDEL_TIME=2001-02-03 04:05:06", "--ok"},
                   "TZ=JST-9");
    ASSERT_EQ(r.exit, 0) << stderrText();
    EXPECT_EQ(readAll(page), replaced(before, "cite=\"why.html\">",
                                      "cite=\"why.html\" datetime=\"2001-02-03T04:05:06+09:00\">"));
}

TEST_F(ZelattrEdit, CancelWritesNothing) {
    fs::path page = dir / "text.html";
    std::string before = readAll(page);
    Result r = run({"edit", page.string(), "--select", "b#b2", "--uncheck", "IDC_FONT_BOLD", "--cancel"});
    // Cancel still exits 0, and nothing is written.
    EXPECT_EQ(r.exit, 0) << stderrText();
    EXPECT_EQ(readAll(page), before);
}

}  // namespace
