// The form pages through `zelattr show` and `zelattr edit` on copies of the
// fixture pages: each element kind opens its own page; each edit changes
// exactly its bytes of the page (UTF-8 and Shift_JIS); a refused input
// exits 3 with the page's message and writes nothing.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

class FormCli : public ::testing::Test {
protected:
    // Both fixture pages are copied into the scratch folder before each test, so a test may edit
    // either copy while original() still reads the untouched bytes from the data folder.
    void SetUp() override {
        dir = zeltest::scratchFolder("forms");
        for (const char* f : {"forms.html", "forms-sjis.html"})
            fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "pages_forms" / f, dir / f);
    }
    // Removes the scratch folder together with every edited copy, so no test sees what another one
    // wrote.
    void TearDown() override { fs::remove_all(dir); }

    // Every zelattr run gets the scratch folder passed along; the result's exit, out and err
    // fields are what the tests check.
    Result run(const std::vector<std::string>& args) { return zeltest::runZelattr(args, dir); }
    // Builds "edit <scratch page> --select <selector>" and then the actions in their given order.
    // For example, edit("forms.html", "input#name", {"--ok"}) runs: edit <dir>/forms.html --select
    // input#name --ok.
    Result edit(const char* page, const std::string& select, const std::vector<std::string>& actions) {
        std::vector<std::string> args{"edit", (dir / page).string(), "--select", select};
        args.insert(args.end(), actions.begin(), actions.end());
        return run(args);
    }
    // Reads the pristine fixture from the data folder, not the scratch copy, so it stays the
    // baseline however many edits a test makes.
    std::string original(const char* page) {
        return readAll(fs::path(ZEL_TEST_DATA_DIR) / "pages_forms" / page);
    }

    // Scratch folder of the current test: set in SetUp and removed in TearDown.
    fs::path dir;
};

/// text with from replaced by to (from must occur once).
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // find and rfind return the same position only when from occurs at most once. A second
    // occurrence fails here, because replacing just the first one would make the expected text
    // ambiguous.
    EXPECT_EQ(text.find(from), text.rfind(from)) << from;
    auto at = text.find(from);
    // A missing from fails the test, but the text is still returned unchanged so the caller's
    // comparison can report as well.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

/// Where saved and expected part: a few bytes of each from the first difference.
std::string difference(const std::string& saved, const std::string& expected) {
    // After the loop, at is the first index where the two strings differ, or the shorter length
    // when one is a prefix of the other.
    size_t at = 0;
    while (at < saved.size() && at < expected.size() && saved[at] == expected[at])
        ++at;
    // The window starts 40 bytes before the difference, clamped at 0. For example, a difference at
    // byte 100 shows bytes 60 to 179 of each string; substr stops early at the end of a shorter
    // string.
    size_t from = at > 40 ? at - 40 : 0;
    return "saved: ..." + saved.substr(from, 120) + "\nwanted: ..." + expected.substr(from, 120);
}

// Converts the text by piping it through printf and iconv in a shell. The text is shell-quoted, so
// the double quotes inside the markup reach iconv intact.
std::string sjis(const std::string& utf8) {
    // The fixture's Japanese texts in Shift_JIS, for comparing saved bytes.
    std::string out;
    // If popen fails, p is null and the result is empty; replaced() then fails to find that empty
    // text and reports it.
    FILE* p = ::popen(("printf '%s' " + zeltest::shellQuoted(utf8) + " | iconv -f UTF-8 -t SHIFT_JIS").c_str(), "r");
    char buf[256];
    size_t n;
    // Reads the pipe in chunks of up to 256 bytes until fread returns 0 at end of input.
    while (p && (n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    if (p)
        ::pclose(p);
    return out;
}

// Each selector must open the page of its own element kind, recognised by its first row title, and
// must not fall back to the generic start-tag page.
TEST_F(FormCli, EachKindOpensItsOwnPage) {
    struct Case {
        const char* select;
        const char* title;  ///< the row title the sheet shows
    };
    // Several selectors share a title, e.g. the three text inputs or the two buttons. An option
    // inside select#pref is expected to open the same option-menu page as the select itself.
    const Case cases[] = {
        {"form#contact", "フォーム"},        {"fieldset#who", "フィールドセット"},
        {"label#lname", "ラベル"},           {"isindex#idx", "インデックス"},
        {"input#name", "テキスト フィールド"}, {"input#pass", "テキスト フィールド"},
        {"input#plain", "テキスト フィールド"}, {"input#agree", "チェックボックス"},
        {"input#r1", "ラジオボタン"},         {"input#send", "プッシュボタン"},
        {"input#pic", "プッシュボタン"},      {"input#file", "ファイル選択"},
        {"textarea#msg", "テキストエリア"},   {"select#pref", "オプション メニュー"},
        {"select#grouped", "リストボックス"}, {"select#pref option:nth(2)", "オプション メニュー"},
        {"button#btn", "ボタン"},
    };
    for (const Case& c : cases) {
        Result r = run({"show", (dir / "forms.html").string(), "--select", c.select});
        ASSERT_EQ(r.exit, 0) << c.select << r.err;
        // The title must appear as row 0, marked with an asterisk, quoted and ending its line in
        // the show output.
        EXPECT_NE(r.out.find("row 0 * \"" + std::string(c.title) + "\"\n"), std::string::npos) << c.select << "\n"
                                                                                           << r.out;
        // The generic page is recognised by its heading text; finding it means no form-specific
        // page was chosen.
        EXPECT_EQ(r.out.find("開始タグ"), std::string::npos) << c.select << " opened the generic page";
    }
}

// One edit on forms.html: a label for messages, the selector, the zelattr actions and the one
// substring of the original that is expected to change.
struct EditCase {
    const char* what;
    const char* select;
    std::vector<std::string> actions;
    const char* from;  ///< the bytes of the original that change...
    const char* to;    ///< ...into these; every other byte stays
};

// Each case must change only its own substring. Comparing whole files proves that no other byte of
// the page moved.
TEST_F(FormCli, EachEditChangesOnlyItsOwnBytes) {
    const EditCase cases[] = {
        {"a form's action", "form#contact", {"--set", "IDC_FORM_ACTION=answer.cgi"}, "action=\"send.cgi\"",
         "action=\"answer.cgi\""},
        {"a form's method", "form#contact", {"--check", "IDC_FORM_GET"}, " method=\"post\"", ""},
        {"an input's name and size",
         "input#name",
         {"--set", "IDC_TEXT_NAME=氏名", "--set", "IDC_TEXT_SIZE=30"},
         "name=\"お名前\" size=\"20\"",
         "name=\"氏名\" size=\"30\""},
        {"a text field made a password field", "input#plain", {"--check", "IDC_TEXT_TYPE_PASSWORD"},
         "<input id=\"plain\" name=q>", "<input id=\"plain\" name=q type=\"password\">"},
        {"a field of another type keeps it", "input#mail", {"--set", "IDC_TEXT_NAME=メール"},
         "type=\"email\" name=\"mail\"", "type=\"email\" name=\"メール\""},
        {"an option moved up",
         "select#pref",
         {"--spin", "IDC_OPTMENU_MOVE=1"},
         "<option value=\"13\">東京</option>\n    <option value=\"14\" selected>神奈川</option>",
         "<option value=\"14\" selected>神奈川</option>\n    <option value=\"13\">東京</option>"},
        {"an option added on its own line",
         "select#pref",
         {"--set", "IDC_OPTMENU_OPTION_TEXT=千葉", "--set", "IDC_OPTMENU_OPTION_VALUE=12", "--click",
          "IDC_OPTMENU_ADD"},
         "<option value=\"14\" selected>神奈川</option>\n    <option value=\"11\">埼玉</option>",
         "<option value=\"14\">神奈川</option>\n    <option value=\"11\">埼玉</option>\n    <option value=\"12\" "
         "selected=\"\">千葉</option>"},
        {"a hidden input added on its own line",
         "form#contact",
         {"--tab", "1", "--set", "IDC_FORMPARAM_NAME=from", "--set", "IDC_FORMPARAM_VALUE=web", "--click",
          "IDC_FORMPARAM_ADD"},
         "value=\"ja\">\n",
         "value=\"ja\">\n  <input type=\"hidden\" name=\"from\" value=\"web\">\n"},
        {"a check box cleared", "input#agree", {"--uncheck", "IDC_CHECK_CHECKED"}, " value=\"yes\" checked>",
         " value=\"yes\">"},
        {"a push button made a reset button", "input#send", {"--check", "IDC_PUSH_RESET"}, "type=\"submit\"",
         "type=\"reset\""},
        {"an image button made a submit button loses its image",
         "input#pic",
         {"--check", "IDC_PUSH_SUBMIT"},
         "type=\"image\" src=\"go.gif\" alt=\"進む\"",
         "type=\"submit\""},
        {"a text area's rows", "textarea#msg", {"--set", "IDC_MTEXT_ROWS=8"}, "rows=\"4\"", "rows=\"8\""},
        {"a label's target", "label#lname", {"--set", "IDC_LABEL_FOR=pass"}, "for=\"name\"", "for=\"pass\""},
        {"a legend's text", "fieldset#who", {"--set", "IDC_FIELDSET_TEXT=ご連絡先"}, "お客様</legend>",
         "ご連絡先</legend>"},
        {"a BUTTON made a submit button", "button#btn", {"--check", "IDC_BUTTON_SUBMIT"}, " type=\"reset\"", ""},
        {"an index prompt", "isindex#idx", {"--set", "IDC_ISINDEX_PROMPT=キーワード"}, "prompt=\"検索語\"",
         "prompt=\"キーワード\""},
    };
    for (const EditCase& c : cases) {
        // Every case starts from a fresh copy that overwrites the previous case's result, so edits
        // never accumulate across cases.
        fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "pages_forms" / "forms.html", dir / "forms.html",
                      fs::copy_options::overwrite_existing);
        std::vector<std::string> actions = c.actions;
        // Each case ends by pressing OK; it is appended here instead of being written in every
        // case.
        actions.push_back("--ok");
        Result r = edit("forms.html", c.select, actions);
        ASSERT_EQ(r.exit, 0) << c.what << ": " << r.err << r.out;
        std::string saved = readAll(dir / "forms.html");
        // The expected page is the original with the case's from swapped once for to. For example,
        // the method case removes ` method="post"` and keeps every other byte.
        std::string expected = replaced(original("forms.html"), c.from, c.to);
        // Compared with == and a short difference window, because EXPECT_EQ would print both whole
        // pages on failure.
        EXPECT_TRUE(saved == expected) << c.what << "\n" << difference(saved, expected);
    }
}

// Three edits run in turn on the same Shift_JIS copy. Each expected text builds on the one before,
// so the order of the steps matters.
TEST_F(FormCli, ShiftJisPageKeepsItsEncoding) {
    std::string before = original("forms-sjis.html");
    Result name = edit("forms-sjis.html", "input#qty",
                       {"--set", "IDC_TEXT_NAME=個数", "--set", "IDC_TEXT_SIZE=3", "--ok"});
    ASSERT_EQ(name.exit, 0) << name.err;
    // Both sides of the replacement are converted, since the saved page must keep Shift_JIS bytes
    // rather than gain UTF-8 ones.
    std::string expected = replaced(before, sjis("name=\"数量\" size=\"5\""), sjis("name=\"個数\" size=\"3\""));
    EXPECT_EQ(readAll(dir / "forms-sjis.html"), expected);

    // A move of -1 puts the selected option m after l. In the UTF-8 test, a move of 1 put the
    // selected option before its predecessor.
    Result order = edit("forms-sjis.html", "select#size", {"--spin", "IDC_OPTMENU_MOVE=-1", "--ok"});
    ASSERT_EQ(order.exit, 0) << order.err;
    expected = replaced(expected, sjis("<option value=\"m\" selected>中</option>\n    <option value=\"l\">大</option>"),
                        sjis("<option value=\"l\">大</option>\n    <option value=\"m\" selected>中</option>"));
    EXPECT_EQ(readAll(dir / "forms-sjis.html"), expected);

    Result action = edit("forms-sjis.html", "form#order", {"--set", "IDC_FORM_ACTION=注文.cgi", "--ok"});
    ASSERT_EQ(action.exit, 0) << action.err;
    // The ASCII-only from needs no conversion; only the new Japanese action text does.
    expected = replaced(expected, "action=\"order.cgi\"", sjis("action=\"注文.cgi\""));
    EXPECT_EQ(readAll(dir / "forms-sjis.html"), expected);
}

// One input that the page must refuse: the actions run through --ok and any answer to a question,
// and message is the exact text expected on standard output.
struct RefusalCase {
    const char* what;
    const char* select;
    std::vector<std::string> actions;  ///< up to and including --ok and the answers after it
    const char* message;
};

// A refusal must exit 3, print exactly the message followed by a newline, and leave the copy
// byte-identical. The last four cases turn on form.check and answer no to the question the check
// asks.
TEST_F(FormCli, RefusedInputWritesNothing) {
    const RefusalCase cases[] = {
        {"a size that is no number", "input#name", {"--set", "IDC_TEXT_SIZE=2x", "--ok"},
         "数値が正しくありません。正しい数値を入力してください。"},
        {"a negative maximum length", "input#name", {"--set", "IDC_TEXT_MAXLENGTH=-1", "--ok"},
         "数値が正しくありません。正しい数値を入力してください。"},
        {"a list box size of 0", "select#grouped", {"--set", "IDC_LISTBOX_SIZE=0", "--ok"},
         "数値が正しくありません。正しい数値を入力してください。"},
        {"an option value without its text", "select#pref", {"--set", "IDC_OPTMENU_OPTION_VALUE=12", "--ok"},
         "オプションのテキストを入力してください。"},
        {"a hidden value without its name", "form#contact",
         {"--tab", "1", "--set", "IDC_FORMPARAM_VALUE=x", "--ok"}, "パラメータの名前を入力してください。"},
        {"a duplicate radio value, declined", "input#r2",
         {"--option", "form.check=yes", "--set", "IDC_RADIO_VALUE=red", "--ok", "--answer", "no"},
         "同じグループに同じ値のラジオボタンがあります。このまま設定してもよろしいですか？"},
        {"a duplicate name, declined", "input#agree",
         {"--option", "form.check=yes", "--set", "IDC_CHECK_NAME=pref", "--ok", "--answer", "no"},
         "同じ名前がすでに使われています。このまま設定してもよろしいですか？"},
        {"a missing name, declined", "input#name",
         {"--option", "form.check=yes", "--set", "IDC_TEXT_NAME=", "--ok", "--answer", "no"},
         "名前が指定されていませんが、よろしいですか？"},
        {"a missing action, declined", "form#contact",
         {"--option", "form.check=yes", "--set", "IDC_FORM_ACTION=", "--ok", "--answer", "no"},
         "アクションが指定されていませんが、よろしいですか？"},
    };
    for (const RefusalCase& c : cases) {
        // No fresh copy is made between cases. That works only because each refusal leaves the
        // page untouched; a case that wrote anything would also upset the cases after it.
        Result r = edit("forms.html", c.select, c.actions);
        EXPECT_EQ(r.exit, 3) << c.what << ": " << r.err;
        EXPECT_EQ(r.out, std::string(c.message) + "\n") << c.what;
        EXPECT_EQ(readAll(dir / "forms.html"), original("forms.html")) << c.what;
    }
}

// The same duplicate radio value as in the refusal cases, answered yes: the page is written with
// r2's value changed from blue to red.
TEST_F(FormCli, TheSameChecksAnsweredYesWrite) {
    Result r = edit("forms.html", "input#r2",
                    {"--option", "form.check=yes", "--set", "IDC_RADIO_VALUE=red", "--ok", "--answer", "yes"});
    ASSERT_EQ(r.exit, 0) << r.err;
    EXPECT_EQ(readAll(dir / "forms.html"),
              replaced(original("forms.html"), "name=\"color\" value=\"blue\"", "name=\"color\" value=\"red\""));
}

}  // namespace
