// The dialogs of the named URLs, the expression form and the attribute view,
// played by the scripted user as a person would use them.

#include <gtest/gtest.h>

#include "atv/AiAtv.h"
#include "atv/AtvButton.h"
#include "host/links/AppDataDir.h"
#include "host/services/ContentServices.h"
#include "platform/domutil/AttributeViewRecord.h"
#include "tests/domutil/PageFixture.h"
#include "tests/support/ZelattrRun.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/ScriptedUser.h"
#include "urlfiles/CCVURLParamDlg.h"
#include "urlfiles/CVJSPExpFrmDlg.h"
#include "urlfiles/CVUDUEdit.h"
#include "urlfiles/UrlFiles.h"

namespace fs = std::filesystem;
using namespace Zelopp;

namespace {

/// Runs dialog with the actions; the scripted user afterwards.
std::unique_ptr<zel::ScriptedUser> play(CDialog& dialog, const std::vector<std::string>& actions, INT_PTR* result) {
    // The user is kept on the heap and handed back, so the caller can still read its message boxes
    // after DoModal has returned.
    auto user = std::make_unique<zel::ScriptedUser>();
    for (const std::string& a : actions) {
        std::string error;
        // Each action is parsed before the dialog opens. A bad action is reported with its own
        // text and the parse error, and the remaining actions are still added.
        EXPECT_TRUE(user->addAction(a, error)) << a << ": " << error;
    }
    // The scope must exist before DoModal is called, so that the scripted user, and not real
    // input, drives this one dialog.
    zel::ModalDriverScope scope(user.get());
    *result = dialog.DoModal();
    // Every error the user collected while playing becomes a test failure. Tests that expect an
    // action to fail therefore build their own ScriptedUser and check failed() instead of calling
    // play.
    for (const std::string& e : user->errors())
        ADD_FAILURE() << e;
    return user;
}

// Each test works in a fresh scratch folder, set as the application data directory. The folder
// holds a user URL file with two entries, top=index.html and news=news.html, in that order.
class UserUrlDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("urldialogs");
        host::setApplicationDataDirectory(dir);
        // The URL lists and the problem list outlive a single test, so both are cleared before the
        // file is written and the dialog loads it.
        releaseUrlFiles();
        takeUrlFileProblems();
        // The file is written in binary mode so its CRLF line ends reach the disk exactly as
        // given.
        std::ofstream(dir / "uurl.xml", std::ios::binary)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<norvi-corvane-page-editor-user-defined-url-file "
               "version=\"1.0\">\r\n<url name=\"top\" prefix=\"index.html\" />\r\n<url name=\"news\" prefix=\"news.html\" "
               "/>\r\n</norvi-corvane-page-editor-user-defined-url-file>\r\n";
    }
    void TearDown() override {
        // The lists are released while the directory still points at the scratch folder, so any
        // pending write lands there before the folder is removed.
        releaseUrlFiles();
        takeUrlFileProblems();
        host::setApplicationDataDirectory({});
        fs::remove_all(dir);
    }
    std::vector<std::wstring> savedNames() {
        // Dropping the in-memory lists and loading again makes the result show what reached the
        // disk, not what is held in memory. Each entry is rendered as name=prefix.
        releaseUrlFiles();
        ensureUrlFilesLoaded();
        std::vector<std::wstring> out;
        for (const UrlEntry& e : urlFiles().userUrls)
            out.push_back(e.name + L"=" + e.prefix);
        return out;
    }
    host::ContentServices services;
    fs::path dir;
};

TEST_F(UserUrlDialog, EditModeRefusesWhatCannotBeAddedAndSavesTheRest) {
    CVUDUEdit dialog(L"", L"", nullptr, false);
    INT_PTR result = 0;
    // Three Adds are refused, in this order: no name, no URL, and a name that is taken. "about" is
    // then added with the prefix still set to other.html. news is changed to latest.html and top
    // is removed.
    auto user = play(dialog, {"set IDC_USERURL_PREFIX a.html", "click IDC_USERURL_ADD",  // no name
                              "set IDC_USERURL_NAME top", "set IDC_USERURL_PREFIX \"\"",
                              "click IDC_USERURL_ADD",  // no URL
                              "set IDC_USERURL_PREFIX other.html", "click IDC_USERURL_ADD",  // name taken
                              "set IDC_USERURL_NAME about", "click IDC_USERURL_ADD",
                              "choose IDC_USERURL_ENTRIES news", "set IDC_USERURL_PREFIX latest.html",
                              "click IDC_USERURL_CHANGE", "choose IDC_USERURL_ENTRIES top",
                              "click IDC_USERURL_REMOVE", "ok"},
                     &result);
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(user->messageBoxes().size(), 3u);
    EXPECT_EQ(user->messageBoxes()[0].text, L"名前を入力してください。");
    EXPECT_EQ(user->messageBoxes()[1].text, L"URL を入力してください。");
    // The refusal for a taken name quotes the existing entry's URL, not only its name.
    EXPECT_NE(user->messageBoxes()[2].text.Find(L"index.html"), -1);
    // news keeps its place, the added entry goes after it, and top is gone.
    EXPECT_EQ(savedNames(), (std::vector<std::wstring>{L"news=latest.html", L"about=other.html"}));
}

TEST_F(UserUrlDialog, OpeningOnANameSelectsItsRowButKeepsTheGivenUrl) {
    // The name matches an existing row, but the prefix shown and returned stays the one that was
    // passed in, not news.html. Cancel writes nothing.
    CVUDUEdit dialog(L"news", L"typed.html", nullptr, false);
    INT_PTR result = 0;
    play(dialog, {"cancel"}, &result);
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.prefix(), L"typed.html");
    EXPECT_EQ(savedNames(), (std::vector<std::wstring>{L"top=index.html", L"news=news.html"}));
}

TEST_F(UserUrlDialog, SelectModeOnlyChooses) {
    // The last argument set to true opens the dialog in select mode.
    CVUDUEdit dialog(L"", L"", nullptr, true);
    INT_PTR result = 0;
    auto user = play(dialog, {"choose IDC_USERURL_ENTRIES news", "ok"}, &result);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.name(), L"news");
    EXPECT_EQ(dialog.prefix(), L"news.html");
    // The list commands are not there to press.
    CVUDUEdit again(L"", L"", nullptr, true);
    zel::ScriptedUser pressing;
    std::string error;
    ASSERT_TRUE(pressing.addAction("click IDC_USERURL_ADD", error));
    zel::ModalDriverScope scope(&pressing);
    // In select mode the Add click cannot be performed, so the script fails and the dialog closes
    // with IDCANCEL rather than IDOK.
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_TRUE(pressing.failed());
}

TEST_F(UserUrlDialog, SelectModeOnAnEmptyListCannotEndWithOk) {
    // The file is removed before the lists are released, so the next load finds no user entries at
    // all.
    fs::remove(dir / "uurl.xml");
    releaseUrlFiles();
    CVUDUEdit dialog(L"", L"", nullptr, true);
    zel::ScriptedUser user;
    std::string error;
    ASSERT_TRUE(user.addAction("ok", error));
    zel::ModalDriverScope scope(&user);
    // With no row to choose, OK cannot end the dialog, and it returns IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(UrlParamDialog, RowsFlagsAndReadOnlyParameters) {
    // The first row has an empty name. The second is the read-only lang, marked by the last flag.
    // The third is q with an empty value.
    std::vector<CVPURL::Param> params{{L"", L"lost", false, false, false},
                                      {L"lang", L"ja", false, false, true},
                                      {L"q", L"", false, false, false}};
    CCVURLParamDlg dialog(nullptr, params, nullptr);
    INT_PTR result = 0;
    auto user = play(dialog,
                     {// a second, editable "lang" next to the read-only one
                      "set IDC_URLPARAM_NAME lang", "set IDC_URLPARAM_VALUE en", "click IDC_URLPARAM_ADD",
                      // a property value left empty keeps its flag on Add...
                      "set IDC_URLPARAM_NAME id", "check IDC_URLPARAM_VALUE_IS_PROP", "click IDC_URLPARAM_ADD",
                      // ...and loses it on Change
                      "choose IDC_URLPARAM_LIST q", "set IDC_URLPARAM_NAME q2", "check IDC_URLPARAM_VALUE_IS_PROP",
                      "click IDC_URLPARAM_CHANGE", "ok"},
                     &result);
    ASSERT_EQ(result, IDOK);
    // The surviving rows keep their order, with q renamed in place to q2, and the added rows
    // follow in the order they were added. The nameless "lost" row is gone. q2 loses the property
    // flag because Change was given an empty value, while id keeps it from Add.
    std::vector<CVPURL::Param> expected{{L"lang", L"ja", false, false, true},
                                        {L"q2", L"", false, false, false},
                                        {L"lang", L"en", false, false, false},
                                        {L"id", L"", false, true, false}};
    EXPECT_EQ(dialog.resultParams(), expected);
}

TEST(UrlParamDialog, AReadOnlyRowCanBeShownButNotChangedOrRemoved) {
    // One dialog object serves both runs. Each run uses a fresh scripted user, so failed()
    // reflects only that run.
    CCVURLParamDlg dialog(nullptr, {{L"lang", L"ja", false, false, true}}, nullptr);
    for (const char* action : {"click IDC_URLPARAM_CHANGE", "click IDC_URLPARAM_REMOVE"}) {
        zel::ScriptedUser user;
        std::string error;
        ASSERT_TRUE(user.addAction("choose IDC_URLPARAM_LIST lang", error));
        ASSERT_TRUE(user.addAction(action, error));
        zel::ModalDriverScope scope(&user);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << action;
        EXPECT_TRUE(user.failed()) << action;  // the button is disabled
    }
}

TEST(JspExpressionForm, TheChoiceOnOk) {
    struct Case {
        std::vector<std::string> actions;
        int choice;
    };
    // OK with nothing changed gives 0, the XML radio gives 1 and the print radio gives 2.
    const Case cases[] = {
        {{"ok"}, 0},
        {{"check IDC_JSP_EXPR_FORM_XML", "ok"}, 1},
        {{"check IDC_JSP_EXPR_FORM_PRINT", "ok"}, 2},
    };
    for (const Case& c : cases) {
        CVJSPExpFrmDlg dialog(nullptr);
        INT_PTR result = 0;
        play(dialog, c.actions, &result);
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(dialog.choice, c.choice);
    }
    // Neither of the first two checked is the third form.
    CVJSPExpFrmDlg dialog(nullptr);
    // This driver skips the scripted actions: it sets a button state by its numeric ID and sends
    // OK straight to the dialog.
    struct Uncheck : zel::ModalDriver {
        void runModal(CDialog& d) override {
            d.CheckDlgButton(22794, BST_UNCHECKED);
            d.userCommand(IDOK);
        }
    } uncheck;
    zel::ModalDriverScope scope(&uncheck);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.choice, 2);
}

// --- The attribute view ---

struct ViewCase {
    const char* what;
    // The fragment is wrapped in html and body, and it must contain the element with id t. The
    // record element, if any, sits just before it.
    const char* page;
    std::wstring fields[5];  ///< imgSrc, imgWidth, imgHeight, fontText, fontColor after readView (on empty fields)
    const char* written;     ///< the page after writeView of what was read
};

TEST(AttributeView, ReadAndWriteTheRecord) {
    // A page with no record reads as all-empty fields and is written back unchanged. When text and
    // image attributes are both present, only the text pair is read, and writing keeps only
    // FONTTEXT and FONTCOLOR. In the image form FONTCOLOR is not read, so writing drops it.
    const ViewCase cases[] = {
        {"no record", "<p><b id=t>x</b></p>", {}, "<p><b id=t>x</b></p>"},
        {"a text and an image: the text wins",
         "<p><zel:atv FONTTEXT=\"now\" FONTCOLOR=\"red\" IMGSRC=\"a.png\" IMGWIDTH=\"5\"/><b id=t>x</b></p>",
         {L"", L"", L"", L"now", L"red"},
         "<p><zel:atv FONTTEXT=\"now\" FONTCOLOR=\"red\"/><b id=t>x</b></p>"},
        {"an image", "<p><zel:atv IMGSRC=\"a.png\" IMGWIDTH=\"5\" IMGHEIGHT=\"6\" FONTCOLOR=\"red\"/><b id=t>x</b></p>",
         {L"a.png", L"5", L"6", L"", L""},
         "<p><zel:atv IMGSRC=\"a.png\" IMGWIDTH=\"5\" IMGHEIGHT=\"6\"/><b id=t>x</b></p>"},
    };
    for (const ViewCase& c : cases) {
        zeltest::Page page(std::string("<html><body>") + c.page + "</body></html>");
        Element* el = page.byId(L"t");
        ASSERT_NE(el, nullptr) << c.what;
        AiAtv view;
        view.readView(el);
        // The pointers follow the order of ViewCase::fields, so index i compares the same field on
        // both sides.
        const CString* fields[] = {&view.imgSrc, &view.imgWidth, &view.imgHeight, &view.fontText, &view.fontColor};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(fields[i]->str(), c.fields[i]) << c.what << " field " << i;
        // Writing back exactly what was read shows which attributes survive a read-and-write round
        // trip.
        view.writeView(el);
        EXPECT_EQ(page.save(), std::string("<html><body>") + c.written + "</body></html>") << c.what;
    }
}

TEST(AttributeView, WritingCreatesRewritesAndRemovesTheRecord) {
    zeltest::Page page("<html><body><p><b id=t>x</b></p></body></html>");
    Element* el = page.byId(L"t");
    AiAtv view;
    view.fontText = L"text";
    // The record is created before the element with a separate closing tag. An empty colour leaves
    // FONTCOLOR out entirely.
    view.writeView(el);  // a text view with an empty colour
    EXPECT_EQ(page.save(), "<html><body><p><zel:atv FONTTEXT=\"text\"></zel:atv><b id=t>x</b></p></body></html>");
    AiAtv reread;
    reread.readView(el);
    // Kind 1 is the text form and 0 means no view. Clearing and then writing deletes the record,
    // after which GetAtv finds nothing for the element.
    EXPECT_EQ(reread.viewKind(), 1);
    reread.clearView();
    reread.writeView(el);
    EXPECT_EQ(page.save(), "<html><body><p><b id=t>x</b></p></body></html>");
    EXPECT_EQ(eDom::GetAtv(el), nullptr);
}

TEST(AttributeView, TheDialogAndTheRemoveButton) {
    zeltest::Page page("<html><body><p><b id=t>x</b></p></body></html>");
    host::ContentServices services;
    AiAtv view;
    // The button shares the view model and is used only at the end, for removeView.
    Impl::AtvButton button(nullptr, &view, nullptr);
    {
        // An empty model opens in the image form; OK with no image is no view.
        AiAtv empty;
        // editView returns true when the dialog ends with OK. With no image given, the model is
        // left with no view (kind 0).
        Impl::AtvButtonCore core(nullptr, &empty, nullptr);
        zel::ScriptedUser user;
        std::string error;
        ASSERT_TRUE(user.addAction("ok", error));
        zel::ModalDriverScope scope(&user);
        EXPECT_TRUE(core.editView());
        EXPECT_EQ(empty.viewKind(), 0);
    }
    {
        // The text form: the image fields go on OK.
        view.imgSrc = L"old.png";
        // The model starts with an image source and empty text. The script switches to the text
        // radio before typing.
        view.fontText = L"";
        Impl::AtvButtonCore core(nullptr, &view, nullptr);
        zel::ScriptedUser user;
        std::string error;
        for (const char* a : {"check IDC_ATV_TEXT_RADIO", "set IDC_ATV_TEXT 本日の天気", "ok"})
            ASSERT_TRUE(user.addAction(a, error)) << a;
        zel::ModalDriverScope scope(&user);
        EXPECT_TRUE(core.editView());
        for (const std::string& e : user.errors())
            ADD_FAILURE() << e;
        EXPECT_EQ(view.viewKind(), 1);
        EXPECT_EQ(view.fontText, L"本日の天気");
        // On OK the text form clears the image fields left from before.
        EXPECT_TRUE(view.imgSrc.IsEmpty());
    }
    view.writeView(page.byId(L"t"));
    EXPECT_EQ(page.save(), "<html><body><p><zel:atv FONTTEXT=\"本日の天気\"></zel:atv><b id=t>x</b></p></body></html>");
    // Removing through the button resets the shared model to kind 0.
    button.removeView();
    EXPECT_EQ(view.viewKind(), 0);
}

}  // namespace
