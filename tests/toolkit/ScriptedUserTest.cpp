// The scripted user: nested modal dialogs, message boxes and file choosers
// answered from the script, errors for actions that cannot be done, refused
// OKs, and the dump of the dialog on top.

#include <gtest/gtest.h>

#include "resources/Resources.h"
#include "toolkit/CFileDialog.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/DataExchange.h"
#include "toolkit/DialogDump.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptedUser.h"

namespace {

// The outer dialog's label precedes edit 9302, and the dump shows it as that edit's label. 9305 is
// disabled for the error case, and 9306 is a single-select list view. The inner dialog has one
// edit and an OK button.
const char* kTemplates = R"zrc(
dialog 9300 IDD_T_OUTER
  caption "外側"
  size 200 100
  ltext -1 "ソース(&S):" 5 5 40 8
  edit 9302 IDC_T_SOURCE 50 5 100 12
  pushbutton 9301 IDC_T_OPEN "開く..." 155 5 40 14
  pushbutton 9303 IDC_T_ASK "確認" 155 20 40 14
  pushbutton 9304 IDC_T_BROWSE "参照..." 155 35 40 14
  pushbutton 9305 IDC_T_OFF "無効" 155 50 40 14 disabled
  listview 9306 IDC_T_PARAMS 5 20 140 60 singlesel
  defpushbutton 1 "OK" 90 82 50 14
  pushbutton 2 "キャンセル" 145 82 50 14
end
dialog 9310 IDD_T_INNER
  caption "内側"
  size 120 50
  edit 9311 IDC_T_INNER_TEXT 5 5 100 12
  defpushbutton 1 "OK" 5 30 50 14
end
)zrc";

// Registers both templates once for the test program. A parse failure stops setup with the
// collected errors.
struct Resources : ::testing::Environment {
    void SetUp() override {
        std::string errors;
        ASSERT_TRUE(zel::res::addResources(kTemplates, "ScriptedUserTest", errors)) << errors;
    }
};
const auto* const kResources = ::testing::AddGlobalTestEnvironment(new Resources);

// A nested modal whose save refuses empty text: it shows a message box and fails the exchange, so
// OK leaves the dialog open.
class Inner : public CDialog {
public:
    Inner(CWnd* parent) : CDialog(9310, parent) {}
    CString text;
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 9311, text);
        // Checked only when saving, so loading an empty text never shows the message.
        if (pDX->m_bSaveAndValidate && text.IsEmpty()) {
            zel::afxMessageBox(L"文字を入力してください。", MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
        }
    }
};

// The outer dialog. Each button handler records its result in a public member, so the tests can
// inspect the outcome after DoModal returns.
class Outer : public CDialog {
public:
    Outer() : CDialog(9300) {}
    CString source;
    int answer = 0;
    // Stays "(none)" unless the browse button ran; a cancelled chooser gives "(cancelled)".
    CString chosen = L"(none)";
    int itemChanges = 0;

    // Fills two rows. The second value holds double quotes so the JSON dump has something to
    // escape.
    BOOL OnInitDialog() override {
        auto* list = static_cast<CListCtrl*>(GetDlgItem(9306));
        list->InsertColumn(0, L"名前");
        list->InsertColumn(1, L"値");
        list->InsertItem(0, L"alpha");
        list->SetItemText(0, 1, L"1");
        list->InsertItem(1, L"beta");
        list->SetItemText(1, 1, L"2 \"two\"");
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, 9302, source); }
    // OnOpen runs the inner dialog modally and, on OK, puts its text into the edit. The member
    // source gets it only when the outer OK saves.
    void OnOpen() {
        Inner inner(this);
        if (inner.DoModal() == IDOK)
            SetDlgItemText(9302, inner.text);
    }
    void OnAsk() { answer = zel::afxMessageBox(L"上書きしますか？", MB_YESNO | MB_ICONQUESTION); }
    void OnBrowse() {
        // An open chooser with default extension png. The test gets "/tmp/picture.png" back for
        // the typed "/tmp/picture".
        CFileDialog chooser(TRUE, L"png", nullptr, OFN_FILEMUSTEXIST, L"画像 (*.png)|*.png|すべて (*.*)|*.*||", this);
        chosen = chooser.DoModal() == IDOK ? chooser.GetPathName() : CString(L"(cancelled)");
    }
    // Counts only notifications whose state change sets the selected bit, so a choose action
    // counts once, not once per state notification.
    void OnItemChanged(NMHDR* nm, LRESULT* result) {
        auto* lv = reinterpret_cast<NMLISTVIEW*>(nm);
        if ((lv->uChanged & LVIF_STATE) && (lv->uNewState & LVIS_SELECTED))
            ++itemChanges;
        *result = 0;
    }

protected:
    // Built once as a static and chained to CDialog's map, so the base dialog's entries still
    // apply.
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CDialog::GetMessageMap(), {
                                                                  {BN_CLICKED, 9301, &Outer::OnOpen},
                                                                  {BN_CLICKED, 9303, &Outer::OnAsk},
                                                                  {BN_CLICKED, 9304, &Outer::OnBrowse},
                                                                  {LVN_ITEMCHANGED, 9306, &Outer::OnItemChanged},
                                                              });
        return &map;
    }
};

// The constructor does the whole run: it loads the script, installs the scripted user as modal
// driver for this scope only, and stores the DoModal result. user is declared before dialog, so it
// exists first.
struct Session {
    zel::ScriptedUser user;
    Outer dialog;
    INT_PTR result = 0;
    explicit Session(const char* script) {
        std::string error;
        EXPECT_TRUE(user.addScript(script, error)) << error;
        zel::ModalDriverScope scope(&user);
        result = dialog.DoModal();
    }
};

}  // namespace

// Trace: open the inner dialog; OK is refused because its text is empty; set the text and OK
// copies it to the outer edit. The question is answered no, the chooser gets a path, beta is
// chosen in the list, and the final OK saves source.
TEST(ScriptedUser, PlaysNestedModalsMessageBoxesAndFileChoosers) {
    Session run(R"(
        click IDC_T_OPEN
        ok
        set 9311 "nested text"
        ok
        click 9303
        answer no
        click 9304
        file /tmp/picture
        choose IDC_T_PARAMS beta
        ok
    )");
    // errors()[0] is only evaluated when the assertion fails, that is when there is at least one
    // error.
    ASSERT_FALSE(run.user.failed()) << run.user.errors()[0];
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.dialog.source, L"nested text");
    EXPECT_EQ(run.dialog.answer, IDNO);
    EXPECT_EQ(run.dialog.chosen, L"/tmp/picture.png");
    EXPECT_EQ(run.dialog.itemChanges, 1);
    // Every message box is on record: the inner dialog's refusal and the question.
    ASSERT_EQ(run.user.messageBoxes().size(), 2u);
    EXPECT_EQ(run.user.messageBoxes()[0].text, L"文字を入力してください。");
    EXPECT_FALSE(run.user.messageBoxes()[0].answeredByScript);
    EXPECT_EQ(run.user.messageBoxes()[1].text, L"上書きしますか？");
    EXPECT_EQ(run.user.messageBoxes()[1].answer, IDNO);
    ASSERT_EQ(run.user.refusals().size(), 1u);
    EXPECT_EQ(run.user.refusals()[0].messages.at(0), L"文字を入力してください。");
    // Every action was used up.
    EXPECT_EQ(run.user.pending(), 0u);
}

// Each script loads without error, but one of its actions cannot be done while playing. That
// failure cancels every open dialog, nested ones included, so the outer result is cancel and
// source is never saved.
TEST(ScriptedUser, ActionsThatCannotBeDoneAreErrorsAndCancelEverything) {
    struct Case {
        const char* script;
        const char* error;
    } cases[] = {
        {"set 9999 x\nok", "control 9999 does not exist"},
        {"click IDC_T_OFF\nok", "is disabled"},
        {"choose 9306 gamma\nok", "has no item \"gamma\"; its items: \"alpha\", \"beta\""},
        {"choose 9306 #5\nok", "has no item #5"},
        {"answer yes\nok", "no message box is open"},
        {"click 9303\nanswer ok\nok", "has no ok button"},
        {"set IDC_T_NOPE x", "is not a control number or name"},
        {"click 9301\nset 9999 x\nok\nok", "control 9999 does not exist"},
    };
    for (const Case& c : cases) {
        Session run(c.script);
        EXPECT_EQ(run.result, IDCANCEL) << c.script;
        ASSERT_TRUE(run.user.failed()) << c.script;
        EXPECT_NE(run.user.errors()[0].find(c.error), std::string::npos) << run.user.errors()[0];
        EXPECT_EQ(run.dialog.source, L"") << c.script;
    }
}

// Running out of actions cancels the dialogs still open and says which:
// an OK taken by a nested dialog leaves the outer one to be cancelled, and
// that is not the end the script asked for.
TEST(ScriptedUser, ActionsRunningOutNameTheDialogsLeftOpen) {
    // Entries in leftOpen come innermost first, e.g. the inner dialog before the outer one.
    struct Case {
        const char* script;
        std::vector<std::string> leftOpen;
    } cases[] = {
        {"set 9302 x\nok", {}},
        {"cancel", {}},
        {"set 9302 x", {"dialog 9300"}},
        {"click IDC_T_OPEN\nset 9311 y\nok", {"dialog 9300"}},
        {"click IDC_T_OPEN\nset 9311 y", {"dialog 9310", "dialog 9300"}},
    };
    for (const Case& c : cases) {
        Session run(c.script);
        EXPECT_FALSE(run.user.failed()) << c.script;
        std::vector<std::string> open;
        for (const std::string& d : run.user.leftOpen())
            open.push_back(d.substr(0, d.find(" \"")));
        EXPECT_EQ(open, c.leftOpen) << c.script;
        // When a dialog was left open the run ended by cancel, even though the script itself did
        // not fail.
        if (!c.leftOpen.empty())
            EXPECT_EQ(run.result, IDCANCEL) << c.script;
    }
}

// Lines with an unknown verb, a missing argument, an extra word after ok or an unclosed quote are
// rejected by addScript, and nothing from them is queued.
TEST(ScriptedUser, BadScriptLinesAreRefusedBeforeAnythingRuns) {
    const char* bad[] = {"jump 1", "set 9302", "choose 9302", "drop", "ok now", "set 1 \"open"};
    for (const char* line : bad) {
        zel::ScriptedUser user;
        std::string error;
        EXPECT_FALSE(user.addScript(line, error)) << line;
        EXPECT_EQ(user.pending(), 0u) << line;
    }
    zel::ScriptedUser user;
    std::string error;
    // Comment and blank lines add no action, and an empty quoted text is accepted, so this script
    // queues exactly two sets.
    EXPECT_TRUE(user.addScript("# comment\n\nset 9302 \"\"\nset 9302 a  b \n", error)) << error;
    EXPECT_EQ(user.pending(), 2u);
}

// A driver that changes the edit and then dumps the dialog. It never ends the dialog itself, so
// DoModal's result is not checked.
TEST(ScriptedUser, DumpShowsControlsWithLabelsAndEscapedJson) {
    struct Dumper : zel::ModalDriver {
        std::string text, json;
        void runModal(CDialog& d) override {
            d.SetDlgItemText(9302, L"a \"quoted\"\tvalue");
            text = zel::dumpText(d);
            json = zel::dumpJson(d);
        }
    } dumper;
    Outer dialog;
    zel::ModalDriverScope scope(&dumper);
    dialog.DoModal();
    // A text line holds the id, the class, the name, the label with its & and colon removed, and
    // the text quoted with escapes.
    EXPECT_NE(dumper.text.find("9302 edit IDC_T_SOURCE ソース: \"a \\\"quoted\\\"\\tvalue\""), std::string::npos)
        << dumper.text;
    EXPECT_NE(dumper.text.find("9305 button IDC_T_OFF(push) \"無効\" disabled"), std::string::npos) << dumper.text;
    EXPECT_NE(dumper.json.find("\"label\": \"ソース\""), std::string::npos) << dumper.json;
    EXPECT_NE(dumper.json.find("\"text\": \"a \\\"quoted\\\"\\tvalue\""), std::string::npos) << dumper.json;
    EXPECT_NE(dumper.json.find("\"2 \\\"two\\\"\""), std::string::npos) << dumper.json;
}

// Running out of actions is not a failure. The dialog is cancelled, no save runs and source stays
// empty.
TEST(ScriptedUser, ScriptThatEndsEarlyCancelsTheDialog) {
    Session run("set 9302 half done\n");
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_FALSE(run.user.failed());
    EXPECT_EQ(run.dialog.source, L"");
}

TEST(ScriptedUser, QuotedTextsTakeEscapesSoOneActionTypesSeveralLines) {
    struct Case {
        const char* line;
        const char* text;  // what the action types
    } cases[] = {
        {R"(set 9302 "one\ntwo")", "one\ntwo"},
        {R"(set 9302 "a\tb")", "a\tb"},
        {R"(set 9302 "back\\slash \"q\"")", "back\\slash \"q\""},
        {R"(set 9302 "C:\dir\x")", "C:\\dir\\x"},  // other backslashes stand for themselves
        {R"(set 9302 "\\n")", "\\n"},
        {R"(set 9302 one\ntwo)", "one\\ntwo"},  // unquoted: as written
    };
    for (const Case& c : cases) {
        zel::ScriptAction a;
        std::string error;
        ASSERT_TRUE(zel::ScriptedUser::parseAction(c.line, a, error)) << c.line << ": " << error;
        ASSERT_EQ(a.args.size(), 2u) << c.line;
        EXPECT_EQ(a.args[1], c.text) << c.line;
    }
    // quote gives back exactly the text, whatever it holds.
    for (const char* text : {"", "plain", "two\nlines\n", "tab\there", "\\", "ends in \\", "\"q\"", "\\n as typed"}) {
        zel::ScriptAction a;
        std::string error;
        ASSERT_TRUE(zel::ScriptedUser::parseAction("set 1 " + zel::ScriptedUser::quote(text), a, error)) << error;
        EXPECT_EQ(a.args.at(1), text);
        EXPECT_EQ(zel::ScriptedUser::unescape(zel::ScriptedUser::quote(text)), "\"" + std::string(text) + "\"");
    }
    // A script holds a several-line text on one line.
    zel::ScriptedUser user;
    std::string error;
    // The \n inside the quotes is an escape, not a line break, so the script has two actions: the
    // set and the ok.
    EXPECT_TRUE(user.addScript("set 9302 \"first\\nsecond\"\nok\n", error)) << error;
    EXPECT_EQ(user.pending(), 2u);
}
