// The named URLs end to end through zelattr: registered from one page's
// link, chosen for another page's link and by the host's choice, read back
// by later runs; damaged files, a read-only folder and two writers at once.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;
using zeltest::readAll;

namespace {

/// The names in a folder.
std::vector<std::string> listing(const fs::path& dir) {
    // Sorted so comparisons do not depend on the order the directory yields.
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

/// What is at path, to tell a file written meanwhile from one that was
/// there before: whether something is, its size and its time.
std::string stampOf(const fs::path& path) {
    // lstat stamps a symlink itself, not its target; a missing path gives "none".
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "none";
    return std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

/// A user file of entries, as zelattr writes it.
std::string userFile(const std::string& body) {
    // Lines end in CRLF, the form the byte-for-byte comparisons below expect.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<norvi-corvane-page-editor-user-defined-url-file "
           "version=\"1.0\">\r\n" +
           body + "</norvi-corvane-page-editor-user-defined-url-file>\r\n";
}

size_t occurrences(const std::string& text, const std::string& what) {
    size_t n = 0;
    // Searching again one past each hit counts overlapping matches too.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

class NamedUrls : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("namedurls");
        data = dir / "data";
        page = dir / "a.html";
        other = dir / "b.html";
        std::ofstream(page) << "<html><body><p><a id=\"x\" href=\"news/today.html\">今日</a></p></body></html>\n";
        std::ofstream(other) << "<html><body><p><a id=\"y\" href=\"old.html\">古い</a></p></body></html>\n";
    }
    void TearDown() override {
        ::chmod((dir / "data").c_str(), 0755);
        fs::remove_all(dir);
    }
    /// zelattr with the user's data in the test's folder (through the flag).
    zeltest::ZelattrRun run(std::vector<std::string> args) {
        // The flag goes right after the command name, so args must hold at least the command.
        args.insert(args.begin() + 1, {"--user-data", data.string()});
        return zeltest::runZelattr(args, dir);
    }
    // Reads stderr.txt in the test folder, where the tests below look for a run's messages.
    std::string err() { return readAll(dir / "stderr.txt"); }
    zeltest::ZelattrRun registerLink(const fs::path& file, const std::string& select, const std::string& name) {
        // Cancel after the click, so the page itself is never edited and only the user file can
        // change.
        return run({"edit", file.string(), "--select", select, "--set", "IDC_LINK_REG_NAME=" + name, "--click",
                    "IDC_LINK_REGISTER", "--cancel"});
    }

    fs::path dir, data, page, other;
};

TEST_F(NamedUrls, RegisteredOnOnePageChosenOnAnotherAndReadBackLater) {
    auto r = registerLink(page, "#x", "今日のニュース");
    ASSERT_EQ(r.exit, 0) << err();
    // The entry stores the link's href as its prefix.
    EXPECT_NE(readAll(data / "uurl.xml").find("name=\"今日のニュース\" prefix=\"news/today.html\""), std::string::npos);

    // Another page's link takes it from the user's list.
    r = run({"edit", other.string(), "--select", "#y", "--tab", "登録 URL", "--choose",
             "IDC_USERURL_LIST=今日のニュース", "--ok"});
    ASSERT_EQ(r.exit, 0) << err();
    // Only the href changes; the link text stays as it was.
    EXPECT_EQ(readAll(other), "<html><body><p><a id=\"y\" href=\"news/today.html\">古い</a></p></body></html>\n");

    // The host's choice of a named URL, in a later run.
    r = run({"choose-url", "--choose", "IDC_USERURL_ENTRIES=今日のニュース", "--ok", "--json"});
    ASSERT_EQ(r.exit, 0) << err();
    for (const char* field : {"\"chosen\": true", "\"name\": \"今日のニュース\"", "\"url\": \"news/today.html\""})
        EXPECT_NE(r.out.find(field), std::string::npos) << r.out;

    r = run({"urls", "--json"});
    ASSERT_EQ(r.exit, 0) << err();
    // Searching from the "user" key keeps the matches inside the user list and not in any earlier
    // list.
    size_t user = r.out.find("\"user\": [");
    ASSERT_NE(user, std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"name\": \"今日のニュース\"", user), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"url\": \"news/today.html\"", user), std::string::npos) << r.out;
}

TEST_F(NamedUrls, ASecondRegistrationOfTheNameShowsTheMessageAndChangesNothing) {
    ASSERT_EQ(registerLink(page, "#x", "ニュース").exit, 0) << err();
    std::string before = readAll(data / "uurl.xml");
    auto r = run({"edit", other.string(), "--select", "#y", "--set", "IDC_LINK_REG_NAME=ニュース", "--click",
                  "IDC_LINK_REGISTER", "--trace", "--cancel"});
    EXPECT_EQ(r.exit, 0) << err();
    EXPECT_NE(err().find("「ニュース」(news/today.html) はすでに登録されています。"), std::string::npos) << err();
    // A refused registration must leave the file byte for byte as it was.
    EXPECT_EQ(readAll(data / "uurl.xml"), before);
}

TEST_F(NamedUrls, AReadOnlyDataFolderFailsWithWhatHappened) {
    fs::create_directories(data);
    ::chmod(data.c_str(), 0555);
    // Who writes into read-only folders (root) is given a folder no one can make.
    if (::access(data.c_str(), W_OK) == 0)
        data = "/proc/zelattr-no-such-folder/data";
    auto r = registerLink(page, "#x", "n");
    // Exit 1, a message naming the full path of the file, and no file left behind.
    EXPECT_EQ(r.exit, 1);
    EXPECT_NE(err().find("could not be written"), std::string::npos) << err();
    EXPECT_NE(err().find((data / "uurl.xml").string()), std::string::npos) << err();
    EXPECT_FALSE(fs::exists(data / "uurl.xml"));
}

TEST_F(NamedUrls, ACorruptFileIsReportedAndKeptWhenRewritten) {
    fs::create_directories(data);
    std::string corrupt =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<norvi-corvane-page-editor-user-defined-url-file "
        "version=\"1.0\">\r\n<url name=\"keep\" prefix=\"keep.html\" />\r\n<url name=\"cut\" pre";
    std::ofstream(data / "uurl.xml", std::ios::binary) << corrupt;
    auto r = run({"urls"});
    EXPECT_EQ(r.exit, 0);
    // Reading keeps the complete entry, warns that the file was cut short, and does not touch the
    // file.
    EXPECT_NE(r.out.find("keep\tkeep.html"), std::string::npos) << r.out;
    EXPECT_NE(err().find("cut short"), std::string::npos) << err();
    EXPECT_EQ(readAll(data / "uurl.xml"), corrupt);

    ASSERT_EQ(registerLink(page, "#x", "new").exit, 0) << err();
    // A rewrite first keeps the damaged bytes as uurl.xml.bak, then writes the surviving entry
    // together with the new one.
    EXPECT_EQ(readAll(data / "uurl.xml.bak"), corrupt);
    std::string now = readAll(data / "uurl.xml");
    EXPECT_NE(now.find("name=\"keep\""), std::string::npos);
    EXPECT_NE(now.find("name=\"new\""), std::string::npos);
}

TEST_F(NamedUrls, TwoWritersAtOnceLoseNothing) {
    constexpr int kWriters = 6;
    std::vector<std::thread> writers;
    // Each thread writes only its own slot, so the vector needs no lock; -1 marks a process that
    // never returned.
    std::vector<int> exits(kWriters, -1);
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
            // Every writer shares the data folder but runs in its own scratch folder, so only
            // uurl.xml is contended.
            std::vector<std::string> args{"edit",     page.string(),          "--user-data", data.string(),
                                          "--select", "#x",                   "--set",       "IDC_LINK_REG_NAME=w" + std::to_string(i),
                                          "--click",  "IDC_LINK_REGISTER",    "--cancel"};
            fs::path scratch = dir / ("w" + std::to_string(i));
            fs::create_directories(scratch);
            exits[i] = zeltest::runZelattr(args, scratch).exit;
        });
    for (std::thread& t : writers)
        t.join();
    for (int i = 0; i < kWriters; ++i)
        EXPECT_EQ(exits[i], 0) << i;
    std::string file = readAll(data / "uurl.xml");
    for (int i = 0; i < kWriters; ++i)
        EXPECT_NE(file.find("name=\"w" + std::to_string(i) + "\""), std::string::npos) << file;
}

TEST_F(NamedUrls, AFailedSaveWritesNothingOutsideTheUserDataFolder) {
    // The register fails; the release at the end tries again. Neither may
    // land anywhere else: not in the root, the current folder or HOME.
    fs::path home = dir / "home", cwd = dir / "cwd";
    // Two ways a save can fail: a --user-data folder that cannot be written, or no folder known at
    // all.
    struct Case {
        const char* what;
        bool userData;  ///< --user-data names a folder that cannot be written
        const char* says;
    };
    const Case cases[] = {
        {"an unwritable user data folder", true, "could not be written"},
        {"no user data folder at all", false, "no application-data folder is known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(home);
        fs::create_directories(cwd);
        // The stamp of /uurl.xml taken before the run tells a fresh write there from a file that
        // was already present.
        std::string rootBefore = stampOf("/uurl.xml");
        std::vector<std::string> args{"edit",    page.string(), "--select",          "#x", "--set", "IDC_LINK_REG_NAME=n",
                                      "--click", "IDC_LINK_REGISTER", "--cancel"};
        // Options in env(1) form: run in cwd and unset both data-folder variables, so only the
        // flag or HOME could name a folder.
        std::vector<std::string> env{"-C", cwd.string(), "-u", "XDG_DATA_HOME", "-u", "ZELATTR_USER_DATA"};
        if (c.userData) {
            fs::create_directories(data);
            ::chmod(data.c_str(), 0555);
            // Who writes into read-only folders (root) is given a folder no one can make.
            fs::path unwritable = ::access(data.c_str(), W_OK) == 0 ? fs::path("/proc/zelattr-no-such-folder/data") : data;
            args.insert(args.begin() + 1, {"--user-data", unwritable.string()});
            env.push_back("HOME=" + home.string());
        } else {
            // Without HOME as well, no application-data folder can be found at all.
            env.insert(env.end(), {"-u", "HOME"});
        }
        auto r = zeltest::runZelattr(args, dir, env);
        EXPECT_EQ(r.exit, 1);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(stampOf("/uurl.xml"), rootBefore);
        EXPECT_TRUE(listing(cwd).empty());
        EXPECT_TRUE(listing(home).empty());
        EXPECT_FALSE(fs::exists(dir / "uurl.xml"));
        ::chmod(data.c_str(), 0755);
        fs::remove_all(data);
    }
}

TEST_F(NamedUrls, ParallelRegistrationsOfOneNameKeepOne) {
    // Each process registers the name for its own link's address.
    constexpr int kWriters = 12;
    std::vector<std::thread> writers;
    std::atomic<int> refused{0};
    std::vector<int> exits(kWriters, -1);
    for (int i = 0; i < kWriters; ++i) {
        fs::path scratch = dir / ("w" + std::to_string(i));
        fs::create_directories(scratch);
        // Each page's link has its own address, u0.html to u11.html, so the entry that wins shows
        // which process came first.
        std::ofstream(scratch / "p.html") << "<p><a id=\"x\" href=\"u" << i << ".html\">リンク</a></p>\n";
    }
    for (int i = 0; i < kWriters; ++i)
        writers.emplace_back([&, i] {
            fs::path scratch = dir / ("w" + std::to_string(i));
            auto r = zeltest::runZelattr({"edit", (scratch / "p.html").string(), "--user-data", data.string(), "--select",
                                          "#x", "--set", "IDC_LINK_REG_NAME=共有", "--click", "IDC_LINK_REGISTER",
                                          "--trace", "--cancel"},
                                         scratch);
            exits[i] = r.exit;
            if (r.err.find("はすでに登録されています") != std::string::npos)
                ++refused;
        });
    for (std::thread& t : writers)
        t.join();
    for (int i = 0; i < kWriters; ++i)
        EXPECT_NE(exits[i], -1) << i;
    std::string file = readAll(data / "uurl.xml");
    EXPECT_EQ(occurrences(file, "name=\"共有\""), 1u) << file;
    // Exactly one registration wins and each of the other eleven shows the duplicate message.
    EXPECT_EQ(refused.load(), kWriters - 1);
}

TEST_F(NamedUrls, AUserFileThatIsALinkStaysALink) {
    fs::create_directories(data);
    fs::create_directories(dir / "lists");
    std::ofstream(dir / "lists" / "mine.xml", std::ios::binary) << userFile("<url name=\"a\" prefix=\"a.html\" />\r\n");
    // The relative target resolves from the data folder to lists/mine.xml.
    fs::create_symlink("../lists/mine.xml", data / "uurl.xml");
    ASSERT_EQ(registerLink(page, "#x", "b").exit, 0) << err();
    // The save writes through the link to its target and leaves the link in place.
    EXPECT_TRUE(fs::is_symlink(data / "uurl.xml"));
    EXPECT_EQ(readAll(dir / "lists" / "mine.xml"),
              userFile("<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"b\" prefix=\"news/today.html\" />\r\n"));

    struct Case {
        const char* what;
        fs::path to;
        const char* says;
    };
    const Case cases[] = {
        {"dangling", dir / "gone" / "list.xml", "which does not exist"},
        {"a loop", "uurl.xml", "loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(data / "uurl.xml");
        fs::create_symlink(c.to, data / "uurl.xml");
        auto r = registerLink(page, "#x", "c");
        EXPECT_EQ(r.exit, 1);
        EXPECT_NE(err().find(c.says), std::string::npos) << err();
        EXPECT_TRUE(fs::is_symlink(data / "uurl.xml"));
        // A dangling link must not make the missing folder.
        EXPECT_FALSE(fs::exists(dir / "gone"));
        // Neither a temporary file nor a backup may be left beside the link.
        EXPECT_EQ(listing(data), std::vector<std::string>{"uurl.xml"});
    }
}

TEST_F(NamedUrls, AnEscapedLinkShowsItsEntryAndOkKeepsThePage) {
    fs::create_directories(data);
    std::ofstream(data / "uurl.xml", std::ios::binary)
        << userFile("<url name=\"x\" prefix=\"x.html\" />\r\n<url name=\"空白\" prefix=\"a b.html\" />\r\n"
                    "<url name=\"日本\" prefix=\"%E6%97%A5%E6%9C%AC.html\" />\r\n");
    std::string source = "<html><body><p><a id=\"s\" href=\"a%20b.html\">空白</a><a id=\"j\" "
                         "href=\"%E6%97%A5%E6%9C%AC.html\">日本</a></p></body></html>\n";
    std::ofstream(page, std::ios::binary) << source;
    struct Case {
        const char* link;
        const char* selected;
    };
    // #s's escaped href matches the entry spelled with a plain space at row 1; #j matches its
    // escaped entry at row 2.
    for (const Case& c : {Case{"#s", "rows=3 sel=[1]"}, Case{"#j", "rows=3 sel=[2]"}}) {
        SCOPED_TRACE(c.link);
        auto r = run({"show", page.string(), "--select", c.link});
        ASSERT_EQ(r.exit, 0) << err();
        EXPECT_NE(r.out.find(std::string("IDC_USERURL_LIST 登録した URL: ") + c.selected), std::string::npos) << r.out;
        // Looking at the entry of the link's own address changes nothing.
        r = run({"edit", page.string(), "--select", c.link, "--tab", "登録 URL", "--ok"});
        EXPECT_EQ(r.exit, 0) << err();
        EXPECT_EQ(readAll(page), source);
    }
    // Choosing another entry takes it.
    auto r = run({"edit", page.string(), "--select", "#s", "--tab", "登録 URL", "--choose", "IDC_USERURL_LIST=x", "--ok"});
    EXPECT_EQ(r.exit, 0) << err();
    EXPECT_EQ(readAll(page), "<html><body><p><a id=\"s\" href=\"x.html\">空白</a><a id=\"j\" "
                             "href=\"%E6%97%A5%E6%9C%AC.html\">日本</a></p></body></html>\n");
}

TEST_F(NamedUrls, TheOtherServiceCommands) {
    auto r = run({"jsp-expression", "--check", "IDC_JSP_EXPR_FORM_XML", "--ok"});
    EXPECT_EQ(r.exit, 0) << err();
    // The checked option is printed as 1.
    EXPECT_EQ(r.out, "1\n");
    r = run({"jsp-expression", "--cancel", "--json"});
    // Cancel is reported with a choice of -1.
    EXPECT_EQ(r.out, "{\"result\": \"cancel\", \"choice\": -1}\n");

    r = run({"view", page.string(), "--select", "#x", "--check", "IDC_ATV_TEXT_RADIO", "--set", "IDC_ATV_TEXT=速報",
             "--ok", "--json"});
    ASSERT_EQ(r.exit, 0) << err();
    EXPECT_NE(r.out.find("\"kind\": 1"), std::string::npos) << r.out;
    // The view is saved as a zel:atv element placed just before the link, carrying the text in
    // FONTTEXT.
    EXPECT_EQ(readAll(page),
              "<html><body><p><zel:atv FONTTEXT=\"速報\"></zel:atv><a id=\"x\" href=\"news/today.html\">今日</a></p></body></html>\n");
    r = run({"view", page.string(), "--select", "#x"});
    // Reading it back prints tab-separated fields.
    EXPECT_EQ(r.out, "text\t速報\t\n");
    r = run({"view", page.string(), "--select", "#x", "--remove"});
    ASSERT_EQ(r.exit, 0) << err();
    // --remove takes the element out again, restoring the page exactly.
    EXPECT_EQ(readAll(page), "<html><body><p><a id=\"x\" href=\"news/today.html\">今日</a></p></body></html>\n");
    r = run({"view", page.string(), "--text", "今日", "--wrap", "b", "--ok"});  // the view wraps nothing
    // Exit 2 and the page stays as it was.
    EXPECT_EQ(r.exit, 2);
    EXPECT_EQ(readAll(page), "<html><body><p><a id=\"x\" href=\"news/today.html\">今日</a></p></body></html>\n");

    // Every one of these commands answers --help with its usage and exit 0.
    for (const char* command : {"choose-url", "urls", "release-urls", "jsp-expression", "jsp-include", "view"}) {
        r = run({command, "--help"});
        EXPECT_EQ(r.exit, 0) << command;
        EXPECT_NE(r.out.find("usage: zelattr"), std::string::npos) << command;
    }
    r = run({"release-urls"});
    EXPECT_EQ(r.exit, 0) << err();
    // With nothing registered in this test, releasing creates no user file.
    EXPECT_FALSE(fs::exists(data / "uurl.xml"));
}

}  // namespace
