// The attribute sheet: one row per logical page, rows switched through the
// object-list bar with control states kept and restored, OK applying and
// committing only the row on show, and the services it offers the pages.

#include <gtest/gtest.h>

#include <functional>

#include "framework/CZelObjPropDlg.h"
#include "framework/CZelPropPage.h"
#include "framework/eBook.h"
#include "framework/eLineBook.h"
#include "platform/adapter/CZelTktDialogEngineer.h"
#include "platform/dom/ElementKind.h"
#include "resources/Resources.h"
#include "tests/support/FrameworkFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CListBox.h"
#include "toolkit/DataExchange.h"
#include "toolkit/UserActions.h"

using namespace eAttr::Ai;
using zeltest::HostPage;

namespace {

// The page template, registered once for the whole run. The tests find its controls by the numbers
// 9301 to 9306, and the radios 9303 and 9304 form one group.
const char* kTemplates = R"zrc(
dialog 9300 IDD_T_ROW_PAGE page
  caption "一般"
  size 200 100
  ltext -1 "名前:" 5 5 40 8
  edit 9301 IDC_T_NAME 50 5 100 12
  checkbox 9302 IDC_T_FLAG "有効" 5 20 60 10
  radio 9303 IDC_T_LEFT "左" 5 34 40 10 group
  radio 9304 IDC_T_RIGHT "右" 50 34 40 10
  listbox 9305 IDC_T_LIST 5 48 80 40
  combo 9306 IDC_T_KIND 90 48 80 60 dropdown
end
)zrc";

// The environment's SetUp runs before any test, so every sheet can build dialog 9300. Failures
// report the collected errors.
struct Resources : ::testing::Environment {
    void SetUp() override {
        std::string errors;
        ASSERT_TRUE(zel::res::addResources(kTemplates, "framework SheetTest", errors)) << errors;
    }
};
// The registration runs during static initialisation; gtest takes ownership of the environment.
const auto* const kResources = ::testing::AddGlobalTestEnvironment(new Resources);

/// What happened to the pages of a run.
struct Log {
    std::vector<std::string> applied;    ///< dialog pages that applied, by name
    std::vector<std::string> committed;  ///< logical pages whose commit wrote
    int nameChanges = 0;                 ///< change notices of the name field after initialisation
};

/// A dialog page with one control of each kept class. It starts with the
/// left radio ticked and nothing chosen.
class RowDialogPage : public CZelPropPage {
public:
    RowDialogPage(std::string name, Log* log) : CZelPropPage(9300), name_(std::move(name)), log_(log) {}

    // The list gets three items, the combo two, and the left radio is ticked. All of this happens
    // before the base initialisation, so none of it counts as a user change.
    BOOL initPage() override {
        if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(9305)))
            for (const wchar_t* s : {L"赤", L"緑", L"青"})
                list->AddString(s);
        if (auto* kind = dynamic_cast<CComboBox*>(GetDlgItem(9306)))
            for (const wchar_t* s : {L"文字", L"画像"})
                kind->AddString(s);
        CheckRadioButton(9303, 9304, 9303);
        // As the real pages do: changes count from the end of initialisation
        // (the sheet puts back kept states after it).
        initialised_ = false;
        // initialised_ is false while the base runs, so EN_CHANGE notices raised during it are not
        // counted.
        BOOL result = CZelPropPage::initPage();
        initialised_ = true;
        return result;
    }
    BOOL OnApply() override {
        log_->applied.push_back(name_);
        return CZelPropPage::OnApply();
    }
    // The bool adds 1 only after initialisation has finished.
    void OnChangeName() { log_->nameChanges += initialised_; }

protected:
    // The static map chains to the base map and routes EN_CHANGE from the name field 9301 to
    // OnChangeName.
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CZelPropPage::GetMessageMap(), {{EN_CHANGE, 9301, &RowDialogPage::OnChangeName}});
        return &map;
    }

private:
    bool initialised_ = false;
    std::string name_;
    Log* log_;
};

/// A logical page with `count` dialog pages; its commit writes MARK on its
/// element when it is active, as the model-style pages do.
class RowPage : public Page {
public:
    RowPage(CZelCoreAdapterIF* adapter, int count, Log* log) : Page(adapter), count_(count), log_(log) {}

    // Dialog pages are named by tag and index. In the OK test, P's single page is "p0".
    void appendDialogPages(DialogPageList& list) override {
        titleId = 2198;
        startIndex = 0;
        std::string tag = element_ ? CString(element_->getTagName()).toUtf8() : "?";
        for (int i = 0; i < count_; ++i)
            list.push_back(std::make_unique<RowDialogPage>(tag + std::to_string(i), log_));
    }
    Element* getElement() override { return element_; }
    void bind(const eAttr::HTMLRange& range) override { element_ = range.getTargetElement(); }
    // Only the page whose row was on show when OK was pressed is active. The others return false
    // and write nothing.
    bool commit() override {
        if (!active)
            return false;
        log_->committed.push_back(CString(element_->getTagName()).toUtf8());
        element_->setAttribute(L"MARK", L"1");
        return true;
    }

private:
    Element* element_ = nullptr;
    int count_;
    Log* log_;
};

/// The body line of a target, with RowPages: the first element gets two
/// dialog pages, the others one each, except those listed in noPages.
class RowLineBook : public eLineBook {
public:
    // Pages are collected in the constructor, so getPages() is filled before the sheet runs.
    RowLineBook(CZelCoreAdapterIF* adapter, Element* target, Log* log, std::vector<std::wstring> noPages = {})
        : eLineBook(adapter, HostPage::rangeOf(target), nullptr), log_(log), noPages_(std::move(noPages)) {
        collectPages();
    }
    // Parents are walked up to, but not including, HTML. For kLinePage's em#e this gives em, p,
    // div, body: four rows.
    void collectLine(std::vector<Element*>& line, Element* target) override {
        for (Element* el = target; el && el->getElementID() != ElementKind::HTML;
             el = static_cast<Element*>(el->getParentNode()))
            line.push_back(el);
    }
    // pages_ is still empty only for the first element of the line, which therefore gets two
    // dialog pages. A tag listed in noPages, matched without regard to case, gets none.
    std::unique_ptr<Page> makePage(const eAttr::HTMLRange& range, bool) override {
        Element* el = range.getTargetElement();
        int count = pages_.empty() ? 2 : 1;
        for (const std::wstring& tag : noPages_)
            if (CString(el->getTagName()).CompareNoCase(tag.c_str()) == 0)
                count = 0;
        auto page = std::make_unique<RowPage>(adapter_, count, log_);
        page->bind(range);
        return page;
    }

private:
    Log* log_;
    std::vector<std::wstring> noPages_;
};

/// Plays a user session written as code on the first dialog that runs;
/// whatever is still open afterwards is cancelled.
class Session : public zel::ModalDriver {
public:
    explicit Session(std::function<void(CZelObjPropDlg&)> body) : body_(std::move(body)) {}
    // The body plays only on the first attribute sheet run. Any dialog it leaves open, or any
    // other dialog, is cancelled so run() returns.
    void runModal(CDialog& dialog) override {
        if (auto* sheet = dynamic_cast<CZelObjPropDlg*>(&dialog); sheet && !played_) {
            played_ = true;
            body_(*sheet);
        }
        if (!dialog.isEnded())
            dialog.EndDialog(IDCANCEL);
    }
    bool played() const { return played_; }

private:
    std::function<void(CZelObjPropDlg&)> body_;
    bool played_ = false;
};

// Installs the session as the modal driver for this scope and returns run()'s result; the tests
// treat true as accepted. If asked, it also reports whether the body was played.
bool runBook(BookCore& book, std::function<void(CZelObjPropDlg&)> body, bool* played = nullptr) {
    Session session(std::move(body));
    zel::ModalDriverScope scope(&session);
    bool accepted = book.run(nullptr);
    if (played)
        *played = session.played();
    return accepted;
}

// A missing control records a failure and returns a shared dummy window, so the session carries on
// instead of dereferencing null.
CWnd& control(CZelObjPropDlg& sheet, int id) {
    CWnd* c = zel::user::findControl(sheet, id);
    EXPECT_NE(c, nullptr) << id;
    static CWnd none;
    return c ? *c : none;
}

// Reads the entries of the object-list bar's combo as UTF-8; a missing combo yields an empty list.
std::vector<std::string> comboItems(CZelObjPropDlg& sheet) {
    std::vector<std::string> out;
    auto* combo = dynamic_cast<CComboBox*>(sheet.objectBar().combo());
    for (int i = 0; combo && i < combo->GetCount(); ++i) {
        CString text;
        combo->GetLBText(i, text);
        out.push_back(text.toUtf8());
    }
    return out;
}

// Four elements around em#e; with RowLineBook they give four rows, the first with two tabs.
const char* kLinePage = "<html><body><div id=d><p id=p><em id=e>text</em></p></div></body></html>";

}  // namespace

// This uses the real body-line rules rather than RowLineBook.
TEST(Sheet, ALineOfThreeElementsShowsThreeEntries) {
    HostPage page("<html><body><p id=p><strong><em id=e>text</em></strong></p></body></html>");
    auto book = page.shop.openBodyLineBook(HostPage::rangeOf(page.byId(L"e")), nullptr);
    ASSERT_NE(book, nullptr);
    std::vector<std::string> entries;
    runBook(*book, [&](CZelObjPropDlg& sheet) { entries = comboItems(sheet); });
    // EM, P and BODY: the STRONG is a second phrase element.
    EXPECT_EQ(entries.size(), 3u);
}

TEST(Sheet, SwitchingRowsKeepsAndRestoresControlStates) {
    HostPage page(kLinePage);
    Log log;
    RowLineBook book(&page.adapter, page.byId(L"e"), &log);
    // getPages() holds one logical page for each of em, p, div and body.
    ASSERT_EQ(book.getPages().size(), 4u);  // em, p, div, body
    runBook(book, [&](CZelObjPropDlg& sheet) {
        ASSERT_EQ(sheet.rows().size(), 4u);
        // Row 0 is em, whose logical page has two dialog pages.
        ASSERT_EQ(sheet.GetPageCount(), 2);
        // The user fills the first row's second tab ...
        ASSERT_EQ(zel::user::selectTab(sheet, 1), "");
        EXPECT_EQ(zel::user::setText(control(sheet, 9301), L"花子"), "");
        EXPECT_EQ(zel::user::setCheck(control(sheet, 9302), true), "");
        EXPECT_EQ(zel::user::setCheck(control(sheet, 9304), true), "");
        EXPECT_EQ(zel::user::choose(control(sheet, 9305), 1), "");
        EXPECT_EQ(zel::user::setText(control(sheet, 9306), L"自由入力"), "");
        // ... goes to the second row and back.
        ASSERT_EQ(zel::user::switchRow(sheet, 1), "");
        EXPECT_EQ(sheet.currentRow(), 1);
        // Row 1 is p, with one dialog page in its initial state, so its name field is empty.
        EXPECT_EQ(sheet.GetPageCount(), 1);
        EXPECT_EQ(control(sheet, 9301).windowText(), L"");
        ASSERT_EQ(zel::user::switchRow(sheet, 0), "");

        // Coming back restores the tab that was active, not only the control states.
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(control(sheet, 9301).windowText(), L"花子");
        EXPECT_EQ(static_cast<CButton&>(control(sheet, 9302)).GetCheck(), BST_CHECKED);
        EXPECT_EQ(static_cast<CButton&>(control(sheet, 9304)).GetCheck(), BST_CHECKED);
        // The page's initialisation ticked the other radio; only one of a group stays ticked.
        EXPECT_EQ(static_cast<CButton&>(control(sheet, 9303)).GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(static_cast<CListBox&>(control(sheet, 9305)).GetCurSel(), 1);
        // The typed text is not one of the combo's items, so nothing is selected while the text
        // itself is kept.
        EXPECT_EQ(static_cast<CComboBox&>(control(sheet, 9306)).GetCurSel(), -1);
        EXPECT_EQ(control(sheet, 9306).windowText(), L"自由入力");
    });
}

// Coming back to a row puts back only what the user changed: a field set to
// the text it already has would still tell its page it changed, and the page
// would write its attribute on OK.
TEST(Sheet, SwitchingRowsWithoutEditsTellsNoPageOfAChange) {
    // A row left without edits is restored without a single change notice.
    HostPage page(kLinePage);
    Log log;
    RowLineBook book(&page.adapter, page.byId(L"e"), &log);
    runBook(book, [&](CZelObjPropDlg& sheet) {
        ASSERT_EQ(zel::user::selectTab(sheet, 1), "");
        ASSERT_EQ(zel::user::switchRow(sheet, 1), "");
        ASSERT_EQ(zel::user::switchRow(sheet, 0), "");
        EXPECT_EQ(log.nameChanges, 0);
        EXPECT_EQ(zel::user::setText(control(sheet, 9301), L"typed"), "");
        ASSERT_EQ(zel::user::switchRow(sheet, 1), "");
        int typed = log.nameChanges;
        ASSERT_EQ(zel::user::switchRow(sheet, 0), "");
        // Typed text that is put back raises exactly one notice.
        EXPECT_EQ(log.nameChanges, typed + 1);  // what was typed comes back, as a change
    });
}

// The user types on both rows but presses OK on row 1, p. Only p0 applies, only p's page commits
// and writes MARK, and em's page reports false.
TEST(Sheet, OkOnTheSecondRowAppliesAndCommitsOnlyThatRow) {
    HostPage page(kLinePage);
    Log log;
    RowLineBook book(&page.adapter, page.byId(L"e"), &log);
    bool accepted = runBook(book, [&](CZelObjPropDlg& sheet) {
        EXPECT_EQ(zel::user::selectTab(sheet, 1), "");
        EXPECT_EQ(zel::user::setText(control(sheet, 9301), L"first row"), "");
        ASSERT_EQ(zel::user::switchRow(sheet, 1), "");
        EXPECT_EQ(zel::user::setText(control(sheet, 9301), L"second row"), "");
        EXPECT_EQ(zel::user::pressButton(sheet, IDOK), "");
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(log.applied, std::vector<std::string>{"p0"});
    EXPECT_EQ(log.committed, std::vector<std::string>{"p"});
    EXPECT_TRUE(page.byId(L"p")->getAttributeNode(L"MARK"));
    EXPECT_FALSE(page.byId(L"e")->getAttributeNode(L"MARK"));
    // After OK only the logical page of row 1 stays active.
    for (size_t i = 0; i < book.getPages().size(); ++i)
        EXPECT_EQ(book.getPages()[i]->active, i == 1) << i;
}

// Cancel after typing: no page applies or commits, and the document is untouched.
TEST(Sheet, CancelAppliesAndCommitsNothing) {
    HostPage page(kLinePage);
    Log log;
    RowLineBook book(&page.adapter, page.byId(L"e"), &log);
    bool accepted = runBook(book, [&](CZelObjPropDlg& sheet) {
        EXPECT_EQ(zel::user::setText(control(sheet, 9301), L"typed"), "");
        EXPECT_EQ(zel::user::pressButton(sheet, IDCANCEL), "");
    });
    EXPECT_FALSE(accepted);
    EXPECT_TRUE(log.applied.empty());
    EXPECT_TRUE(log.committed.empty());
    // unchanged() is the fixture's check that the document was not modified.
    EXPECT_TRUE(page.unchanged());
}

// With p given no dialog pages, only em, div and body have rows. getPages() still holds four
// pages, and index 1 is P.
TEST(Sheet, ALogicalPageWithoutDialogPagesHasNoEntry) {
    HostPage page(kLinePage);
    Log log;
    RowLineBook book(&page.adapter, page.byId(L"e"), &log, {L"p"});
    std::vector<std::string> entries;
    runBook(book, [&](CZelObjPropDlg& sheet) {
        entries = comboItems(sheet);
        EXPECT_EQ(sheet.rows().size(), 3u);
    });
    EXPECT_EQ(entries.size(), 3u);
    EXPECT_FALSE(book.getPages()[1]->active);  // the P's page never shows
}

// With every element excluded there are no rows. The sheet ends without reaching the modal driver,
// run() returns false, and played is reset to false.
TEST(Sheet, ASheetWithoutRowsEndsBeforeItShows) {
    HostPage page(kLinePage);
    Log log;
    RowLineBook book(&page.adapter, page.byId(L"e"), &log, {L"em", L"p", L"div", L"body"});
    bool played = true;
    EXPECT_FALSE(runBook(book, [](CZelObjPropDlg&) {}, &played));
    EXPECT_FALSE(played);
}

// The engineer reports the sheet open while the session body runs and closed once run() returns.
TEST(Sheet, TheSheetIsOpenWhileItRuns) {
    HostPage page(kLinePage);
    auto book = page.shop.openElementBook(HostPage::rangeOf(page.byId(L"p")), nullptr, true);
    bool open = false;
    runBook(*book, [&](CZelObjPropDlg&) { open = CZelTktDialogEngineer::getInstance()->isAttrSheetOpen(); });
    EXPECT_TRUE(open);
    EXPECT_FALSE(CZelTktDialogEngineer::getInstance()->isAttrSheetOpen());
}

// --- Services ---

struct ServiceAnswers {
    bool undefinedAttr = false;
    bool modeA = false;
    bool elementButton = false;
    bool advancedButton = false;
};

// Runs an eBook on a P under host mode A, with the given pvc flag, and records what the sheet
// answers. Controls 20911 and 20910 are the element and advanced buttons.
ServiceAnswers servicesOf(bool pvc) {
    host::HostSettings settings;
    settings.targetMode = host::TargetMode::A;
    HostPage page("<html><body><p id=p>x</p></body></html>", settings);
    eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"p")), nullptr, pvc);
    ServiceAnswers answers;
    runBook(book, [&](CZelObjPropDlg& sheet) {
        answers.undefinedAttr = sheet.isAttrDefined(ElementKind::P, L"NOSUCHATTR");
        answers.modeA = sheet.isTargetModeA();
        answers.elementButton = control(sheet, 20911).IsWindowEnabled();
        answers.advancedButton = control(sheet, 20910).IsWindowEnabled();
    });
    return answers;
}

// With pvc false every attribute counts as defined, mode A is not reported and both buttons are
// disabled; with true each answer flips.
TEST(SheetServices, WithoutChecksEveryDefinitionHoldsAndNothingIsAvailable) {
    ServiceAnswers unchecked = servicesOf(false);
    EXPECT_TRUE(unchecked.undefinedAttr);
    EXPECT_FALSE(unchecked.modeA);
    EXPECT_FALSE(unchecked.elementButton);
    EXPECT_FALSE(unchecked.advancedButton);

    ServiceAnswers checked = servicesOf(true);
    EXPECT_FALSE(checked.undefinedAttr);
    EXPECT_TRUE(checked.modeA);
    EXPECT_TRUE(checked.elementButton);
    EXPECT_TRUE(checked.advancedButton);
}

// Writing an empty TITLE removes the attribute. An undefined attribute is refused and not written.
// An empty CLASS is kept with a value.
TEST(SheetServices, WritersHonourTheDocumentType) {
    HostPage page(
        "<html><body><p id=p title=t>x</p><object id=o><embed id=e src=a.swf></object></body></html>");
    eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"p")), nullptr, true);
    runBook(book, [&](CZelObjPropDlg& sheet) {
        Element* p = page.byId(L"p");
        EXPECT_TRUE(sheet.writeAttr(p, L"TITLE", L""));
        EXPECT_FALSE(p->getAttributeNode(L"TITLE"));
        EXPECT_FALSE(sheet.setAttr(p, L"NOSUCHATTR", L"v"));
        EXPECT_FALSE(p->getAttributeNode(L"NOSUCHATTR"));
        EXPECT_TRUE(sheet.setAttr(p, L"CLASS", L""));
        ASSERT_TRUE(p->getAttributeNode(L"CLASS"));
        EXPECT_TRUE(p->getAttributeNode(L"CLASS")->hasValue());

        Element* object = page.byId(L"o");
        // The width written on OBJECT is also written on the EMBED inside it.
        EXPECT_TRUE(sheet.setIntAttr(object, L"width", L"120", 0));
        EXPECT_EQ(object->getAttribute(L"WIDTH"), L"120");
        EXPECT_EQ(page.byId(L"e")->getAttribute(L"WIDTH"), L"120");

        // The posted code is recorded by the adapter and checked after the run.
        sheet.notifyHost(0x10000004);
    });
    ASSERT_EQ(page.adapter.postedCommands().size(), 1u);
    EXPECT_EQ(page.adapter.postedCommands()[0].code, 0x10000004u);
}

// Without alternate mode, style is off only when it is restricted and not allowed, and the
// advanced page is always on. In alternate mode style is off in both rows, even when allowed, and
// advanced follows allow.advanced-properties.
TEST(SheetServices, StylesAndAdvancedPageFollowTheHostOptions) {
    struct Case {
        bool alternate;
        bool restricted;
        bool allowStyles;
        bool allowAdvanced;
        bool style;
        bool advanced;
    } cases[] = {
        {false, false, false, false, true, true},
        {false, true, false, false, false, true},
        {false, true, true, false, true, true},
        {true, false, true, false, false, false},
        {true, false, false, true, false, true},
    };
    for (const Case& c : cases) {
        host::HostSettings settings;
        settings.alternate = c.alternate;
        settings.options["app.restricted-style"] = c.restricted ? "yes" : "no";
        settings.options["allow.styles"] = c.allowStyles ? "yes" : "no";
        settings.options["allow.advanced-properties"] = c.allowAdvanced ? "yes" : "no";
        HostPage page("<html><body><p id=p>x</p></body></html>", settings);
        eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"p")), nullptr, true);
        runBook(book, [&](CZelObjPropDlg& sheet) {
            EXPECT_EQ(sheet.isStyleAvailable(), c.style) << c.alternate << c.restricted << c.allowStyles;
            EXPECT_EQ(sheet.isAdvancedAvailable(page.byId(L"p")), c.advanced) << c.alternate << c.allowAdvanced;
            // A null element never has the advanced page.
            EXPECT_FALSE(sheet.isAdvancedAvailable(nullptr));
        });
    }
}
