// The list pages on fixture pages: which pages each list element gets, and
// the whole page saved after an edit.

#include <gtest/gtest.h>

#include "framework/PageDispatch.h"
#include "pages/html/lists/ListPages.h"
#include "pages/html/lists/ListTypes.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/lists.h"
#include "resources/ids/text.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CPropertyPage.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;
namespace lists = eAttr::Ai::lists;

namespace {

// ListsPage loads a fixture from the "pages_lists" data folder, "lists.html" unless another is
// named. FamilyPage supplies the adapter, byId, inspect, edit, save, unchanged and the original
// bytes used below.
struct ListsPage : FamilyPage {
    explicit ListsPage(const char* fixture = "lists.html") : FamilyPage("pages_lists", fixture) {}
};

// control looks up a dialog control by resource id through the user-action helper. The casts at
// the call sites require the id to name a control of that class.
CWnd* control(CDialog& d, int id) { return zel::user::findControl(d, id); }

// comboItems returns the combo box's entries in index order. The id must name a combo box, since
// the static_cast does not check it.
std::vector<std::wstring> comboItems(CDialog& d, int id) {
    auto* combo = static_cast<CComboBox*>(control(d, id));
    std::vector<std::wstring> out;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString t;
        combo->GetLBText(i, t);
        out.push_back(t.str());
    }
    return out;
}

// typeKindOf gives 0 for an empty TYPE and 9 for any text the list type does not know, so "a" is 9
// for a UL and "disc" is 9 for an OL. Bullet names match in any case ("DISC", "Square"). Numbering
// letters are told apart by case: "a" is 5 and "A" is 6. A plain list knows no TYPE at all.
TEST(ListTypes, TypeTextsReadAndWrittenByListType) {
    struct Case {
        const wchar_t* text;
        int listType;
        int kind;
    } cases[] = {
        {L"", lists::kUnordered, 0},      {L"disc", lists::kUnordered, 1}, {L"DISC", lists::kUnordered, 1},
        {L"Square", lists::kUnordered, 2}, {L"a", lists::kUnordered, 9},   {L"", lists::kOrdered, 0},
        {L"a", lists::kOrdered, 5},        {L"A", lists::kOrdered, 6},     {L"I", lists::kOrdered, 8},
        {L"disc", lists::kOrdered, 9},     {L"", lists::kPlainList, 9},    {L"disc", lists::kPlainList, 9},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lists::typeKindOf(c.text, c.listType), c.kind) << CString(c.text).toUtf8() << " " << c.listType;
    // typeTextOf writes the lower-case bullet name, or the numbering letter exactly, for a kind of
    // the list's own vocabulary.
    EXPECT_EQ(lists::typeTextOf(1, lists::kUnordered), L"disc");
    EXPECT_EQ(lists::typeTextOf(6, lists::kOrdered), L"A");
    // A kind of the other vocabulary, and "other", write no TYPE.
    EXPECT_EQ(lists::typeTextOf(2, lists::kOrdered), L"");
    EXPECT_EQ(lists::typeTextOf(9, lists::kUnordered), L"");
}

// For each fixture id the case gives the dialog templates in order, the title string and the page
// the book opens on. An item gets its list's page before its own and opens on the item page
// (startIndex 1). Items of DIR and MENU get the simple item template. A DL alone, a DT, a DD and
// dt3 show that a definition item may or may not bring the DL page.
TEST(ListPages, EachElementGetsItsPages) {
    ListsPage page;
    struct Case {
        const wchar_t* id;
        int titleId;
        std::vector<UINT> templates;
        int startIndex;
    } cases[] = {
        {L"u1", IDS_TITLE_LIST, {IDD_OBJPROP_ULOL}, 0},
        {L"o1", IDS_TITLE_LIST, {IDD_OBJPROP_ULOL}, 0},
        {L"u1a", IDS_TITLE_LIST, {IDD_OBJPROP_ULOL, IDD_OBJPROP_LI}, 1},
        {L"d1", IDS_TITLE_DIR, {IDD_OBJPROP_DIR}, 0},
        {L"m1", IDS_TITLE_MENU, {IDD_OBJPROP_MENU}, 0},
        {L"d1a", IDS_TITLE_DIR, {IDD_OBJPROP_DIR, IDD_OBJPROP_LI_SIMPLE}, 1},
        {L"m1a", IDS_TITLE_MENU, {IDD_OBJPROP_MENU, IDD_OBJPROP_LI_SIMPLE}, 1},
        // An item outside any list is edited as an item of an unordered list.
        {L"lone", IDS_TITLE_LIST, {IDD_OBJPROP_LI}, 0},
        {L"dl1", IDS_TITLE_DEFLIST, {IDD_OBJPROP_DL}, 0},
        {L"dt1", IDS_TITLE_DEFLIST, {IDD_OBJPROP_DL, IDD_OBJPROP_DT}, 1},
        {L"dd1", IDS_TITLE_DEFLIST, {IDD_OBJPROP_DL, IDD_OBJPROP_DD}, 1},
        {L"dt3", IDS_TITLE_DEFLIST, {IDD_OBJPROP_DT}, 0},
    };
    // One servant and one PageArgs serve every case. unchanged() at the end proves that building
    // the pages wrote nothing.
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::PageArgs args{&page.adapter, &servant};
    for (const Case& c : cases) {
        std::string name = CString(c.id).toUtf8();
        // An ASSERT inside the loop returns from the whole test, so later cases do not run once
        // one fails.
        auto logical = eAttr::Ai::makeDispatchedPage(args, zeltest::HostPage::rangeOf(page.byId(c.id)));
        ASSERT_NE(logical, nullptr) << name;
        eAttr::Ai::DialogPageList list;
        logical->appendDialogPages(list);
        // Stopping here when the counts differ keeps the index loop below inside list.
        ASSERT_EQ(list.size(), c.templates.size()) << name;
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_EQ(list[i]->templateId(), c.templates[i]) << name << " page " << i;
        EXPECT_EQ(logical->titleId, c.titleId) << name;
        EXPECT_EQ(logical->startIndex, c.startIndex) << name;
    }
    EXPECT_TRUE(page.unchanged());
}

// o1's ordered radio is checked, the type combo offers six numberings and selects entry 2, and
// START shows "3" and can be edited, all read from the element's attributes.
TEST(ListPage, ShowsKindTypeAndStart) {
    ListsPage page;
    page.inspect(L"o1", [](CDialog& d) {
        EXPECT_EQ(static_cast<CButton*>(control(d, IDC_LIST_ORDERED))->GetCheck(), BST_CHECKED);
        EXPECT_EQ(comboItems(d, IDC_LIST_TYPE).size(), 6u);
        EXPECT_EQ(static_cast<CComboBox*>(control(d, IDC_LIST_TYPE))->GetCurSel(), 2);  // "a"
        EXPECT_EQ(control(d, IDC_LIST_START)->windowText(), L"3");
        EXPECT_TRUE(control(d, IDC_LIST_START)->IsWindowEnabled());
    });
    // Capitals still name the bullet; START is for ordered lists only.
    page.inspect(L"u2", [](CDialog& d) {
        // u2's upper-case TYPE=DISC still selects entry 1, and START is disabled because the list
        // is unordered.
        EXPECT_EQ(static_cast<CComboBox*>(control(d, IDC_LIST_TYPE))->GetCurSel(), 1);
        EXPECT_FALSE(control(d, IDC_LIST_START)->IsWindowEnabled());
    });
    // The DL's COMPACT box is neither offered nor shown.
    page.inspect(L"dl1", [](CDialog& d) { EXPECT_FALSE(control(d, IDC_DL_COMPACT)->IsWindowVisible()); });
}

// EditCase describes one element edited once. The actions are user steps played in its dialog. The
// changes are the from/to byte replacements expected in the saved page.
struct EditCase {
    const char* name;
    const wchar_t* id;
    std::vector<std::string> actions;
    std::vector<std::pair<std::string, std::string>> changes;  // in page order
};

// A new page is loaded per case so that edits do not pile up. The expected text is the original
// with each pair replaced in turn.
void runCases(const char* fixture, const std::vector<EditCase>& cases) {
    for (const EditCase& c : cases) {
        ListsPage page(fixture);
        // A failed edit is reported, and the saved bytes are still compared.
        EXPECT_TRUE(page.edit(c.id, c.actions)) << c.name;
        std::string expected = page.original;
        for (const auto& [from, to] : c.changes)
            expected = zeltest::replaced(expected, from, to);
        EXPECT_EQ(page.save(), expected) << c.name;
    }
}

// Each edit touches only its own attribute and keeps the quoting it found, so start='3' becomes
// start='0'. Choosing entry #0 removes TYPE with its leading space. START 0 and negative values
// are written, while a START that is no number removes the attribute. VALUE 0 removes VALUE. An
// unknown TYPE "x" stays, and a new START is appended after it.
TEST(ListPage, EditsChangeOnlyTheirBytes) {
    runCases("lists.html", {
        {"a bullet chosen", L"u2", {"choose IDC_LIST_TYPE 四角 (square)", "ok"}, {{"TYPE=DISC", "TYPE=square"}}},
        {"the numbering taken away", L"o1", {"choose IDC_LIST_TYPE #0", "ok"}, {{" type=\"a\"", ""}}},
        {"START 0 is written", L"o1", {"set IDC_LIST_START 0", "ok"}, {{"start='3'", "start='0'"}}},
        {"a negative START is written", L"o1", {"set IDC_LIST_START -3", "ok"}, {{"start='3'", "start='-3'"}}},
        {"a START that is no number goes", L"o1", {"set IDC_LIST_START x1", "ok"}, {{" start='3'", ""}}},
        {"an item's bullet", L"u1a", {"tab 1", "choose IDC_LI_TYPE 白丸 (circle)", "ok"},
         {{"<li id=\"u1a\">", "<li id=\"u1a\" type=\"circle\">"}}},
        {"VALUE 0 takes VALUE away", L"o1a", {"tab 1", "set IDC_LI_VALUE 0", "ok"}, {{" value=\"7\"", ""}}},
        {"VALUE 12 is written", L"o1a", {"tab 1", "set IDC_LI_VALUE 12", "ok"}, {{"value=\"7\"", "value=\"12\""}}},
        {"an unknown TYPE kept while START changes", L"o3", {"set IDC_LIST_START 4", "ok"},
         {{"<ol id=\"o3\" type=\"x\">", "<ol id=\"o3\" type=\"x\" start=\"4\">"}}},
    });
}

// A kind change renames both tags and rewrites the list's attributes. Item TYPEs of the old
// vocabulary go, as u1b's TYPE=square does, and START goes when an OL becomes a UL. In the third
// case the item page, already built, offers "i" only because the list page switched first.
TEST(ListPage, KindChangeMakesAnotherList) {
    runCases("lists.html", {
        {"UL made ordered, numbered A from 5", L"u1",
         {"check IDC_LIST_ORDERED", "choose IDC_LIST_TYPE 英大文字 (A)", "set IDC_LIST_START 5", "ok"},
         {{"<ul id=\"u1\">", "<ol id=\"u1\" type=\"A\" start=\"5\">"},
          {"<li id=\"u1b\" TYPE=square>", "<li id=\"u1b\">"},
          {"</ul>", "</ol>"}}},
        {"OL made unordered loses START", L"o2", {"check IDC_LIST_UNORDERED", "ok"},
         {{"<ol id=\"o2\" type=\"A\" start=\"-2\"><li id=\"o2a\">負の開始</li></ol>",
           "<ul id=\"o2\"><li id=\"o2a\">負の開始</li></ul>"}}},
        // The item page, already built, offers the numberings once the list
        // page switched the kind.
        {"the item follows the list's new kind", L"u1a",
         {"tab 0", "check IDC_LIST_ORDERED", "tab 1", "choose IDC_LI_TYPE ローマ数字小文字 (i)", "ok"},
         {{"<ul id=\"u1\">", "<ol id=\"u1\">"},
          {"<li id=\"u1a\">", "<li id=\"u1a\" type=\"i\">"},
          {"<li id=\"u1b\" TYPE=square>", "<li id=\"u1b\">"},
          {"</ul>", "</ol>"}}},
    });
}

// With plain OK, a DIR, its item and a MENU item must save the page byte for byte.
TEST(ListPage, DirAndMenuWriteNothing) {
    for (const wchar_t* id : {L"d1", L"d1a", L"m1a"}) {
        ListsPage page;
        EXPECT_TRUE(page.edit(id, {"ok"}));
        EXPECT_TRUE(page.unchanged()) << CString(id).toUtf8();
    }
}

// Both pages are edited in one run, moving between tabs both ways. The saved page must stay in
// Shift_JIS and differ only in the two numbers.
TEST(ListPage, ShiftJisPageKeepsItsEncoding) {
    ListsPage page("lists-sjis.html");
    ASSERT_TRUE(page.edit(L"s2a", {"tab 1", "set IDC_LI_VALUE 15", "tab 0", "set IDC_LIST_START 11", "ok"}));
    std::string expected = zeltest::replaced(page.original, "start=\"10\"", "start=\"11\"");
    expected = zeltest::replaced(expected, "value=\"12\"", "value=\"15\"");
    EXPECT_EQ(page.save(), expected);
}

// With JSP on, a list's loop is written at commit; an emptied loop property
// ends the loop but keeps the range the user set.
TEST(ListPage, LoopEndedClearsTheMarkAndKeepsTheRange) {
    // In the dynamic fixture the element with id dl1 is a UL marked dynamic, and it carries
    // LOOPPROPERTY, VARPREFIX and LOOPRANGESIZE.
    FamilyPage page("pages_dynamic", "dynamic.jsp");
    Element* ul = page.byId(L"dl1");
    ASSERT_NE(ul, nullptr);
    ASSERT_TRUE(ul->isDynamicElement());
    PvcServant servant(page.adapter.getDocUtil(), true);
    // ListPage is used without a dialog. bind reads the loop fields from the element's range, and
    // commit writes them back.
    eAttr::Ai::ListPage logical(&page.adapter, &servant);
    logical.bind(zeltest::HostPage::rangeOf(ul));
    ASSERT_TRUE(logical.isJspEnabled());
    EXPECT_EQ(logical.loopProperty, L"shop.notes");
    EXPECT_EQ(logical.varPrefix, L"n");
    // After the loop property is emptied, commit drops the dynamic mark, zel:dynamic,
    // LOOPPROPERTY, VARPREFIX and DYNAMICELEMENT. It still writes the user's range,
    // LOOPRANGESIZE="4".
    logical.loopProperty.Empty();
    logical.loopVariables.rangeSize = L"4";
    EXPECT_TRUE(logical.commit());
    EXPECT_FALSE(ul->isDynamicElement());
    EXPECT_EQ(page.save(), page.originalWith("<ul id=\"dl1\" zel:dynamic=\"true\" LOOPPROPERTY=\"shop.notes\" "
                                             "VARPREFIX=\"n\" LOOPRANGESIZE=\"3\" DYNAMICELEMENT=\"true\">",
                                             "<ul id=\"dl1\" LOOPRANGESIZE=\"4\">"));
}

// On a list with no loop, setting a loop property and a used var prefix must make commit mark the
// element dynamic.
TEST(ListPage, LoopSetMarksTheListDynamic) {
    FamilyPage page("pages_dynamic", "dynamic.jsp");
    Element* ol = page.byId(L"plain");
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::ListPage logical(&page.adapter, &servant);
    logical.bind(zeltest::HostPage::rangeOf(ol));
    logical.loopProperty = L"shop.rows";
    logical.useVarPrefix = true;
    logical.varPrefix = L"row";
    EXPECT_TRUE(logical.commit());
    EXPECT_TRUE(ol->isDynamicElement());
    // The mark is no attribute, and it stays in the page for the next load.
    for (Attr* a : ol->getAttrNodes())
        EXPECT_EQ(a->getName().find(L"dynamic"), std::wstring::npos) << CString(a->getName()).toUtf8();
    // Reloading from the saved text shows that the mark and both loop attributes come back from
    // the bytes alone.
    zeltest::Page reloaded(page.save());
    Element* again = reloaded.byId(L"plain");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isDynamicElement());
    EXPECT_EQ(again->getAttribute(L"LOOPPROPERTY"), L"shop.rows");
    EXPECT_EQ(again->getAttribute(L"VARPREFIX"), L"row");
}

}  // namespace
