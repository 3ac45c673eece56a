// zelattr elements and roundtrip on real files: output, errors, exit codes.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

// The exit status, plus everything the command printed, with stderr and stdout mixed together.
struct CommandRun {
    int status;
    std::string out;
};

// Runs the built binary through the shell with stderr redirected into the pipe; status is -1 when
// popen fails or the process does not end with an exit, otherwise it is the exit code.
CommandRun zelattr(const std::string& args) {
    std::string cmd = std::string(ZELATTR_BIN) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    CommandRun r{-1, {}};
    if (!p)
        return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Skips when the binary is missing; each process gets its own scratch directory named by its pid,
// and TearDown removes it through an error_code so cleanup never throws.
class ZelattrPage : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ZELATTR_BIN))
            GTEST_SKIP() << "zelattr is not built";
        dir_ = fs::temp_directory_path() / ("zelattr-page-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    fs::path dir_;
    const fs::path pages_ = fs::path(ZEL_TEST_DATA_DIR) / "pages";
};

// With -o the copy goes to the file; without it the page goes to stdout, which must equal the file
// byte for byte, so any stderr output would also break this check.
TEST_F(ZelattrPage, RoundtripWritesTheSameBytes) {
    fs::path page = pages_ / "jsp-shop-sjis.jsp";
    fs::path out = dir_ / "out.jsp";
    CommandRun r = zelattr("roundtrip " + page.string() + " -o " + out.string());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(readFile(out), readFile(page));
    CommandRun toStdout = zelattr("roundtrip " + page.string());
    EXPECT_EQ(toStdout.out, readFile(page));
}

// Each listed line gives the element's kind number, its name, its line and column, and its
// selector.
TEST_F(ZelattrPage, ElementsListsKindsPositionsAndSelectors) {
    CommandRun r = zelattr("elements " + (pages_ / "jsp-shop-sjis.jsp").string());
    ASSERT_EQ(r.status, 0) << r.out;
    // Selectors in the --select grammar: ">" for a child, a backslash before
    // the dot of a tag name (else a class).
    EXPECT_NE(r.out.find(" 117  jsp:directive.page    1:1               0  head > jsp:directive\\.page:nth(1)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("body > table > c:foreach > tr > td:nth(2) > fmt:formatnumber"), std::string::npos);
    CommandRun json = zelattr("elements --json " + (pages_ / "ssi-lab-eucjp.shtml").string());
    ASSERT_EQ(json.status, 0);
    // rfind at position 0 checks that the JSON output starts with "[\n".
    EXPECT_EQ(json.out.rfind("[\n", 0), 0u);
    EXPECT_NE(json.out.find("\"kind\": 109, \"name\": \"#include\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"name\": \"title\", \"line\": 5, \"column\": 1"), std::string::npos);
}

// Exit code 1 means the file could not be read or written, including a directory given as input,
// and no target file is left behind; exit code 2 means the wrong number of arguments.
TEST_F(ZelattrPage, MissingFilesAndUnwritableTargetsFailClearly) {
    CommandRun missing = zelattr("elements " + (dir_ / "nope.html").string());
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.out.find("cannot read"), std::string::npos);
    EXPECT_NE(missing.out.find("No such file"), std::string::npos);
    CommandRun dir = zelattr("roundtrip " + dir_.string());
    EXPECT_EQ(dir.status, 1);
    fs::path target = dir_ / "no-such-dir" / "out.html";
    CommandRun unwritable = zelattr("roundtrip " + (pages_ / "frameset.html").string() + " -o " + target.string());
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(zelattr("elements").status, 2);
    EXPECT_EQ(zelattr("roundtrip a b").status, 2);
}

}  // namespace
