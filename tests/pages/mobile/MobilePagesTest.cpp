// The advanced attribute page (the keyboard tab and the list of every
// attribute behind the "詳細設定" button) and the small pages of the EZweb
// mode: title, input format, copyright and background sound.

#include <gtest/gtest.h>

#include "framework/PageDispatch.h"
#include "pages/html/mobile/AdvancedAttrPage.h"
#include "pages/html/mobile/EzwebPages.h"
#include "platform/dom/Element.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/forms.h"
#include "resources/ids/mobile.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/CString.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// Checks the advanced attribute page of the mobile family and the EZweb pages on a fixture page,
// each case on a fresh MobilePage. Tests script a property sheet through text actions passed to
// edit, then either compare the saved text with the original in which one fragment is replaced, or
// require the page unchanged; inspect reads the controls of an open sheet directly. ezweb() builds
// host settings that switch on the EZweb mode, which changes which pages are dispatched and how
// the key field filters input. Expected messages are rebuilt from their resource ids by message().
host::HostSettings ezweb() {
    host::HostSettings s;
    s.ezweb = true;
    return s;
}

// Opens this family's fixture page with the given host settings; without an argument the settings
// are default-constructed, which the plain cases use.
struct MobilePage : FamilyPage {
    explicit MobilePage(host::HostSettings settings = {}) : FamilyPage("pages_mobile", "page.html", std::move(settings)) {}
};

// Builds the text a page is expected to show from the resources themselves: with an argument the
// resource is a format filled with it, e.g. IDS_ADV_NAME_EXISTS with L"SRC"; without one it is
// loaded as is. The UTF-8 result compares with the strings from page.messages().
std::string message(UINT id, const wchar_t* arg = nullptr) {
    CString text;
    if (arg)
        text.Format(id, arg);
    else
        text.LoadString(id);
    return text.toUtf8();
}

/// The actions that open the attribute list of the element's first page.
std::vector<std::string> listActions(std::vector<std::string> inner) {
    // The inner actions must close the list dialog themselves with ok or cancel; the final ok then
    // closes the property sheet. listActions({"ok"}) gives click, ok, ok.
    std::vector<std::string> out{"click IDC_ADVANCED_BUTTON"};
    out.insert(out.end(), inner.begin(), inner.end());
    out.push_back("ok");
    return out;
}

TEST(AdvancedAttrList, EditsEveryAttributeOfTheImage) {
    struct Case {
        const char* name;
        std::vector<std::string> inner;  // on the attribute list, before its OK
        // The save must equal the original with from replaced by to.
        std::string from, to;
    } cases[] = {
        {"added attribute saved",
         {"set IDC_ADV_ATTR_NAME title", "set IDC_ADV_ATTR_VALUE 会社のロゴ", "click IDC_ADV_ATTR_ADD", "ok"},
         "data-note=\"x\">", "data-note=\"x\" title=\"会社のロゴ\">"},
        {"typed quotes cannot end the value",
         {"set IDC_ADV_ATTR_NAME data-q", "set IDC_ADV_ATTR_VALUE \"a\\\" onload=\\\"x\"", "click IDC_ADV_ATTR_ADD",
          "ok"},
         "data-note=\"x\">", "data-note=\"x\" data-q='a\" onload=\"x'>"},
        {"changed value keeps the attribute's place",
         {"choose IDC_ADV_ATTR_LIST width", "set IDC_ADV_ATTR_VALUE 48", "click IDC_ADV_ATTR_MODIFY", "ok"},
         "width=40", "width=48"},
        {"deleted attribute goes",
         {"choose IDC_ADV_ATTR_LIST data-note", "click IDC_ADV_ATTR_DELETE", "ok"}, " data-note=\"x\">", ">"},
        {"renamed attribute",
         {"choose IDC_ADV_ATTR_LIST data-note", "set IDC_ADV_ATTR_NAME data-memo", "click IDC_ADV_ATTR_MODIFY", "ok"},
         " data-note=\"x\">", " data-memo=\"x\">"},
    };
    // The quote case types a value holding double quotes and expects it written inside single
    // quotes, so it stays one attribute value rather than adding an onload attribute.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobilePage page;
        std::vector<std::string> actions{"click IDC_ADVANCED_BUTTON"};
        actions.insert(actions.end(), c.inner.begin(), c.inner.end());
        actions.push_back("ok");
        // i1 is the fixture's image, whose tag holds width and data-note.
        ASSERT_TRUE(page.edit(L"i1", actions));
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to));
    }
}

TEST(AdvancedAttrList, RefusedNamesAndUntouchedPages) {
    {
        MobilePage page;
        // The name holds a quote and a '>' that could close the tag; it is refused with
        // IDS_ADV_BAD_NAME showing the typed text.
        ASSERT_TRUE(page.edit(L"i1", listActions({"set IDC_ADV_ATTR_NAME \"x\\\"><script\"", "set IDC_ADV_ATTR_VALUE 1",
                                                  "click IDC_ADV_ATTR_ADD", "ok"})));
        EXPECT_EQ(page.messages(), std::vector<std::string>{message(IDS_ADV_BAD_NAME, L"x\"><script")});
        EXPECT_TRUE(page.unchanged()) << "a name that could end the tag is not added";
    }
    {
        MobilePage page;
        // SRC is refused as a name the element already has.
        ASSERT_TRUE(page.edit(L"i1", listActions({"set IDC_ADV_ATTR_NAME SRC", "click IDC_ADV_ATTR_ADD", "ok"})));
        EXPECT_EQ(page.messages(), std::vector<std::string>{message(IDS_ADV_NAME_EXISTS, L"SRC")});
        EXPECT_TRUE(page.unchanged()) << "a second SRC is not added";
    }
    {
        MobilePage page;
        ASSERT_TRUE(page.edit(L"i1", listActions({"ok"})));
        EXPECT_TRUE(page.unchanged()) << "OK without a change writes nothing";
    }
    {
        MobilePage page;
        // Cancel closes the list and drops the added row, so the sheet's own OK has nothing to
        // write.
        ASSERT_TRUE(page.edit(L"i1", {"click IDC_ADVANCED_BUTTON", "set IDC_ADV_ATTR_NAME title",
                                      "click IDC_ADV_ATTR_ADD", "cancel", "ok"}));
        EXPECT_TRUE(page.unchanged()) << "a cancelled list writes nothing";
    }
    {
        // Checks of the keyboard attributes apply to rows typed here.
        MobilePage page;
        // The list's OK is refused with the too-long message and the list stays open, so cancel
        // closes it and the trailing ok from listActions closes the sheet without a change.
        ASSERT_TRUE(page.edit(L"a2", listActions({"choose IDC_ADV_ATTR_LIST accesskey", "set IDC_ADV_ATTR_VALUE xy",
                                                  "click IDC_ADV_ATTR_MODIFY", "ok", "cancel"})));
        EXPECT_EQ(page.messages(), std::vector<std::string>{message(IDS_ADV_KEY_TOO_LONG)});
        EXPECT_TRUE(page.unchanged());
    }
}

TEST(AdvancedAttrPage, OfferedOnlyForKeyboardAttributes) {
    MobilePage page;
    EXPECT_EQ(makeAdvancedAttrPage(&page.adapter, page.byId(L"i1")), nullptr) << "IMG has no keyboard attribute";
    // a1 and t1 carry a keyboard attribute, so a page is made for each.
    EXPECT_NE(makeAdvancedAttrPage(&page.adapter, page.byId(L"a1")), nullptr);
    EXPECT_NE(makeAdvancedAttrPage(&page.adapter, page.byId(L"t1")), nullptr);
}

TEST(AdvancedAttrPage, KeyAndTabOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> actions;  // on the advanced tab
        bool accepted;
        // Messages shown during the case, in order; the tab order must be a whole number from 0,
        // so -1 and 1.5 both give IDS_INVALID_COUNT.
        std::vector<std::string> messages;
        std::string from, to;  // empty: unchanged
    } cases[] = {
        {"tab order 0 accepted", {"set IDC_ADV_TABINDEX 0", "ok"}, true, {}, "tabindex=2", "tabindex=0"},
        {"negative tab order refused", {"set IDC_ADV_TABINDEX -1", "ok", "cancel"}, false,
         {message(IDS_INVALID_COUNT)}, "", ""},
        {"tab order with a point refused", {"set IDC_ADV_TABINDEX 1.5", "ok", "cancel"}, false,
         {message(IDS_INVALID_COUNT)}, "", ""},
        {"emptied tab order removed", {"set IDC_ADV_TABINDEX \"\"", "ok"}, true, {}, " tabindex=2>", ">"},
        {"key used elsewhere: no keeps the sheet open",
         {"set IDC_ADV_KEY 2", "ok", "answer no", "cancel"}, false, {message(IDS_ADV_KEY_USED, L"ACCESSKEY")}, "", ""},
        {"key used elsewhere: yes writes it",
         {"set IDC_ADV_KEY 2", "ok", "answer yes"}, true, {message(IDS_ADV_KEY_USED, L"ACCESSKEY")},
         "accesskey=\"1\"", "accesskey=\"2\""},
        {"free key written", {"set IDC_ADV_KEY z", "ok"}, true, {}, "accesskey=\"1\"", "accesskey=\"z\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobilePage page;
        // Every case first selects the advanced tab by its caption. A refused OK leaves the sheet
        // open, so those cases end with cancel and edit returns false.
        std::vector<std::string> actions{"tab 詳細"};
        actions.insert(actions.end(), c.actions.begin(), c.actions.end());
        // A key already used by another element makes the page ask with IDS_ADV_KEY_USED;
        // answering no keeps the sheet open, yes writes accesskey="2" over "1".
        EXPECT_EQ(page.edit(L"a1", actions), c.accepted);
        EXPECT_EQ(page.messages(), c.messages);
        if (c.from.empty())
            EXPECT_TRUE(page.unchanged());
        else
            EXPECT_EQ(page.save(), page.originalWith(c.from, c.to));
    }
}

TEST(AdvancedAttrPage, MobileKeypadKeysOnly) {
    MobilePage page(ezweb());
    // In the EZweb mode the key field takes only keypad characters: a letter is dropped, a digit
    // kept.
    page.inspect(L"a1", [](CDialog& d) {
        auto& sheet = dynamic_cast<CPropertySheet&>(d);
        // The advanced tab is the sheet's last page.
        ASSERT_EQ(zel::user::selectTab(sheet, sheet.GetPageCount() - 1), "");
        CWnd* key = zel::user::findControl(d, IDC_ADV_KEY);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(zel::user::setText(*key, L"x"), "");
        EXPECT_EQ(key->windowText(), L"") << "a letter is no key of a keypad";
        EXPECT_EQ(zel::user::setText(*key, L"5"), "");
        EXPECT_EQ(key->windowText(), L"5");
    });
    MobilePage plain;
    // Without the EZweb mode the same letter is kept.
    plain.inspect(L"a1", [](CDialog& d) {
        auto& sheet = dynamic_cast<CPropertySheet&>(d);
        ASSERT_EQ(zel::user::selectTab(sheet, sheet.GetPageCount() - 1), "");
        CWnd* key = zel::user::findControl(d, IDC_ADV_KEY);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(zel::user::setText(*key, L"x"), "");
        EXPECT_EQ(key->windowText(), L"x");
    });
}

TEST(EzwebPages, TitleFormatAndCopyright) {
    struct Case {
        const char* name;
        const wchar_t* id;
        std::vector<std::string> actions;
        std::string from, to;
    } cases[] = {
        {"link title", L"a2", {"tab タイトル", "set IDC_EZWEB_TITLE 次へ", "ok"}, "accesskey=2>", "accesskey=2 title=\"次へ\">"},
        {"link title page untouched", L"a2", {"tab タイトル", "ok"}, "", ""},
        {"text field format", L"t1", {"tab 入力書式", "set IDC_EZWEB_FORMAT *N", "ok"}, "format=\"*M\"", "format=\"*N\""},
        {"text area format", L"m1", {"tab 入力書式", "set IDC_EZWEB_FORMAT \"\"", "ok"}, " format=\"*N\"", ""},
        {"image copyright", L"i1", {"tab コピー禁止", "check IDC_COPYRIGHT_YES", "ok"}, "data-note=\"x\">",
         "data-note=\"x\" copyright=\"yes\">"},
        {"copyright left as no", L"i1", {"tab コピー禁止", "ok"}, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobilePage page(ezweb());
        ASSERT_TRUE(page.edit(c.id, c.actions));
        if (c.from.empty())
            EXPECT_TRUE(page.unchanged());
        else
            EXPECT_EQ(page.save(), page.originalWith(c.from, c.to));
    }
}

TEST(EzwebPages, BackgroundSound) {
    {
        MobilePage page(ezweb());
        // The fixture's loop="INFINITE" is shown in small letters.
        page.inspect(L"s1", [](CDialog& d) {
            EXPECT_EQ(zel::user::findControl(d, IDC_BGSOUND_SRC)->windowText(), L"tune.mid");
            EXPECT_EQ(zel::user::findControl(d, IDC_BGSOUND_LOOP)->windowText(), L"infinite");
        });
    }
    struct Case {
        const char* name;
        std::vector<std::string> actions;
        std::string from, to;
    } cases[] = {
        {"count", {"set IDC_BGSOUND_LOOP 3", "ok"}, "loop=\"INFINITE\"", "loop=\"3\""},
        {"infinite in capitals written in small letters", {"set IDC_BGSOUND_LOOP INFINITE", "ok"},
         "loop=\"INFINITE\"", "loop=\"infinite\""},
        {"count with a point not written", {"set IDC_BGSOUND_SRC b.mid", "set IDC_BGSOUND_LOOP 2.5", "ok"},
         "src=\"tune.mid\"", "src=\"b.mid\""},
        {"cleared loop comes back", {"set IDC_BGSOUND_LOOP 2", "set IDC_BGSOUND_LOOP \"\"", "ok"},
         "loop=\"INFINITE\"", "loop=\"2\""},
    };
    // The loop takes a whole count or infinite: 2.5 is not written, so only the new source reaches
    // the save, and emptying the field after typing 2 still saves 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MobilePage page(ezweb());
        ASSERT_TRUE(page.edit(L"s1", c.actions));
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to));
    }
    // The EZweb flag alone decides whether these arguments dispatch the background sound page.
    EXPECT_STREQ(eAttr::Ai::dispatchedPageName(156, L"", true), "EzwebBgsoundPage");
    EXPECT_STRNE(eAttr::Ai::dispatchedPageName(156, L"", false), "EzwebBgsoundPage") << "outside the EZweb mode";
}

}  // namespace
