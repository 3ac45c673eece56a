// The pages of the document as a whole, opened on BODY: the general page,
// the body page, the head source and SCORM pages, and saving the page in
// another encoding.

#include <gtest/gtest.h>

#include "framework/PageDispatch.h"
#include "host/dom/PageIO.h"
#include "pages/html/head/HeadPage.h"
#include "pages/html/head/ObjPropPageHead1.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/head.h"
#include "resources/ids/meta.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// Drives the document-wide pages opened on the BODY element through scripted property books and
// checks what each action writes into the saved page. HeadFixture loads a fixture from the
// pages_head data. editBody builds an eBook over BODY's range and replays action strings such as
// "tab", "set", "choose", "click", "ok" and "cancel"; it returns what run reports for that book.
// Most tests compare save() with original after naming literal substrings to replace, so each
// expectation states exactly which text may change and that everything else stays byte for byte
// the same.
struct HeadFixture : FamilyPage {
    // The fixture defaults to page.html. Tests that need an empty title pass untitled.html
    // instead.
    explicit HeadFixture(const char* fixture = "page.html") : FamilyPage("pages_head", fixture) {}
    /// Runs the head book (the element book of BODY).
    bool editBody(const std::vector<std::string>& actions) {
        // A new book is built on every call, so a second editBody on the same fixture starts from
        // the document as the first call left it, not from a reused dialog.
        eAttr::Ai::eBook book(&adapter, rangeOf(doc->getBODYElement()), nullptr, true);
        return run(book, actions);
    }
};

// findControl's result is used without a null check, so the id must belong to a control of the
// dialog that is open.
std::wstring text(CDialog& d, int id) { return zel::user::findControl(d, id)->windowText().str(); }

TEST(HeadPage, BodyOpensTheDocumentPages) {
    HeadFixture page;
    // args holds raw pointers to the adapter and to this servant, so both must outlive the
    // dispatched page built from them.
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::PageArgs args{&page.adapter, &servant};
    auto logical = eAttr::Ai::makeDispatchedPage(args, zeltest::HostPage::rangeOf(page.doc->getBODYElement()));
    ASSERT_NE(logical, nullptr);
    logical->requestedStart = 5;  // the head source page
    eAttr::Ai::DialogPageList list;
    // requestedStart is set before the pages are appended. The assertions below therefore show how
    // a start request is settled once the six pages are known.
    logical->appendDialogPages(list);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(logical->titleId, IDS_TITLE_HEAD);
    EXPECT_EQ(list[0]->templateId(), static_cast<UINT>(IDD_OBJPROP_HEAD1));
    EXPECT_EQ(list[1]->templateId(), static_cast<UINT>(IDD_OBJPROP_HEAD2));
    EXPECT_EQ(list[2]->templateId(), static_cast<UINT>(IDD_OBJPROP_HEAD3));
    EXPECT_EQ(list[3]->templateId(), static_cast<UINT>(IDD_OBJPROP_HEADCSS));
    EXPECT_EQ(list[4]->templateId(), static_cast<UINT>(IDD_OBJPROP_HEAD_SCORM));
    EXPECT_EQ(list[5]->templateId(), static_cast<UINT>(IDD_OBJPROP_HEAD4));
    // Although index 5 was requested, startIndex is still 0 after appendDialogPages.
    EXPECT_EQ(logical->startIndex, 0) << "a request for the head source starts on the general page";
}

TEST(GeneralPage, ShowsTheHead) {
    // The book is only opened and read here. unchanged() then shows that showing the pages and
    // closing them without edits writes nothing.
    HeadFixture page;
    eAttr::Ai::eBook book(&page.adapter, page.rangeOf(page.doc->getBODYElement()), nullptr, true);
    page.runWith(book, [](CDialog& d) {
        EXPECT_EQ(text(d, IDC_HEAD_TITLE), L"旧いタイトル");
        EXPECT_EQ(text(d, IDC_HEAD_LANG), L"ja");
        EXPECT_EQ(text(d, IDC_HEAD_ENCODING), L"UTF-8");
        // find is used because the control holds more than the version text.
        EXPECT_NE(text(d, IDC_HEAD_DOCTYPE).find(L"4.01 Transitional"), std::wstring::npos);
    });
    EXPECT_TRUE(page.unchanged());
}

TEST(GeneralPage, TitleBackgroundAndLanguage) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        std::vector<std::pair<std::string, std::string>> changes;
    } cases[] = {
        {"title", {"set IDC_HEAD_TITLE 新しいタイトル", "ok"}, {{"<title>旧いタイトル</title>", "<title>新しいタイトル</title>"}}},
        {"language", {"set IDC_HEAD_LANG en", "ok"}, {{"<html lang=\"ja\">", "<html lang=\"en\">"}}},
        {"background colour", {"tab 1", "set IDC_BODY_BGCOLOR #336699", "ok"},
         {{"<body text=#333333>", "<body text=#333333 bgcolor=\"#336699\">"}}},
        {"all three",
         {"set IDC_HEAD_TITLE 題", "set IDC_HEAD_LANG en", "tab 1", "set IDC_BODY_BGCOLOR white", "ok"},
         {{"<html lang=\"ja\">", "<html lang=\"en\">"},
          {"<title>旧いタイトル</title>", "<title>題</title>"},
          {"<body text=#333333>", "<body text=#333333 bgcolor=\"white\">"}}},
        {"text colour reset", {"tab 1", "click IDC_BODY_TEXT_RESET", "ok"}, {{"<body text=#333333>", "<body>"}}},
    };
    // Each case gets a fresh HeadFixture, so edits from one case never show up in the next case's
    // expected text.
    for (const Case& c : cases) {
        HeadFixture page;
        ASSERT_TRUE(page.editBody(c.actions)) << c.name;
        std::string expected = page.original;
        // The changes are applied to the original text in the order listed. The "all three" case
        // therefore shows one OK writing edits from both tabs in a single save.
        for (const auto& [from, to] : c.changes)
            expected = zeltest::replaced(expected, from, to);
        EXPECT_EQ(page.save(), expected) << c.name;
        // A non-empty documentChanges list shows the edit went through the adapter and was not
        // only visible in the serialised text.
        EXPECT_FALSE(page.adapter.documentChanges().empty()) << c.name;
    }
}

TEST(GeneralPage, ProposesATitleForAnUntitledPage) {
    HeadFixture page("untitled.html");
    // Pressing OK with no other action is enough to fill the empty title. The same proposed text
    // is the last entry the adapter noted for titles.
    ASSERT_TRUE(page.editBody({"ok"}));
    EXPECT_EQ(page.save(), zeltest::replaced(page.original, "<title></title>", "<title>最初の 見出し</title>"));
    ASSERT_FALSE(page.adapter.titleNotes().empty());
    EXPECT_EQ(page.adapter.titleNotes().back(), L"最初の 見出し");
}

TEST(GeneralPage, EncodingRoundTrip) {
    HeadFixture page;
    // No message is expected, because every character of this fixture can be written in the new
    // encoding.
    ASSERT_TRUE(page.editBody({"choose IDC_HEAD_ENCODING Shift_JIS", "ok"}));
    EXPECT_TRUE(page.messages().empty()) << "every character fits";
    std::string sjis = page.save();
    EXPECT_NE(sjis.find("charset=Shift_JIS"), std::string::npos);
    EXPECT_NE(sjis.find("\x96\x7b\x95\xb6"), std::string::npos) << "本文 in Shift_JIS";

    // The Shift_JIS bytes are parsed again as a new page, so the way back to UTF-8 uses only what
    // was actually saved.
    zeltest::HostPage reloaded(sjis);
    eAttr::Ai::eBook book(&reloaded.adapter, reloaded.rangeOf(reloaded.doc->getBODYElement()), nullptr, true);
    ASSERT_TRUE(reloaded.run(book, {"choose IDC_HEAD_ENCODING UTF-8", "ok"}));
    // Byte-for-byte equality with the first load shows that the two conversions lose nothing for
    // this page.
    EXPECT_EQ(reloaded.save(), page.original) << "back in UTF-8 the page is the one it was";
}

TEST(GeneralPage, UnmappableCharactersBecomeReferences) {
    HeadFixture page("untitled.html");
    // Exactly one character of the new title cannot be held by the target encoding. It produces
    // one message that counts it, and it is saved as a numeric character reference.
    ASSERT_TRUE(page.editBody({"set IDC_HEAD_TITLE t", "choose IDC_HEAD_ENCODING Shift_JIS", "ok"}));
    ASSERT_EQ(page.messages().size(), 1u);
    EXPECT_NE(page.messages()[0].find("1 文字"), std::string::npos) << page.messages()[0];
    std::string saved = page.save();
    EXPECT_NE(saved.find("&#8364;"), std::string::npos);
    // The untitled fixture has no http-equiv Content-Type meta, so the declaration is written in
    // the short charset form.
    EXPECT_NE(saved.find("<meta charset=\"Shift_JIS\">"), std::string::npos) << saved;
}

TEST(BodyPage, PreviewThenCancelLeavesThePage) {
    HeadFixture page;
    // Cancel after a preview returns false and restores the page. In the second run, the previewed
    // value is kept once OK is pressed.
    EXPECT_FALSE(page.editBody({"tab 1", "set IDC_BODY_BGCOLOR black", "click IDC_BODY_PREVIEW", "cancel"}));
    EXPECT_TRUE(page.unchanged());
    HeadFixture again;
    ASSERT_TRUE(again.editBody({"tab 1", "set IDC_BODY_LINK red", "click IDC_BODY_PREVIEW", "ok"}));
    EXPECT_EQ(again.save(), zeltest::replaced(again.original, "<body text=#333333>", "<body text=#333333 link=\"red\">"));
}

TEST(BodyPage, ColourGallery) {
    HeadFixture page;
    // The first "ok" closes the gallery dialog and the second closes the book. Picking the scheme
    // rewrites the unquoted text attribute in quoted form and adds four more colour attributes.
    ASSERT_TRUE(page.editBody({"tab 1", "click IDC_BODY_GALLERY", "choose IDC_GALLERY_SCHEMES 夜", "ok", "ok"}));
    EXPECT_EQ(page.save(), zeltest::replaced(page.original, "<body text=#333333>",
                                             "<body text=\"#FFFFFF\" bgcolor=\"#000033\" link=\"#99CCFF\" "
                                             "vlink=\"#CC99FF\" alink=\"#FF6666\">"));
}

TEST(HeadSourcePage, WritesTheHeadOnly) {
    HeadFixture page;
    std::string head = "\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\n<title>別</title>\n";
    ASSERT_TRUE(page.editBody({"tab 5", "set IDC_HEAD_SOURCE " + zel::ScriptedUser::quote(head), "ok"}));
    std::string expected = page.original;
    // The offset 6 is the length of "<head>". For example, if "<head>" starts at 40, from is 46
    // and the replaced span runs up to the start of "</head>", so the head's own tags stay.
    auto from = expected.find("<head>") + 6, to = expected.find("</head>");
    expected.replace(from, to - from, head);
    EXPECT_EQ(page.save(), expected);
}

TEST(HeadSourcePage, BodyContentIsRefused) {
    HeadFixture page;
    // Markup that belongs in the body makes OK fail. The rfind(prefix, 0) == 0 check below is a
    // starts-with test on the one message shown.
    EXPECT_FALSE(page.editBody({"tab 5", "set IDC_HEAD_SOURCE \"<title>x</title><p>本文</p>\"", "ok"}));
    ASSERT_EQ(page.messages().size(), 1u);
    EXPECT_EQ(page.messages()[0].rfind("ヘッダーのソースを反映できませんでした。", 0), 0u) << page.messages()[0];
    EXPECT_TRUE(page.unchanged());
}

TEST(ScormPage, Marker) {
    HeadFixture page;
    // Tab 4 is the SCORM page, fifth in the dispatch order checked above. save() is called a
    // second time only to print the page when the find fails.
    ASSERT_TRUE(page.editBody({"tab 4", "check IDC_HEAD_SCORM", "ok"}));
    EXPECT_NE(page.save().find("<meta name=\"scorm\" content=\"enabled\">"), std::string::npos) << page.save();
}

}  // namespace
