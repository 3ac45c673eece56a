// The META, style sheet and smartphone pages of the head book: lists of
// head elements edited, reordered and written back touching only their own
// bytes, and style sheets fetched from a local HTTP server started here.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pages/html/meta/ObjPropPageHead3.h"
#include "pages/html/meta/ObjPropPageHeadIPhone.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "resources/ids/content.h"
#include "resources/ids/meta.h"
#include "tests/support/FamilyPagesFixture.h"
#include "tests/support/ZelattrRun.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/CString.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// HeadBook loads a fixture from "pages_meta", "head.html" by default, with optional host settings.
// It opens the property book on the BODY element, where the META, style sheet and smartphone pages
// are reached by tab.
struct HeadBook : FamilyPage {
    explicit HeadBook(const char* fixture = "head.html", host::HostSettings settings = {})
        : FamilyPage("pages_meta", fixture, std::move(settings)) {}
    bool editBody(std::vector<std::string> actions) {
        // A new book is built over the BODY range on every call, so each editBody or inspectBody
        // starts from the document as it now stands.
        eAttr::Ai::eBook book(&adapter, rangeOf(doc->getBODYElement()), nullptr, true);
        return run(book, actions);
    }
    void inspectBody(std::function<void(CDialog&)> look) {
        eAttr::Ai::eBook book(&adapter, rangeOf(doc->getBODYElement()), nullptr, true);
        runWith(book, look);
    }
    /// original with several replacements, each of the first place found.
    std::string originalWithAll(const std::vector<std::pair<std::string, std::string>>& changes) const {
        std::string s = original;
        for (const auto& [from, to] : changes) {
            // A from-text that is not found fails the test but leaves s as it is, so the later
            // pairs are still applied, each to the already changed text.
            auto at = s.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                s.replace(at, from.size(), to);
        }
        return s;
    }
};

// withOptions fills the options map from the pairs; a repeated key keeps its last value.
host::HostSettings withOptions(std::initializer_list<std::pair<const char*, const char*>> options) {
    host::HostSettings settings;
    for (const auto& [key, value] : options)
        settings.options[key] = value;
    return settings;
}

// onTab puts "tab <name>" first so the actions play on the named page of the book.
std::vector<std::string> onTab(const char* tab, std::vector<std::string> actions) {
    actions.insert(actions.begin(), std::string("tab ") + tab);
    return actions;
}

// --- META ---

TEST(MetaPage, ListsNamedMetas) {
    HeadBook page;
    page.inspectBody([](CDialog& d) {
        // The tab is chosen by index; an empty reply means it was selected. Going by the rows
        // checked, column 0 is the kind, column 1 the name and column 2 the content.
        ASSERT_EQ(zel::user::selectTab(dynamic_cast<CPropertySheet&>(d), 2), "");
        auto* list = dynamic_cast<CListCtrl*>(zel::user::findControl(d, IDC_PARAM_LIST));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetItemCount(), 3) << "the META without NAME and HTTP-EQUIV is not listed";
        EXPECT_EQ(list->GetItemText(0, 1), L"Content-Type");
        EXPECT_EQ(list->GetItemText(1, 0), L"NAME");
        EXPECT_EQ(list->GetItemText(1, 2), L"猫の写真");
        EXPECT_EQ(list->GetItemText(2, 0), L"HTTP-EQUIV") << "both names: listed as HTTP-EQUIV";
        EXPECT_EQ(list->GetItemText(2, 1), L"Refresh");
    });
    // Only looking must leave the page bytes as loaded.
    EXPECT_TRUE(page.unchanged());
}

// Reusing items shows that each call clears the vector first: "keywords" is known and returns
// true, yet leaves it empty after the ten "robots" entries. The nameSuggestions flag selects a
// list of 20 or 15 names.
TEST(MetaPage, Suggestions) {
    std::vector<CString> items;
    ASSERT_TRUE(CZelObjPropPageHead3::contentSuggestions(L"robots", items));
    EXPECT_EQ(items.size(), 10u);
    ASSERT_TRUE(CZelObjPropPageHead3::contentSuggestions(L"keywords", items));
    EXPECT_TRUE(items.empty());
    EXPECT_FALSE(CZelObjPropPageHead3::contentSuggestions(L"my-own", items)) << "unknown names leave the list";
    EXPECT_EQ(CZelObjPropPageHead3::nameSuggestions(false).size(), 20u);
    EXPECT_EQ(CZelObjPropPageHead3::nameSuggestions(true).size(), 15u);
}

// A new META goes after the last META of the head, even one with only a property. Editing a row
// that has both names rewrites it as HTTP-EQUIV only. Deleting removes the element and the line
// break after it, so an empty line stays. Moving up swaps the two elements' texts around the line
// break between them.
TEST(MetaPage, EditsOnlyTheirBytes) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        std::vector<std::pair<std::string, std::string>> changes;
    } cases[] = {
        {"keywords added after the last META",
         {"click IDC_META_CLEAR", "set IDC_META_NAME Keywords", "set IDC_META_CONTENT 猫,写真", "click IDC_PARAM_ADD",
          "ok"},
         {{"<meta property=\"og:title\" content=\"猫\">",
           "<meta property=\"og:title\" content=\"猫\"><meta name=\"Keywords\" content=\"猫,写真\">"}}},
        {"content changed",
         {"choose IDC_PARAM_LIST #1", "set IDC_META_CONTENT 犬の写真", "click IDC_PARAM_MODIFY", "ok"},
         {{"content=\"猫の写真\"", "content=\"犬の写真\""}}},
        {"row with both names keeps HTTP-EQUIV only",
         {"choose IDC_PARAM_LIST #2", "set IDC_META_CONTENT 60", "click IDC_PARAM_MODIFY", "ok"},
         {{"<meta name=\"author\" http-equiv=\"Refresh\" content=\"30\">",
           "<meta http-equiv=\"Refresh\" content=\"60\">"}}},
        {"deleted", {"choose IDC_PARAM_LIST #1", "click IDC_PARAM_DELETE", "ok"},
         {{"<meta name=\"description\" content=\"猫の写真\">\n", "\n"}}},
        {"moved up: the two swap places, the lines stay",
         {"choose IDC_PARAM_LIST #1", "spin IDC_META_SPIN 1", "ok"},
         {{"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n"
           "<meta name=\"description\" content=\"猫の写真\">",
           "<meta name=\"description\" content=\"猫の写真\">\n"
           "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"}}},
        {"nothing changed", {"ok"}, {}},
    };
    // A new page per case, labelled by SCOPED_TRACE, keeps each expectation to the original plus
    // that case's changes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadBook page;
        ASSERT_TRUE(page.editBody(onTab("META", c.actions)));
        EXPECT_EQ(page.save(), page.originalWithAll(c.changes));
    }
}

// In scattered.html, choosing row 1 must leave the move spin disabled.
TEST(MetaPage, ScatteredMetasStayWhereTheyAre) {
    HeadBook page("scattered.html");
    page.inspectBody([](CDialog& d) {
        ASSERT_EQ(zel::user::selectTab(dynamic_cast<CPropertySheet&>(d), 2), "");
        auto* list = dynamic_cast<CListCtrl*>(zel::user::findControl(d, IDC_PARAM_LIST));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(zel::user::choose(*list, 1), "");
        EXPECT_FALSE(zel::user::findControl(d, IDC_META_SPIN)->IsWindowEnabled());
    });
}

// The expected content bytes are the typed text in the page's Shift_JIS encoding, written after
// the charset META.
TEST(MetaPage, ShiftJisPage) {
    HeadBook page("sjis.html");
    ASSERT_TRUE(page.editBody(onTab("META", {"click IDC_META_CLEAR", "set IDC_META_NAME Keywords",
                                             "set IDC_META_CONTENT 日本語", "click IDC_PARAM_ADD", "ok"})));
    std::string sjis = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">";
    EXPECT_EQ(page.save(), page.originalWith(sjis, sjis + "<meta name=\"Keywords\" content=\"\x93\xfa\x96\x7b\x8c\xea\">"));
}

// --- Style sheets ---

/// A local HTTP server for the fetch: style sheets, a text file, an error,
/// redirects to this host and to another, and an answer that comes late.
struct LocalServer {
    // pid stays -1 and port 0 unless the child starts and prints its port; the tests refuse a port
    // of 0 with ASSERT_GT.
    pid_t pid = -1;
    int port = 0;
    LocalServer() {
        static const char* script = R"(
import http.server, sys, time
class H(http.server.BaseHTTPRequestHandler):
    def log_message(self, *a): pass
    def do_GET(self):
        p = self.path
        if p in ('/away.css', '/here.css'):
            host = 'localhost' if p == '/away.css' else '127.0.0.1'
            self.send_response(302)
            self.send_header('Location', 'http://%s:%d/style.css' % (host, self.server.server_address[1]))
            self.send_header('Content-Length', '0')
            self.end_headers()
            return
        if p == '/slow.css':
            time.sleep(3)
        code, ctype, body = 200, 'text/css; charset=utf-8', b'p { color: red; }'
        if p == '/plain.txt':
            ctype, body = 'text/plain', b'hello'
        elif p == '/missing.css':
            code, ctype, body = 404, 'text/html', b'no'
        self.send_response(code)
        self.send_header('Content-Type', ctype)
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        try:
            self.wfile.write(body)
        except OSError:
            pass
s = http.server.ThreadingHTTPServer(('127.0.0.1', 0), H)
print(s.server_address[1], flush=True)
s.serve_forever()
)";
        int fds[2];
        if (pipe(fds) != 0)
            return;
        pid = fork();
        if (pid == 0) {
            // The child's standard output becomes the pipe's write end, so the printed port
            // reaches the parent.
            dup2(fds[1], 1);
            close(fds[0]);
            execlp("python3", "python3", "-c", script, static_cast<char*>(nullptr));
            // _exit is reached only when execlp fails; the 127 status is seen by nobody here, and
            // the parent reads EOF.
            _exit(127);
        }
        // With its own write end closed, the parent's fgets gets EOF instead of blocking if the
        // child dies before printing.
        close(fds[1]);
        FILE* in = fdopen(fds[0], "r");
        char line[32] = {};
        // fgets blocks until the port line comes; a line that is no number gives atoi 0.
        if (in && std::fgets(line, sizeof line, in))
            port = std::atoi(line);
        if (in)
            std::fclose(in);
    }
    // The destructor stops the server and reaps it, but only when fork gave a child.
    ~LocalServer() {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
};

// kNewLink is the LINK the page is expected to write for an added sheet. newLink truncates
// anything longer than 511 bytes.
const char* kNewLink = "<link rel=\"stylesheet\" href=\"%s\" type=\"text/css\">";

std::string newLink(const std::string& href) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, kNewLink, href.c_str());
    return buffer;
}

// kLastLink is the last LINK of head.html; every added LINK is expected right after it.
const std::string kLastLink = "<link rel=\"alternate stylesheet\" href=\"night.css\" title=\"夜\">";

// A sheet chosen by its full path is written as "extra.css", relative to the page in the same data
// folder. Swapping changes only the href of the existing LINK. Removing leaves the line break, as
// for META, and moving up swaps the two LINK texts.
TEST(StyleSheetPage, FromFileSwapRemoveAndOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        std::vector<std::pair<std::string, std::string>> changes;
    } cases[] = {
        {"added from a file",
         {"click IDC_CSS_ADD_FILE", "file " + (zeltest::familyData("pages_meta") / "extra.css").string(), "ok"},
         {{kLastLink, kLastLink + newLink("extra.css")}}},
        {"swapped for another file keeps the LINK",
         {"choose IDC_CSS_LIST #0", "click IDC_CSS_SWAP",
          "file " + (zeltest::familyData("pages_meta") / "extra.css").string(), "ok"},
         {{"href=\"style.css\"", "href=\"extra.css\""}}},
        {"removed", {"choose IDC_CSS_LIST #1", "click IDC_CSS_REMOVE", "ok"}, {{kLastLink + "\n", "\n"}}},
        {"moved up",
         {"choose IDC_CSS_LIST #1", "spin IDC_CSS_SPIN 1", "ok"},
         {{"<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">\n" + kLastLink,
           kLastLink + "\n<link rel=\"stylesheet\" type=\"text/css\" href=\"style.css\">"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadBook page;
        ASSERT_TRUE(page.editBody(onTab("スタイルシート", c.actions)));
        EXPECT_EQ(page.save(), page.originalWithAll(c.changes));
    }
}

// The typed path names a file that does not exist, and after the two OKs the page asks whether to
// make it. "no" writes no LINK and makes no file. "yes" makes an empty file and writes the full
// path as href. The folder is named by process id and removed at the end.
TEST(StyleSheetPage, MissingFileAsked) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("zel-meta-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::string path = (dir / "new.css").string();
    {
        HeadBook page;
        ASSERT_TRUE(page.editBody(onTab("スタイルシート", {"click IDC_CSS_ADD_URL", "set IDC_CSS_URL " + path, "ok",
                                                     "ok", "answer no"})));
        EXPECT_TRUE(page.unchanged()) << "a new row skipped makes no LINK";
        EXPECT_FALSE(fs::exists(path));
    }
    {
        HeadBook page;
        ASSERT_TRUE(page.editBody(onTab("スタイルシート", {"click IDC_CSS_ADD_URL", "set IDC_CSS_URL " + path, "ok",
                                                     "ok", "answer yes"})));
        EXPECT_EQ(page.save(), page.originalWith(kLastLink, kLastLink + newLink(path)));
        EXPECT_TRUE(fs::exists(path)) << "the file is made, empty";
        EXPECT_EQ(fs::file_size(path), 0u);
    }
    fs::remove_all(dir);
}

// failed builds the expected message text. The HTTP reason takes the status code, other reasons
// take the argument or load without one, and the result is wrapped in IDS_CSS_FETCH_FAILED. With
// downloading on and a 1000 ms timeout, only a sheet answered directly or through a redirect to
// the same host is added. Cancelling while it loads adds nothing and shows no message.
TEST(StyleSheetPage, FetchedFromAnAddress) {
    LocalServer server;
    ASSERT_GT(server.port, 0) << "python3 could not serve";
    auto failed = [](UINT reason, const std::wstring& arg = L"", int code = 0) {
        CString why;
        if (reason == IDS_CSS_FETCH_HTTP)
            why.Format(reason, code);
        else if (!arg.empty())
            why.Format(reason, arg.c_str());
        else
            why.LoadString(reason);
        CString text;
        text.Format(IDS_CSS_FETCH_FAILED, why);
        return text.toUtf8();
    };
    struct Case {
        const char* name;
        std::string path;
        std::vector<std::string> afterUrl;  // the loading dialog onwards
        std::vector<std::string> messages;
        bool added;
    } cases[] = {
        {"style sheet", "/style.css", {"wait", "ok"}, {}, true},
        {"redirect on the same host", "/here.css", {"wait", "ok"}, {}, true},
        {"redirect to another host", "/away.css", {"wait", "ok"}, {failed(IDS_CSS_FETCH_REDIRECT, L"localhost")}, false},
        {"not found", "/missing.css", {"wait", "ok"}, {failed(IDS_CSS_FETCH_HTTP, L"", 404)}, false},
        {"no style sheet", "/plain.txt", {"wait", "ok"}, {failed(IDS_CSS_FETCH_NOT_CSS, L"text/plain")}, false},
        {"too slow", "/slow.css", {"wait", "ok"}, {failed(IDS_CSS_FETCH_TIMEOUT)}, false},
        {"cancelled", "/slow.css", {"cancel", "ok"}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadBook page("head.html", withOptions({{"css.download", "1"}, {"http.timeout-ms", "1000"}}));
        std::string url = server.url(c.path.c_str());
        std::vector<std::string> actions{"click IDC_CSS_ADD_URL", "set IDC_CSS_URL " + url, "ok"};
        actions.insert(actions.end(), c.afterUrl.begin(), c.afterUrl.end());
        ASSERT_TRUE(page.editBody(onTab("スタイルシート", actions)));
        EXPECT_EQ(page.messages(), c.messages);
        if (c.added)
            EXPECT_EQ(page.save(), page.originalWith(kLastLink, kLastLink + newLink(url)));
        else
            EXPECT_TRUE(page.unchanged());
    }
}

// Without the css.download option the page asks. Ticking remember and then cancelling adds the URL
// as typed, without fetching, and stores "2" in the options.
TEST(StyleSheetPage, DownloadQuestionRemembered) {
    LocalServer server;
    ASSERT_GT(server.port, 0);
    HeadBook page;
    std::string url = server.url("/style.css");
    // Cancel: not fetched, added as typed; ticked, the answer is kept.
    ASSERT_TRUE(page.editBody(onTab("スタイルシート", {"click IDC_CSS_ADD_URL", "set IDC_CSS_URL " + url, "ok",
                                                 "check IDC_CSS_DOWNLOAD_REMEMBER", "cancel", "ok"})));
    EXPECT_EQ(page.save(), page.originalWith(kLastLink, kLastLink + newLink(url)));
    EXPECT_EQ(page.services.settings().options["css.download"], "2");
}

// The command-line tool edits a copy of head.html in a scratch folder. XDG_CACHE_HOME points into
// that folder, so the fetched sheet must land under cache/zelattr/css there. The expected file is
// the copy with the new LINK inserted right after kLastLink.
TEST(StyleSheetPage, FetchThroughZelattr) {
    namespace fs = std::filesystem;
    LocalServer server;
    ASSERT_GT(server.port, 0);
    fs::path dir = zeltest::scratchFolder("pages-meta");
    fs::path page = dir / "head.html";
    fs::copy_file(zeltest::familyData("pages_meta") / "head.html", page, fs::copy_options::overwrite_existing);
    std::string before = zeltest::readAll(page);
    auto add = [&](const char* path) {
        return zeltest::runZelattr({"edit", page.string(), "--select", "body", "--option", "css.download=1", "--tab",
                                    "スタイルシート", "--click", "IDC_CSS_ADD_URL", "--set",
                                    "IDC_CSS_URL=" + server.url(path), "--ok", "--wait", "--ok"},
                                   dir, {"XDG_CACHE_HOME=" + (dir / "cache").string()});
    };
    auto r = add("/style.css");
    ASSERT_EQ(r.exit, 0) << r.err;
    std::string url = server.url("/style.css");
    EXPECT_EQ(zeltest::readAll(page), before.substr(0, before.find(kLastLink) + kLastLink.size()) + newLink(url) +
                                          before.substr(before.find(kLastLink) + kLastLink.size()));
    EXPECT_FALSE(fs::is_empty(dir / "cache" / "zelattr" / "css")) << "the fetched sheet is kept in the cache";
    fs::remove_all(dir);
}

// --- Smartphone ---

TEST(SmartphonePage, ScaleTexts) {
    // The scale texts depend on the default width, the width and inList. Width 10000 against 320
    // gives "0.03" and width 100000 gives "0.01", while equal widths give "0.25". The maximum is
    // "1.6" for a default of 320 and "3.2" for 1024. When not inList, the maximum is always empty
    // and equal widths give no minimum either.
    struct Case {
        int defaultWidth, width;
        bool inList;
        const wchar_t *minimum, *maximum;
    } cases[] = {
        {320, 10000, true, L"0.03", L"1.6"},
        {320, 320, true, L"0.25", L"1.6"},
        {320, 320, false, L"", L""},
        {1024, 320, true, L"0.25", L"3.2"},
        {320, 3200, false, L"0.1", L""},
        {320, 100000, true, L"0.01", L"1.6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(CZelObjPropPageHeadIPhone::minimumScale(c.defaultWidth, c.width, c.inList), c.minimum);
        EXPECT_EQ(CZelObjPropPageHeadIPhone::maximumScale(c.defaultWidth, c.width, c.inList), c.maximum);
    }
}

// The "head.smartphone" option turns the smartphone page on. Width 10000 must write minimum-scale
// 0.03, as in ScaleTexts. The last check requires "<body>" to move by exactly the growth in size,
// so every added byte comes before it.
TEST(SmartphonePage, ViewportAndTouchIcon) {
    HeadBook page("head.html", withOptions({{"head.smartphone", "yes"}}));
    ASSERT_TRUE(page.editBody(onTab("スマートフォン", {"set IDC_IPHONE_WIDTH 10000", "set IDC_IPHONE_ICON touch.png",
                                                 "ok"})));
    std::string saved = page.save();
    EXPECT_NE(saved.find("name=\"viewport\""), std::string::npos) << saved;
    EXPECT_NE(saved.find("width=10000, minimum-scale=0.03"), std::string::npos) << saved;
    EXPECT_NE(saved.find("href=\"touch.png\""), std::string::npos) << saved;
    EXPECT_EQ(saved.find("<body>"), page.original.find("<body>") + (saved.size() - page.original.size()))
        << "only the head changed";
}

}  // namespace
