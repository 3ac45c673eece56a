// The list, server-side include and dynamic element pages through
// `zelattr show` and `zelattr edit` on copies of the fixture pages: each
// element opens its own page; each edit changes exactly its bytes (UTF-8
// and Shift_JIS); a refused range exits 3 and writes nothing.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

// A fixture is a folder under the test data directory plus a file name. Copies are laid flat in
// one scratch folder, and original() finds a fixture by file name alone.
struct Fixture {
    const char* folder;
    const char* file;
};
constexpr Fixture kFixtures[] = {
    {"pages_lists", "lists.html"}, {"pages_lists", "lists-sjis.html"}, {"pages_ssi", "ssi.shtml"},
    {"pages_ssi", "ssi-sjis.shtml"}, {"pages_dynamic", "dynamic.jsp"},
};

class ListsSsiDynamicCli : public ::testing::Test {
protected:
    // Each test gets its own scratch folder holding fresh copies of every fixture, and TearDown
    // removes it.
    void SetUp() override {
        dir = zeltest::scratchFolder("lists");
        copyFixtures();
    }
    void TearDown() override { fs::remove_all(dir); }

    // overwrite_existing lets the edit test restore untouched copies before each case. Without it,
    // the second copy into the same folder would fail.
    void copyFixtures() {
        for (const Fixture& f : kFixtures)
            fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / f.folder / f.file, dir / f.file,
                          fs::copy_options::overwrite_existing);
    }
    // Reads the untouched fixture from the data directory by file name. A name not in kFixtures
    // gives an empty string, which no later comparison would match.
    std::string original(const char* file) {
        for (const Fixture& f : kFixtures)
            if (std::string(f.file) == file)
                return readAll(fs::path(ZEL_TEST_DATA_DIR) / f.folder / f.file);
        return {};
    }
    Result run(const std::vector<std::string>& args) { return zeltest::runZelattr(args, dir); }
    /// where: "--select" with a selector, or "--at" with LINE:COL.
    Result edit(const char* page, const std::string& how, const std::string& where,
                const std::vector<std::string>& actions) {
        // The command line is edit, the copy's path, the select or at option with its value, then
        // the actions in the order given.
        std::vector<std::string> args{"edit", (dir / page).string(), how, where};
        args.insert(args.end(), actions.begin(), actions.end());
        return run(args);
    }

    fs::path dir;
};

// Replaces only the first occurrence of from. If it is missing, the test records a failure and the
// text is returned unchanged. For example, replacing type="a" with type="I" in 'x type="a" y'
// gives 'x type="I" y'.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Pipes the text through printf '%s' and iconv to get Shift_JIS bytes, so the expected file can be
// compared byte for byte. If popen fails, the result is empty.
std::string sjis(const std::string& utf8) {
    std::string out;
    FILE* p = ::popen(("printf '%s' " + zeltest::shellQuoted(utf8) + " | iconv -f UTF-8 -t SHIFT_JIS").c_str(), "r");
    char buf[256];
    size_t n;
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    if (p)
        ::pclose(p);
    return out;
}

TEST_F(ListsSsiDynamicCli, EachElementOpensItsOwnPage) {
    struct Case {
        const char* page;
        const char* how;
        const char* where;
        const char* title;
    };
    const Case cases[] = {
        {"lists.html", "--select", "ul#u1", "リスト"},
        {"lists.html", "--select", "ol#o1", "リスト"},
        {"lists.html", "--select", "ul#u1 li#u1a", "リスト"},
        {"lists.html", "--select", "menu#m1", "メニュー (MENU)"},
        {"lists.html", "--select", "dir#d1", "ディレクトリ (DIR)"},
        {"lists.html", "--select", "dl#dl1", "定義リスト"},
        {"lists.html", "--select", "dl#dl1 dt#dt1", "定義リスト"},
        {"lists.html", "--select", "dl#dl1 dd#dd1", "定義リスト"},
        {"ssi.shtml", "--at", "9:1", "インクルード (#include)"},
        {"ssi.shtml", "--at", "13:8", "変数の表示 (#echo)"},
        {"ssi.shtml", "--at", "16:4", "コマンドの実行 (#exec)"},
        {"ssi.shtml", "--at", "6:1", "表示形式の設定 (#config)"},
        {"ssi.shtml", "--at", "19:8", "ファイルサイズ (#fsize)"},
        {"ssi.shtml", "--at", "20:7", "更新日時 (#flastmod)"},
        {"dynamic.jsp", "--select", "p:nth(1) zel:text", "動的テキスト"},
        {"dynamic.jsp", "--select", "zel:loop:nth(1)", "動的ループ"},
        {"dynamic.jsp", "--select", "zel:loop:nth(1) p zel:property", "動的プロパティ"},
    };
    for (const Case& c : cases) {
        Result r = run({"show", (dir / c.page).string(), c.how, c.where});
        ASSERT_EQ(r.exit, 0) << c.where << r.err;
        // The show output must contain row 0, marked with *, whose title is the page expected for
        // that element.
        EXPECT_NE(r.out.find("row 0 * \"" + std::string(c.title) + "\"\n"), std::string::npos) << c.where << "\n"
                                                                                           << r.out;
        // The generic tag page's title must be absent, so each element opened its own page and not
        // the fallback.
        EXPECT_EQ(r.out.find("開始タグ"), std::string::npos) << c.where << " opened the generic page";
    }
    // The dynamic mark is no attribute the pages show.
    Result r = run({"show", (dir / "dynamic.jsp").string(), "--select", "ul#dl1", "--json"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(r.out.find("zel:dynamic"), std::string::npos) << r.out;
}

// from and to are the one piece of the original file the edit may change, and what it must become.
struct EditCase {
    const char* what;
    const char* page;
    const char* how;
    const char* where;
    std::vector<std::string> actions;
    const char* from;
    const char* to;
};

TEST_F(ListsSsiDynamicCli, EachEditChangesOnlyItsOwnBytes) {
    const EditCase cases[] = {
        {"a list's numbering", "lists.html", "--select", "ol#o1", {"--choose", "IDC_LIST_TYPE=ローマ数字大文字 (I)"},
         "type=\"a\"", "type=\"I\""},
        {"a list made ordered", "lists.html", "--select", "ul#u2", {"--check", "IDC_LIST_ORDERED"},
         "<UL ID=u2 TYPE=DISC><LI ID=u2a>大文字の黒丸</UL>", "<ol ID=u2><LI ID=u2a>大文字の黒丸</ol>"},
        {"an item's number", "lists.html", "--select", "ol#o1 li#o1a", {"--tab", "1", "--set", "IDC_LI_VALUE=9"},
         "value=\"7\"", "value=\"9\""},
        {"an include made virtual", "ssi.shtml", "--at", "10:9", {"--check", "IDC_SSI_VIRTUAL"},
         "<!--#include  file='menu.inc'  -->", "<!--#include virtual=\"menu.inc\"  -->"},
        {"an echo variable", "ssi.shtml", "--at", "13:8",
         {"--choose", "IDC_SSI_ECHO_VAR=このページのファイル名 (DOCUMENT_NAME)"}, "var=\"DATE_LOCAL\"",
         "var=\"DOCUMENT_NAME\""},
        {"a config size format", "ssi.shtml", "--at", "6:1", {"--check", "IDC_SSI_SIZE_BYTES"}, "sizefmt=\"abbrev\"",
         "sizefmt=\"bytes\""},
        {"a loop's range", "dynamic.jsp", "--select", "zel:loop:nth(1)",
         {"--click", "IDC_DYN_RANGE", "--set", "IDC_RANGE_SIZE=20", "--ok"}, "LOOPRANGESIZE=\"5\"",
         "LOOPRANGESIZE=\"20\""},
        {"a property's design-time text", "dynamic.jsp", "--select", "zel:loop:nth(1) p zel:property",
         {"--set", "IDC_DYN_AUTHORTIME_TEXT=品名"}, "AUTHORTIMETEXT=\"商品名\"", "AUTHORTIMETEXT=\"品名\""},
    };
    for (const EditCase& c : cases) {
        // Each case starts from fresh copies, so an earlier edit cannot show up in a later
        // comparison.
        copyFixtures();
        std::vector<std::string> actions = c.actions;
        // A final --ok closes the sheet. The loop-range case also carries its own --ok for the
        // range dialog it opens, so it ends with two.
        actions.push_back("--ok");
        Result r = edit(c.page, c.how, c.where, actions);
        ASSERT_EQ(r.exit, 0) << c.what << ": " << r.err << r.out;
        // The whole file is compared with the original after one replacement, so any other byte
        // that changed fails the case.
        EXPECT_EQ(readAll(dir / c.page), replaced(original(c.page), c.from, c.to)) << c.what;
    }
}

TEST_F(ListsSsiDynamicCli, ShiftJisPagesKeepTheirEncoding) {
    Result list = edit("lists-sjis.html", "--select", "ul#s1", {"--choose", "IDC_LIST_TYPE=黒丸 (disc)", "--ok"});
    ASSERT_EQ(list.exit, 0) << list.err;
    // The list edit's old and new text are ASCII only, so they need no conversion to match the
    // Shift_JIS file.
    EXPECT_EQ(readAll(dir / "lists-sjis.html"), replaced(original("lists-sjis.html"), "type=\"circle\"", "type=\"disc\""));

    Result include = edit("ssi-sjis.shtml", "--at", "7:7", {"--set", "IDC_SSI_INCLUDE_PATH=予定表.inc", "--ok"});
    ASSERT_EQ(include.exit, 0) << include.err;
    // The Japanese file names are converted to Shift_JIS before the search, because the page keeps
    // its encoding on save.
    EXPECT_EQ(readAll(dir / "ssi-sjis.shtml"),
              replaced(original("ssi-sjis.shtml"), sjis("file=\"表示.inc\""), sjis("file=\"予定表.inc\"")));
}

TEST_F(ListsSsiDynamicCli, RefusedRangeWritesNothing) {
    // There is no fresh copy between sizes: each refused size must leave the file exactly as it
    // was. The first --ok closes the range dialog and the second closes the sheet.
    for (const char* size : {"-1", "3a", "1.5"}) {
        Result r = edit("dynamic.jsp", "--select", "zel:loop:nth(1)",
                        {"--click", "IDC_DYN_RANGE", "--set", std::string("IDC_RANGE_SIZE=") + size, "--ok", "--ok"});
        // Exit code 3 and the number message mark the refusal. The message may be on either
        // stream, so both are searched.
        EXPECT_EQ(r.exit, 3) << size << r.out << r.err;
        EXPECT_NE((r.out + r.err).find("数値が正しくありません。正しい数値を入力してください。"), std::string::npos)
            << size << r.out << r.err;
        EXPECT_EQ(readAll(dir / "dynamic.jsp"), original("dynamic.jsp")) << size;
    }
}

}  // namespace
