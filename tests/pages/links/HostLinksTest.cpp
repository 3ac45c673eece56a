// The reference host's services for the link pages: password protection,
// frame sets, the recent list, site components and link services.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "host/adapter/HostServices.h"
#include "host/dom/PageIO.h"
#include "host/links/FramesetManager.h"
#include "host/links/HostLinkServices.h"
#include "host/links/PasswordScript.h"
#include "host/services/HostFiles.h"
#include "platform/domutil/eDom.h"
#include "platform/services/links/CZelRecentList.h"
#include "platform/services/links/LinkPassword.h"
#include "platform/services/links/SiteManager.h"
#include "tests/domutil/PageFixture.h"

namespace fs = std::filesystem;
using namespace host::links;
using zeltest::Page;

namespace {

/// A folder of the test's own, removed afterwards.
struct TempDir {
    // Checks the reference host's link-page services against real files in a temporary folder for
    // each test. TempDir builds its folder name from the process id and the running test's name,
    // clears the folder on construction and removes it on destruction; write creates any missing
    // parent folders first. The tests cover the onclick call that protects a link with a salted
    // password hash and its parser, the share of each frame track and the search for the frame set
    // that shows a page, the recent list stored under XDG_DATA_HOME, the site components below
    // site.root, and the relative and root address services.
    TempDir() {
        path = fs::temp_directory_path() /
               ("zelattr-hostlinks-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Removing the folder first clears anything left from an earlier run with the same process
        // id and test name.
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((path / name).parent_path());
        // Binary mode writes the text byte for byte, with no newline conversion.
        std::ofstream(path / name, std::ios::binary) << text;
    }
    fs::path path;
};

// When the file cannot be opened, the stream yields no characters and the result is an empty
// string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PasswordCall, AnyPageNameStaysInsideItsString) {
    for (const wchar_t* name : {L"secret/page.html", L"a'b\"c\\d.html", L"x<script>&amp;</script>", L"ページ 𝄞.html",
                                L"q.html?a=1&b=2#top"}) {
        // The salt has 32 characters and the hash 64, which are the lengths the parser accepts in
        // the tests below.
        PasswordCheck check{name, std::string(32, 'a'), 1000, std::string(64, 'b')};
        std::wstring call = passwordCall(check);
        for (wchar_t c : {L'"', L'<', L'>', L'&'})
            EXPECT_EQ(call.find(c), std::wstring::npos) << name;
        // Whatever the page name contains, the call holds only the six quotes of its three
        // strings. The name can therefore never close its string early or bring markup into the
        // attribute.
        EXPECT_EQ(std::count(call.begin(), call.end(), L'\''), 6) << call;  // three strings' quotes only
        PasswordCheck read;
        size_t begin = 0, end = 0;
        ASSERT_TRUE(parsePasswordCall(L"x(); " + call + L" y();", read, &begin, &end)) << call;
        EXPECT_EQ(read.page, name);
        EXPECT_EQ(read.iterations, 1000u);
        // The call is embedded after "x(); ", so begin must be 5. end is just past the call, at 5
        // plus its length.
        EXPECT_EQ(begin, 5u);
        EXPECT_EQ(end, 5 + call.size());
    }
}

TEST(PasswordCall, MalformedCallsAreNoProtection) {
    PasswordCheck check;
    // Each of these is rejected: an empty handler, a salt and hash that are too short, a call with
    // only two arguments, a call made on window instead of this, and a call with zero iterations.
    for (const wchar_t* onclick :
         {L"", L"return _ZelPwdWnd(this,'p','00',1,'00');", L"_ZelPwdWnd(this,'p')",
          L"_ZelPwdWnd(window,'p','00112233445566778899aabbccddeeff',1,'" L"0011223344556677889900112233445566778899aabbccddeeff001122334455');",
          L"_ZelPwdWnd(this,'p','00112233445566778899aabbccddeeff',0,'"
          L"00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff');"})
        EXPECT_FALSE(parsePasswordCall(onclick, check)) << onclick;
}

TEST(PasswordCall, HashesAreSaltedAndCheckable) {
    PasswordCheck a, b;
    ASSERT_TRUE(makePasswordCheck(L"p.html", L"パスワード", a));
    ASSERT_TRUE(makePasswordCheck(L"p.html", L"パスワード", b));
    // A new salt for each check means the same password never gives the same hash twice.
    EXPECT_NE(a.salt, b.salt);
    EXPECT_NE(a.hash, b.hash);
    EXPECT_TRUE(passwordMatches(L"パスワード", a));
    // A password that differs in one character is refused.
    EXPECT_FALSE(passwordMatches(L"パスワート", a));
    // The reference value of PBKDF2-HMAC-SHA-256 ("password", "salt", 1 round).
    EXPECT_EQ(passwordHash(L"password", "73616c74", 1),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
}

TEST(LinkPassword, ProtectingAndReprotectingALink) {
    TempDir dir;
    Page page("<html><head><title>t</title></head><body><a id=a href=x.html onclick=\"track()\">go</a></body></html>");
    Element* a = page.byId(L"a");
    CString docUrl = L"file://" + CString((dir.path / "index.html").wstring());

    // With an empty password and no existing protection, there is nothing to do: the call returns
    // false and the page is unchanged.
    EXPECT_FALSE(CZelAPassword::SetOrReplacePassword(page.doc.get(), a, L"x.html", L"p.html", L"", docUrl));
    EXPECT_TRUE(page.unchanged());

    ASSERT_TRUE(CZelAPassword::SetOrReplacePassword(page.doc.get(), a, L"notice.html", L"p.html", L"abcd", docUrl));
    std::wstring onclick = a->getAttribute(L"ONCLICK");
    // The protection call is added after the existing handler, so track() still runs first. HREF
    // is replaced with the notice page.
    EXPECT_EQ(onclick.rfind(L"track(); return _ZelPwdWnd(this,'p.html',", 0), 0u) << onclick;
    EXPECT_EQ(a->getAttribute(L"HREF"), L"notice.html");
    // The checker is noted for the page's save, not written beside the page
    // as it was loaded: the save may go elsewhere, or fail.
    EXPECT_FALSE(std::filesystem::exists(dir.path / "CheckPassword80.js"));
    // The script is recorded as exactly one companion file for the document, holding the full
    // script text, and is written only when the page is saved.
    std::vector<host::CompanionFile> companions = host::companionFiles(page.doc.get());
    ASSERT_EQ(companions.size(), 1u);
    EXPECT_EQ(companions[0].name, L"CheckPassword80.js");
    EXPECT_EQ(companions[0].bytes, passwordScriptText());
    std::string once = page.save();
    EXPECT_NE(once.find("<script type=\"text/javascript\" src=\"CheckPassword80.js\"></script></head>"),
              std::string::npos);

    CString protectedPage, password = L"stale";
    // A result of 0 means the handler matches the named script. The password output is cleared
    // from "stale" to empty rather than left as it was.
    EXPECT_EQ(CZelBPassword::GetProtectedPathAndPassword(docUrl, L"CheckPassword80.js", onclick.c_str(),
                                                         protectedPage, password),
              0);
    EXPECT_EQ(protectedPage, L"p.html");
    EXPECT_EQ(password, L"");
    // The same handler paired with a different script name gives a non-zero result.
    EXPECT_NE(CZelBPassword::GetProtectedPathAndPassword(docUrl, L"other.js", onclick.c_str(), protectedPage,
                                                         password),
              0);

    // The same password again, or none, leaves the link as it is; the script
    // reference is not added twice.
    ASSERT_TRUE(CZelAPassword::SetOrReplacePassword(page.doc.get(), a, L"notice.html", L"p.html", L"abcd", docUrl));
    ASSERT_TRUE(CZelAPassword::SetOrReplacePassword(page.doc.get(), a, L"notice.html", L"p.html", L"", docUrl));
    // Both repeats produce the same saved text as the first protection.
    EXPECT_EQ(page.save(), once);

    // A new protected page keeps the hash; a new password makes a new one.
    ASSERT_TRUE(CZelAPassword::SetOrReplacePassword(page.doc.get(), a, L"notice.html", L"q.html", L"", docUrl));
    PasswordCheck kept, before;
    ASSERT_TRUE(parsePasswordCall(onclick, before));
    ASSERT_TRUE(parsePasswordCall(a->getAttribute(L"ONCLICK"), kept));
    EXPECT_EQ(kept.page, L"q.html");
    // A new protected page with an empty password keeps the previous hash.
    EXPECT_EQ(kept.hash, before.hash);
    ASSERT_TRUE(CZelAPassword::SetOrReplacePassword(page.doc.get(), a, L"notice.html", L"q.html", L"efgh", docUrl));
    PasswordCheck renewed;
    ASSERT_TRUE(parsePasswordCall(a->getAttribute(L"ONCLICK"), renewed));
    // A new password replaces the hash, and the original handler is still in front.
    EXPECT_TRUE(passwordMatches(L"efgh", renewed));
    EXPECT_EQ(a->getAttribute(L"ONCLICK").rfind(L"track(); return", 0), 0u);
    host::forgetDocumentLocation(page.doc.get());
}


TEST(Framesets, TrackShares) {
    struct Case {
        const wchar_t* list;
        std::vector<double> shares;
    } cases[] = {
        {L"", {1.0}},
        {L"*,*", {0.5, 0.5}},
        {L"200,*", {0.25, 0.75}},
        {L"25%, 75%", {0.25, 0.75}},
        {L"*,2*,100", {0.2916666, 0.5833333, 0.125}},
        {L"600,600", {0.5, 0.5}},  // too large: scaled into the window
    };
    for (const Case& c : cases) {
        // Shares are computed for an 800-wide window. For "200,*", 200/800 gives 0.25 and the star
        // takes the remaining 0.75. For "*,2*,100", 100/800 gives 0.125, and the remaining 0.875
        // is split 1:2 into 0.2917 and 0.5833. For "600,600", the 1200 pixels are scaled down to
        // 0.5 each. An empty list gives one track covering the whole window.
        std::vector<double> shares = host::frameTrackShares(c.list, 800);
        ASSERT_EQ(shares.size(), c.shares.size()) << c.list;
        for (size_t i = 0; i < shares.size(); ++i)
            EXPECT_NEAR(shares[i], c.shares[i], 1e-4) << c.list;
    }
}

TEST(Framesets, TheFrameSetThatShowsThePage) {
    TempDir dir;
    dir.write("frames.html",
              "<html><frameset cols=\"200,*\"><frame name=menu src=menu.html>"
              "<frameset rows=\"*,*\"><frame name=main src=\"sub/page.html\"><frame name=foot src=f.html>"
              "</frameset></frameset></html>");
    dir.write("sub/page.html", "<html><body><a href=x>x</a></body></html>");
    dir.write("sub/alone.html", "<html><body></body></html>");
    dir.write("sub/set.html", "<html><frameset rows=\"*\"><frame name=only src=a.html></frameset></html>");
    Page shown(readAll(dir.path / "sub/page.html"));
    auto none = host::FramesetManager::find(shown.doc.get(), dir.path / "sub/page.html", "");
    // With no option given, a frame set in the parent folder is not found.
    EXPECT_EQ(none, nullptr);  // the frame set lies in another folder

    // The option names it; cells are in document order with their places.
    auto named = host::FramesetManager::find(shown.doc.get(), dir.path / "sub/page.html", "../frames.html");
    ASSERT_NE(named, nullptr);
    std::vector<FrameCell> cells = named->getFrameCells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].name, L"menu");
    // The cell edges follow from the 0.25 share of "200,*". The nested "*,*" rows split the second
    // column at 0.5.
    EXPECT_DOUBLE_EQ(cells[0].right, 0.25);
    EXPECT_EQ(cells[1].name, L"main");
    EXPECT_DOUBLE_EQ(cells[1].left, 0.25);
    EXPECT_DOUBLE_EQ(cells[1].bottom, 0.5);
    EXPECT_EQ(cells[2].name, L"foot");
    EXPECT_DOUBLE_EQ(cells[2].top, 0.5);

    // Found in the page's folder by the frame that shows it.
    dir.write("sub/frames2.html", "<html><frameset cols=\"*,*\"><frame name=l src=page.html><frame name=r>"
                                  "</frameset></html>");
    // Once frames2.html in the page's own folder has a frame whose src is page.html, it is found
    // without the option.
    auto found = host::FramesetManager::find(shown.doc.get(), dir.path / "sub/page.html", "");
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->getFrameCells().size(), 2u);
    EXPECT_EQ(found->getFrameCells()[0].name, L"l");
    Page alone(readAll(dir.path / "sub/alone.html"));
    // alone.html is not the src of any frame in its folder, so no frame set is found for it.
    EXPECT_EQ(host::FramesetManager::find(alone.doc.get(), dir.path / "sub/alone.html", ""), nullptr);

    // A frameset page is its own frame set.
    Page set(readAll(dir.path / "sub/set.html"));
    auto own = host::FramesetManager::find(set.doc.get(), dir.path / "sub/set.html", "");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getFrameCells()[0].name, L"only");
}

TEST(RecentList, MostRecentFirstOnceEach) {
    TempDir dir;
    std::string data = (dir.path / "data").string();
    const char* old = std::getenv("XDG_DATA_HOME");
    // The current value is saved so it can be restored at the end. The list file then lives under
    // this test's folder.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);

    CZelRecentList list(L"test-list", 3);
    std::vector<CString> entries;
    EXPECT_FALSE(list.ReadList(entries));
    // With room for 3 entries, adding a, b and c gives c, b, a. Adding a again moves it to the
    // front (a, c, b), and adding d pushes out b, giving d, a, c.
    for (const wchar_t* text : {L"a", L"b", L"c", L"a", L"d"})
        EXPECT_TRUE(list.Add(text, false));
    EXPECT_TRUE(list.Add(L"b", true));  // known: stays where it is
    // Entries containing a newline are refused, since the list is stored one entry per line, and
    // empty entries are refused too.
    EXPECT_FALSE(list.Add(L"two\nlines", false));
    EXPECT_FALSE(list.Add(L"", false));
    ASSERT_TRUE(list.ReadList(entries));
    EXPECT_EQ(entries, (std::vector<CString>{L"d", L"a", L"c"}));
    EXPECT_EQ(readAll(dir.path / "data" / "zelattr" / "recent-test-list.txt"), "d\na\nc\n");
    // A name cannot lead out of the folder.
    EXPECT_FALSE(CZelRecentList(L"../x", 3).Add(L"a", false));

    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(SiteManager, ComponentsOfTheOpenSite) {
    TempDir dir;
    {
        // Services built with empty settings report no open site. The scope ends them before the
        // configured services are created.
        host::HostServices closed({});
        EXPECT_FALSE(ZelSiteMgr::isSiteOpened());
        EXPECT_EQ(ZelSiteMgr::getSiteMgr(), nullptr);
    }
    host::HostSettings settings;
    settings.options["site.root"] = dir.path.string();
    host::HostServices services(settings);
    ZelSiteInfo info;
    ASSERT_TRUE(ZelSiteMgr::getCurrentSiteInfo(info));
    // The components folder does not exist yet, so there are no shared components.
    EXPECT_FALSE(info.hasSharedComponents);

    dir.write("components/nav.html", "<p>nav</p>");
    dir.write("components/foot/footer.html", "<p>foot</p>");
    ASSERT_TRUE(ZelSiteMgr::getCurrentSiteInfo(info));
    EXPECT_TRUE(info.hasSharedComponents);
    SiteMgr50* manager = ZelSiteMgr::getSiteMgr();
    ASSERT_NE(manager, nullptr);
    std::vector<SiteRecCell> cells = manager->getComponents();
    ASSERT_EQ(cells.size(), 2u);
    // The first cell is the component in the subfolder, named by its path relative to the
    // components folder.
    EXPECT_EQ(cells[0].name, L"foot/footer.html");
    SiteRecCell cell;
    // Id 2 resolves to nav.html, the second of the two components. Id 3 is past them and fails.
    ASSERT_TRUE(manager->GetRecCellByUrlID(2, cell));
    EXPECT_EQ(cell.path, CString((dir.path / "components/nav.html").wstring()));
    EXPECT_FALSE(manager->GetRecCellByUrlID(3, cell));

    // A component folder outside the site is none.
    services.settings().options["site.components"] = "../elsewhere";
    ASSERT_TRUE(ZelSiteMgr::getCurrentSiteInfo(info));
    EXPECT_FALSE(info.hasSharedComponents);
}

TEST(LinkServices, AddressesRelativeAndFromTheRoot) {
    TempDir dir;
    dir.write("docs/page.html", "");
    dir.write("img/pic.html", "");
    Page page("<html><body><a id=a href=\"../img/pic.html#top\">p</a><a id=w href=\"http://x/\">w</a></body></html>");
    host::setDocumentLocation(page.doc.get(), dir.path / "docs/page.html");
    host::HostSettings settings;
    settings.options["site.root"] = dir.path.string();
    host::HostServices services(settings);
    host::HostLinkServices& links = host::HostLinkServices::instance();

    // An absolute http link is offered no services. The relative link is offered both address
    // forms.
    EXPECT_EQ(links.getLinkServiceIds(page.byId(L"w")), std::vector<int>{});
    std::vector<int> ids = links.getLinkServiceIds(page.byId(L"a"));
    EXPECT_EQ(ids, (std::vector<int>{host::HostLinkServices::kRelativeAddress, host::HostLinkServices::kRootAddress}));
    CString address;
    ASSERT_TRUE(links.runService(host::HostLinkServices::kRootAddress, page.byId(L"a"), address, nullptr));
    // The root address is taken from site.root and keeps the fragment.
    EXPECT_EQ(address, L"/img/pic.html#top");
    page.byId(L"a")->setAttribute(L"HREF", address.str());
    ASSERT_TRUE(links.runService(host::HostLinkServices::kRelativeAddress, page.byId(L"a"), address, nullptr));
    // After the root form is written back, the relative service gives the original address again,
    // so the two services undo each other.
    EXPECT_EQ(address, L"../img/pic.html#top");
    host::forgetDocumentLocation(page.doc.get());
}
