// The link pages through `zelattr edit`, as a user runs them on a fixture
// page: each edit changes exactly the bytes it should, a refused input
// exits 3 with the page's message and writes nothing.

#include <gtest/gtest.h>

#include <regex>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using zeltest::shellQuoted;
using Result = zeltest::ZelattrRun;

// Each test gets a fresh scratch folder holding copies of both fixture pages. links.html is the
// page edited, and other.html sits beside it because several cases pick labels from it, such as
// sec1 and s2.
class LinkCli : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("links");
        for (const char* f : {"links.html", "other.html"})
            fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "pages_link" / f, dir / f);
        page = dir / "links.html";
        // original is read once, right after the copy. Every test that must write nothing compares
        // the file to it, and originalWith builds each expected page from it.
        original = readAll(page);
    }
    // remove_all also removes whatever the runs created inside the folder: the data folder with
    // the recent lists, out/ and any checker script.
    void TearDown() override { fs::remove_all(dir); }

    /// Runs zelattr edit on the page with the selection and actions; the
    /// recent lists live in the test's own folder.
    Result edit(const std::string& select, const std::vector<std::string>& actions) {
        // The selection travels as the argument after --select, and the caller's actions follow in
        // the order given, so the tool runs them in that sequence.
        std::vector<std::string> args{"edit", page.string(), "--select", select};
        args.insert(args.end(), actions.begin(), actions.end());
        // XDG_DATA_HOME is set inside the scratch folder. TheMailPageRemembersTheAddressesWritten
        // finds the recent-address file under dir/data/zelattr, and no run touches the user's own
        // data.
        return zeltest::runZelattr(args, dir, {"XDG_DATA_HOME=" + (dir / "data").string()});
    }

    /// The original page with from replaced by to (which must occur once).
    std::string originalWith(const std::string& from, const std::string& to) {
        // find and rfind agree only when from occurs at most once. They also agree, both npos,
        // when from is absent, and the next check catches that case.
        EXPECT_EQ(original.find(from), original.rfind(from)) << from;
        std::string expected = original;
        size_t at = expected.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        // When from is missing, the unchanged original is returned, because replace at npos would
        // throw. The comparison that follows then fails and prints the whole page.
        if (at != std::string::npos)
            expected.replace(at, from.size(), to);
        return expected;
    }

    fs::path dir;
    fs::path page;
    std::string original;
};

// One edit together with the exact byte change it must cause. An empty to means the from bytes are
// deleted.
struct EditCase {
    const char* what;
    const char* select;
    std::vector<std::string> actions;
    const char* from;  ///< the bytes of the original that change...
    const char* to;    ///< ...into these; every other byte stays
};

// In the mail cases the fields are written percent-encoded as UTF-8: a space becomes %20, &
// becomes %26 and = becomes %3D, while the page's own "Subject" spelling and its &amp; separator
// stay. A link whose three fields are all emptied loses its whole href attribute, including the
// space before it.
TEST_F(LinkCli, EachEditChangesOnlyItsOwnBytes) {
    const EditCase cases[] = {
        {"a target from the list", "#file", {"--choose", "22404=ウィンドウ全体 (_top)"}, "target=main>", "target=_top>"},
        {"a typed target", "#url", {"--set", "22404=content"}, "TARGET=\"_BLANK\"", "TARGET=\"content\""},
        {"a file link", "#none", {"--set", "22400=docs/new.html"}, "<a id=\"none\">",
         "<a id=\"none\" href=\"docs/new.html\">"},
        {"a file link replacing a URL", "#url", {"--tab", "0", "--set", "22400=local.html"},
         "href='http://www.example.com/?q=1&amp;r=2'", "href='local.html'"},
        {"the ftp scheme", "#url", {"--click", "22413"}, "'http://www.example.com/", "'ftp://www.example.com/"},
        {"another label of the linked page", "#label", {"--choose", "22421=sec1"}, "other.html#sec2",
         "other.html#sec1"},
        {"a label added on the label page", "#file", {"--tab", "ラベル", "--choose", "22421=s2"},
         "href=\"other.html\"  target", "href=\"other.html#s2\"  target"},
        {"a mail link with subject and body",
         "#mail",
         {"--set", "22430=mailto:sales@example.com", "--set", "22431=見積 & 質問", "--set", "22432=a=b"},
         "mailto:info@example.com?Subject=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B&amp;body=hello",
         "mailto:sales@example.com?Subject=%E8%A6%8B%E7%A9%8D%20%26%20%E8%B3%AA%E5%95%8F&amp;body=a%3Db"},
        {"a mail link with a body only", "#none", {"--tab", "メール", "--set", "22430=a@b.jp", "--set", "22432=x y"},
         "<a id=\"none\">", "<a id=\"none\" href=\"mailto:a@b.jp?body=x%20y\">"},
        {"a mail link emptied", "#mail", {"--set", "22430=", "--set", "22431=", "--set", "22432="},
         " href=\"mailto:info@example.com?Subject=%E3%81%8A%E5%95%8F%E3%81%84%E5%90%88%E3%82%8F%E3%81%9B&amp;body="
         "hello\"",
         ""},
        {"a renamed label keeps NAME and ID in step", "#top", {"--set", "22440=head"}, "name=\"top\" id=\"top\"",
         "name=\"head\" id=\"head\""},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case restores links.html first, because the previous case's --ok saved its change
        // into the same file. original still holds the fixture bytes from SetUp.
        fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "pages_link" / "links.html", page,
                      fs::copy_options::overwrite_existing);
        std::vector<std::string> actions = c.actions;
        // Every case ends with --ok so that its change is saved; the table lists only the actions
        // before that.
        actions.push_back("--ok");
        Result r = edit(c.select, actions);
        EXPECT_EQ(r.exit, 0) << r.err << r.out;
        EXPECT_EQ(readAll(page), originalWith(c.from, c.to));
    }
}

TEST_F(LinkCli, AFileFromTheChooserOffersItsLabels) {
    // The --file answer hands other.html to the chooser that the click opens. That file's labels
    // then become choosable, so s2 is appended to the new href as its fragment.
    Result r = edit("#none", {"--tab", "ラベル", "--click", "22401", "--file", (dir / "other.html").string(),
                              "--choose", "22421=s2", "--ok"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), originalWith("<a id=\"none\">", "<a id=\"none\" href=\"other.html#s2\">"));
}

TEST_F(LinkCli, WhatWasTypedBeforeARowSwitchIsWritten) {
    // The values typed on row 0 survive a visit to row 1 and the return to row 0, and the --ok
    // then writes both of them.
    Result r = edit("#file", {"--line", "--set", "22400=x.html", "--set", "22404=right", "--row", "1", "--row", "0",
                              "--ok"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), originalWith("href=\"other.html\"  target=main>", "href=\"x.html\"  target=right>"));
}

TEST_F(LinkCli, DeletingAnotherAnchorsOnlyLabelUnwrapsIt) {
    Result r = edit("#top", {"--choose", "22441=plain", "--click", "22443", "--ok"});
    EXPECT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(page), originalWith("<a name=\"plain\">消せるラベル</a>", "消せるラベル"));
}

TEST_F(LinkCli, OkWithoutChangesAndCancelWriteNothing) {
    // These are every fixture anchor plus one reached by position. For each, both --ok and
    // --cancel with nothing changed must leave the file byte for byte as loaded, so opening a link
    // must not respell it.
    for (const char* select : {"#file", "#url", "#label", "#lone", "#mail", "#same", "#empty", "#none", "#area", "#top",
                               "p:nth(5) a:nth(1)"}) {
        SCOPED_TRACE(select);
        for (const char* end : {"--ok", "--cancel"}) {
            Result r = edit(select, {end});
            EXPECT_EQ(r.exit, 0) << r.err;
            EXPECT_EQ(readAll(page), original);
        }
    }
    // A change the user then cancels is not written either.
    Result r = edit("#file", {"--set", "22400=elsewhere.html", "--cancel"});
    EXPECT_EQ(r.exit, 0);
    EXPECT_EQ(readAll(page), original);
}

// Exit 3 marks a refused input. It is distinct from the exit 2 of actions running out and from the
// failure when the output cannot be written.
TEST_F(LinkCli, RefusedInputExitsThreeWithTheMessageAndWritesNothing) {
    struct Refusal {
        const char* what;
        const char* select;
        std::vector<std::string> actions;
        const char* message;
    } cases[] = {
        {"? in a mail address", "#mail", {"--set", "22430=sales@example.com?x"}, "?は指定することはできません"},
        {"# in a mail address", "#mail", {"--set", "22430=a#b@example.com"}, "#は指定することはできません"},
        {"% in a mail address", "#mail", {"--set", "22430=a%40@example.com"}, "%は指定することはできません"},
        {"no protected page",
         "#file",
         {"--tab", "パスワード", "--set", "22463=abcd"},
         "パスワードで保護するページを指定してください。"},
        {"a password of 3 characters",
         "#file",
         {"--tab", "パスワード", "--set", "22460=secret.html", "--set", "22463=abc"},
         "パスワードは 4 文字以上 20 文字以内で入力してください。"},
        {"a password of 21 characters",
         "#file",
         {"--tab", "パスワード", "--set", "22460=secret.html", "--set", "22463=abcdefghijklmnopqrstu"},
         "パスワードは 4 文字以上 20 文字以内で入力してください。"},
        {"a declined link service",
         "#file",
         {"--tab", "リンクサービス", "--choose", "22450=#0", "--ok", "--answer", "cancel"},
         "リンクサービス「ページからの相対アドレスにする」を実行します。"},
    };
    // The password-length cases sit just outside the accepted range, at 3 and 21 characters.
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> actions = c.actions;
        // Example: the declined-service case ends with "--ok", "--answer", "cancel", so actions[4]
        // is "--answer" and no second --ok is added. Every other case gets one --ok appended,
        // which triggers the check.
        if (actions.size() < 2 || actions[actions.size() - 2] != "--answer")
            actions.push_back("--ok");
        Result r = edit(c.select, actions);
        EXPECT_EQ(r.exit, 3) << r.err;
        // The page's message is looked for on stdout, not on stderr.
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(readAll(page), original);
    }
    // After all the refusals, including the two password-length ones, no checker script may have
    // been written beside the page.
    EXPECT_FALSE(fs::exists(dir / "CheckPassword80.js"));
}

TEST_F(LinkCli, APasswordLinkKeepsOnlyASaltedHash) {
    Result r = edit("#file", {"--tab", "パスワード", "--set", "22460=secret/page.html", "--set", "22463=hunter22",
                              "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    std::string saved = readAll(page);
    // The typed password must not appear anywhere in the saved bytes.
    EXPECT_EQ(saved.find("hunter22"), std::string::npos);
    std::smatch m;
    // The regex pins the rest of the anchor byte for byte. It captures two lowercase hex strings
    // of 32 and 64 digits, with 100000 between them, and m keeps both captures for the node check
    // below.
    ASSERT_TRUE(std::regex_search(saved, m,
                                  std::regex("<a id=\"file\" href=\"other.html\"  target=main onclick=\"return "
                                             "_ZelPwdWnd\\(this,'secret/page.html','([0-9a-f]{32})',100000,'([0-9a-f]{"
                                             "64})'\\);\">")))
        << saved;
    // The script tag must sit immediately before </head>.
    EXPECT_NE(saved.find("<script type=\"text/javascript\" src=\"CheckPassword80.js\"></script></head>"),
              std::string::npos);
    ASSERT_TRUE(fs::exists(dir / "CheckPassword80.js"));

    // Opened again, the link is on the password page with its protected page
    // and no password; OK keeps the hash and writes nothing.
    Result again = edit("#file", {"--ok"});
    EXPECT_EQ(again.exit, 0) << again.err;
    EXPECT_EQ(readAll(page), saved);

    // The script in the page's folder accepts the password and nothing else.
    if (std::system("node --version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no node to run the script with";
    fs::path check = dir / "check.js";
    // The generated script evals the checker's source. For the right password and for one
    // differing in its last character, it derives a value with the captured salt and 100000 and
    // compares it with the captured hash, printing one boolean per line.
    std::ofstream(check) << "eval(require('fs').readFileSync(" << shellQuoted((dir / "CheckPassword80.js").string())
                         << ", 'utf8'));\n"
                         << "for (const pw of ['hunter22', 'hunter23'])\n"
                         << "  console.log(_zelToHex(_zelPbkdf2(_zelUtf8(pw), _zelFromHex('" << m[1].str()
                         << "'), 100000)) === '" << m[2].str() << "');\n";
    // popen reads node's stdout, and the loop collects it until fread returns 0.
    FILE* pipe = ::popen(("node " + shellQuoted(check.string())).c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 256> buffer{};
    std::string out;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        out.append(buffer.data(), n);
    ::pclose(pipe);
    // Exactly "true" then "false" means the right password matches and the wrong one does not.
    EXPECT_EQ(out, "true\nfalse\n");
}

// The checker script goes with the page: beside the page written with -o,
// not beside the page read; never when the page could not be written; never
// over a script of that name the site keeps.
TEST_F(LinkCli, ThePasswordScriptGoesBesideTheSavedPage) {
    const std::vector<std::string> protect{"--tab", "パスワード", "--set", "22460=secret/page.html", "--set",
                                           "22463=hunter22", "--ok"};
    fs::create_directories(dir / "out");
    std::vector<std::string> toOut = protect;
    // -o sends the edited page to out/saved.html. The script must then appear in out/ and not
    // beside links.html, and links.html itself stays as it was.
    toOut.insert(toOut.end(), {"-o", (dir / "out" / "saved.html").string()});
    Result r = edit("#file", toOut);
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "out" / "CheckPassword80.js"));
    EXPECT_FALSE(fs::exists(dir / "CheckPassword80.js"));
    EXPECT_EQ(readAll(page), original);

    std::vector<std::string> toMissingFolder = protect;
    toMissingFolder.insert(toMissingFolder.end(), {"-o", (dir / "missing" / "saved.html").string()});
    // The -o folder does not exist, so the write fails with "cannot write" on stderr. No script is
    // written anywhere, and the missing folder is not created for it.
    Result failed = edit("#file", toMissingFolder);
    EXPECT_NE(failed.exit, 0);
    EXPECT_NE(failed.err.find("cannot write"), std::string::npos) << failed.err;
    EXPECT_FALSE(fs::exists(dir / "CheckPassword80.js"));
    EXPECT_FALSE(fs::exists(dir / "missing"));

    // A file already bearing the script's name is left byte for byte as it was, even though the
    // edit itself succeeds.
    std::ofstream(dir / "CheckPassword80.js") << "// the site's own\n";
    ASSERT_EQ(edit("#file", protect).exit, 0);
    EXPECT_EQ(readAll(dir / "CheckPassword80.js"), "// the site's own\n");
}

// An --ok the host attribute dialog takes leaves the sheet to run out of
// actions: it is cancelled, and the run says so and fails.
TEST_F(LinkCli, ActionsRunningOutBeforeTheSheetClosesFail) {
    Result r = edit("#file", {"--choose", "22404=ウィンドウ全体 (_top)", "--click", "IDC_ELEMENT_BUTTON", "--ok"});
    // Exit 2 is distinct from a refusal's 3, and both parts of the message must appear on stderr.
    EXPECT_EQ(r.exit, 2) << r.err;
    EXPECT_NE(r.err.find("the actions ran out with the sheet"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("still open"), std::string::npos) << r.err;
    EXPECT_EQ(readAll(page), original);
    // Ended as asked, the same edit is saved.
    Result done = edit("#file", {"--choose", "22404=ウィンドウ全体 (_top)", "--click", "IDC_ELEMENT_BUTTON", "--ok",
                                 "--ok"});
    EXPECT_EQ(done.exit, 0) << done.err;
    EXPECT_EQ(readAll(page), originalWith("target=main>", "target=_top>"));
}

TEST_F(LinkCli, TheMailPageRemembersTheAddressesWritten) {
    // The first run edits the existing mail link. The second gives an address to the anchor
    // without an href, typed with mailto:, which the list stores without the prefix. The file
    // holds the newest address first, one per line.
    ASSERT_EQ(edit("#mail", {"--set", "22430=first@example.com", "--ok"}).exit, 0);
    ASSERT_EQ(edit("#none", {"--tab", "メール", "--set", "22430=mailto:second@example.com", "--ok"}).exit, 0);
    EXPECT_EQ(readAll(dir / "data" / "zelattr" / "recent-mail-addresses.txt"),
              "second@example.com\nfirst@example.com\n");
}

}  // namespace
