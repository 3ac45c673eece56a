// The table pages in the reference host: what the logical page finds and
// offers, the column page's rewrite of the COL elements, the style presets
// file, and the colours of the document gathered once per version.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "framework/eBook.h"
#include "pages/html/tables/TablePage.h"
#include "pages/html/tables/TableXmlData.h"
#include "pages/html/tables/UsedColors.h"
#include "platform/services/CZekCommon.h"
#include "resources/ids/tables.h"
#include "tests/support/FrameworkFixture.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/UserActions.h"

namespace {

using zeltest::HostPage;

// One table with a tbody, one row "r" and two cells "a" and "b", shared by several tests.
constexpr const char* kTable =
    "<table id=\"t\"><tbody><tr id=\"r\"><td id=\"a\">1</td><td id=\"b\">2</td></tr></tbody></table>";

// Binding from the table, row and cell gives start indexes 0, 1 and 2. table() is always "t", a
// row is found only from the row or a cell, and exactly one cell only from a cell.
TEST(TablePage, BindingFindsTheTableRowAndCells) {
    HostPage page(kTable);
    struct Case {
        const wchar_t* id;
        int start;
        bool row, cell;
    };
    const Case cases[] = {
        {L"t", 0, false, false},
        {L"r", 1, true, false},
        {L"a", 2, true, true},
    };
    for (const Case& c : cases) {
        // A fresh page object per case, so nothing bound in an earlier case carries over.
        eAttr::Ai::TablePage p(&page.adapter, nullptr);
        p.bind(HostPage::rangeOf(page.byId(c.id)));
        EXPECT_EQ(p.startIndex, c.start);
        EXPECT_EQ(p.table(), page.byId(L"t"));
        EXPECT_EQ(p.row() != nullptr, c.row);
        EXPECT_EQ(p.cells().size(), c.cell ? 1u : 0u);
    }
    // Through the row group: the table, shown first.
    eAttr::Ai::TablePage group(&page.adapter, nullptr);
    // A row group binds as its table, shown on the table's own page.
    group.bind(HostPage::rangeOf(page.nth(L"tbody")));
    EXPECT_EQ(group.getElement(), page.byId(L"t"));
    EXPECT_EQ(group.startIndex, 0);
}

TEST(TablePage, CellOfANestedTableBelongsToIt) {
    HostPage page("<table id=\"o\"><tr><td id=\"x\"><table id=\"i\"><tr><td id=\"y\">in</td></tr></table></td></tr></table>");
    // tableOfCell returns the innermost table holding the cell: "x" belongs to "o" even though it
    // contains "i".
    EXPECT_EQ(eAttr::Ai::TablePage::tableOfCell(page.byId(L"y")), page.byId(L"i"));
    EXPECT_EQ(eAttr::Ai::TablePage::tableOfCell(page.byId(L"x")), page.byId(L"o"));
}

// Binding and committing with no classification chosen must return false and leave the document
// untouched.
TEST(TablePage, CommitWithoutClassificationChangesNothing) {
    HostPage page(kTable);
    eAttr::Ai::TablePage p(&page.adapter, nullptr);
    p.bind(HostPage::rangeOf(page.byId(L"a")));
    EXPECT_FALSE(p.commit());
    EXPECT_TRUE(page.unchanged());
}

TEST(UsedColors, GatheredOncePerVersion) {
    HostPage page("<body bgcolor=\"#ffffee\"><font color=\"red\">x</font>" + std::string(kTable) + "</body>");
    // The scan counter keeps counting across tests, so it is read first and only differences are
    // checked.
    unsigned before = eAttr::Ai::usedColorScans();
    auto first = eAttr::Ai::usedColorsOf(page.doc.get(), false);
    auto again = eAttr::Ai::usedColorsOf(page.doc.get(), false);
    // The expected order is that of the sorted strings, not of the document: "lime" sits on a
    // later element than "red" yet comes before it below.
    EXPECT_EQ(first, (std::vector<std::wstring>{L"#ffffee", L"red"}));
    EXPECT_EQ(again, first);
    // Two calls on an unchanged document cost one scan; the second is served from the stored list.
    EXPECT_EQ(eAttr::Ai::usedColorScans(), before + 1);
    // Setting an attribute changes the document's version, so the next call scans again (before +
    // 2).
    page.byId(L"a")->setAttribute(L"bgcolor", L"lime");
    EXPECT_EQ(eAttr::Ai::usedColorsOf(page.doc.get(), false),
              (std::vector<std::wstring>{L"#ffffee", L"lime", L"red"}));
    EXPECT_EQ(eAttr::Ai::usedColorScans(), before + 2);
    // Another page never gets this one's list.
    HostPage other(kTable);
    // kTable has no colours, so an empty list shows that the list stored for the first document
    // was not reused.
    EXPECT_TRUE(eAttr::Ai::usedColorsOf(other.doc.get(), false).empty());
}

TEST(UsedColors, TheColourListsReadThePageOnlyWhenFirstLookedAt) {
    HostPage page("<body bgcolor=\"#ffffee\"><table id=\"t\" bgcolor=\"Red\"><tr id=\"r\"><td id=\"a\">1</td></tr>"
                  "</table></body>");
    unsigned before = eAttr::Ai::usedColorScans();
    // Opened and accepted untouched: the page's colours are never gathered.
    eAttr::Ai::eBook untouched(&page.adapter, HostPage::rangeOf(page.byId(L"t")), nullptr, true);
    EXPECT_TRUE(page.run(untouched, {"ok"}));
    EXPECT_EQ(eAttr::Ai::usedColorScans(), before);
    EXPECT_TRUE(page.unchanged());

    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"t")), nullptr, true);
    std::vector<CString> offered;
    // -2 is used because the combo itself can report -1 for no selection, so a value never written
    // stays distinguishable.
    int selected = -2;
    page.runWith(book, [&](CDialog& d) {
        auto* combo = dynamic_cast<CComboBox*>(zel::user::findControl(d, IDC_TABLE_COLOR));
        ASSERT_NE(combo, nullptr);
        // The items are still pending when the page opens; the text box already shows the
        // attribute as spelled.
        EXPECT_TRUE(combo->items().isPending());
        EXPECT_EQ(combo->windowText(), L"Red");
        // The page changes while the sheet is open; the list shows it as it is.
        page.byId(L"a")->setAttribute(L"bgcolor", L"lime");
        // Reading the items here is what triggers the one scan, after the cell got "lime", so the
        // list includes it.
        offered = zel::user::itemTexts(*combo);
        selected = combo->GetCurSel();
        // Cancel keeps the change made above from being judged as the page's edit.
        zel::user::pressButton(d, IDCANCEL);
    });
    EXPECT_EQ(eAttr::Ai::usedColorScans(), before + 1);
    // Index of text in the offered list, or offered.size() when absent; hence the EXPECT_LT checks
    // below.
    auto at = [&](const wchar_t* text) {
        return static_cast<int>(std::find(offered.begin(), offered.end(), CString(text)) - offered.begin());
    };
    EXPECT_LT(at(L"lime"), static_cast<int>(offered.size()));
    EXPECT_LT(at(L"#ffffee"), static_cast<int>(offered.size()));
    // The document's colours come before the colour names, so its own
    // spelling is the item the load chose.
    EXPECT_EQ(selected, at(L"Red"));
}

// The column page run on a table by the element book of the table.
struct ColumnCase {
    const char* name;
    std::string table;
    std::vector<std::string> actions;
    std::string expected;
};

// Every case switches to the column tab first and ends with OK. Setting and then clearing a width
// makes three equal COLs merge into one with span 3. A lower count drops the trailing COLs. SPAN 0
// is counted as one column, so giving the second column the same width merges them into span 2.
TEST(ColumnPage, RewritesTheColElements) {
    const std::string row4 = "<tr><td>1</td><td>2</td><td>3</td><td>4</td></tr>";
    const ColumnCase cases[] = {
        {"a width for the first of four columns makes one COL",
         "<table id=\"t\">" + row4 + "</table>",
         {"set IDC_COL_WIDTH 100"},
         "<table id=\"t\"><col span=\"1\" width=\"100\">" + row4 + "</table>"},
        {"three equal neighbours share one COL",
         "<table id=\"t\"><col align=\"left\"><col align=\"left\"><col align=\"left\"><col width=\"9\">" + row4 + "</table>",
         {"set IDC_COL_WIDTH 7", "set IDC_COL_WIDTH \"\""},
         "<table id=\"t\"><col align=\"left\" span=\"3\"><col width=\"9\">" + row4 + "</table>"},
        {"a lower count drops the last columns",
         "<table id=\"t\"><col width=\"1\"><col width=\"2\"><col width=\"3\"><col width=\"4\">" + row4 + "</table>",
         {"set IDC_COL_COUNT 2"},
         "<table id=\"t\"><col width=\"1\"><col width=\"2\">" + row4 + "</table>"},
        {"a COL with SPAN 0 is one column",
         "<table id=\"t\"><col span=\"0\" width=\"5\">" + row4 + "</table>",
         {"choose IDC_COL_LIST #1", "set IDC_COL_WIDTH 5"},
         "<table id=\"t\"><col span=\"2\" width=\"5\">" + row4 + "</table>"},
    };
    for (const ColumnCase& c : cases) {
        HostPage page(c.table);
        eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"t")), nullptr, true);
        std::vector<std::string> actions{"tab 列"};
        actions.insert(actions.end(), c.actions.begin(), c.actions.end());
        actions.push_back("ok");
        EXPECT_TRUE(page.run(book, actions)) << c.name;
        EXPECT_EQ(page.save(), c.expected) << c.name;
    }
}

TEST(TableStyles, ShippedPresetsAreRead) {
    CZelTableXmlData data(CZekCommon::getProductFolder(44, 0) + L"/tblstyle.xml");
    ASSERT_TRUE(data.IsOK());
    // The shipped presets file holds five tables. The ID lookup matches only whole IDs: a shorter
    // digit run, a non-digit, or another prefix gives -1.
    EXPECT_EQ(data.GetTblNumber(), 5);
    EXPECT_EQ(data.GetNthTblName(0), CString(L"藍の縞"));
    EXPECT_EQ(data.FindIndexByID(L"ZTS_AI240101120000"), 0);
    for (const wchar_t* id : {L"ZTS_AI", L"ZTS_AI24010112000", L"ZTS_AI24010112000x", L"ZTS_NONE240101120000"})
        EXPECT_EQ(data.FindIndexByID(id), -1) << CString(id).toUtf8();
    // Preset 2 brings four class names.
    EXPECT_EQ(data.GetTblClass(2).size(), 4u);
}

TEST(TableStyles, ClassesComeAndGoBesideTheTablesOwn) {
    HostPage page("<table id=\"t\" class=\"mine zts-ai\"><tr class=\"zts-ai-head\"><td>1</td></tr><tr><td>2</td></tr></table>");
    CZelTableXmlData data(CZekCommon::getProductFolder(44, 0) + L"/tblstyle.xml");
    ASSERT_TRUE(data.IsOK());
    Element* table = page.byId(L"t");
    // Every preset class is removed from the table and its rows; the table's own "mine" stays.
    zel::tables::removeAllTableClass(table, data.GetAllTblClass());
    EXPECT_EQ(page.save(), "<table id=\"t\" class=\"mine\"><tr><td>1</td></tr><tr><td>2</td></tr></table>");
    // Attaching preset 1 adds its table class and gives the first row a head class and the second
    // an odd class.
    zel::tables::attachTableStyleClass(table, *data.preset(1), true);
    EXPECT_EQ(page.save(), "<table id=\"t\" class=\"mine zts-matcha\"><tr class=\"zts-matcha-head\"><td>1</td></tr>"
                           "<tr class=\"zts-matcha-odd\"><td>2</td></tr></table>");
}

}  // namespace

namespace {

// One page edit: the element book of the element with id, the user's
// actions, and the page as saved (the source with one replacement).
struct PageEdit {
    const char* name;
    std::string source;
    const wchar_t* id;
    std::vector<std::string> actions;
    std::string from, to;
};

// Each edit opens the book of the element with the given id on a fresh page and presses OK. A
// width of 0 removes WIDTH together with its leading space. NOWRAP is written bare. A colspan of 2
// absorbs the neighbour cell and joins its content ("12").
TEST(TablePages, EditsWriteWhatTheUserTouched) {
    const std::string cells = "<tr id=\"r\" valign=\"baseline\"><td id=\"a\" width=\"50%\">1</td><td id=\"b\">2</td></tr>";
    const PageEdit edits[] = {
        {"a percent width is kept with its %", "<table id=\"t\" width=\"50%\">" + cells + "</table>", L"t",
         {"set IDC_TABLE_WIDTH 60"}, "width=\"50%\"", "width=\"60%\""},
        {"a width of 0 removes WIDTH", "<table id=\"t\" width=\"50%\">" + cells + "</table>", L"t",
         {"set IDC_TABLE_WIDTH 0"}, " width=\"50%\">", ">"},
        {"clearing the border box removes BORDER 0", "<table id=\"t\" border=\"0\">" + cells + "</table>", L"t",
         {"uncheck IDC_TABLE_BORDER_ON"}, " border=\"0\"", ""},
        {"a caption at the bottom", "<table id=\"t\"><caption>c</caption>" + cells + "</table>", L"t",
         {"check IDC_TABLE_CAPTION_BOTTOM"}, "<caption>", "<caption align=\"bottom\">"},
        {"an unknown VALIGN stays while its combo is untouched", "<table id=\"t\">" + cells + "</table>", L"r",
         {"choose IDC_TR_ALIGN \"右 (right)\""}, "<tr id=\"r\" valign=\"baseline\">",
         "<tr id=\"r\" valign=\"baseline\" align=\"right\">"},
        {"clearing the wrap box sets NOWRAP", "<table id=\"t\">" + cells + "</table>", L"b",
         {"uncheck IDC_TD_WRAP"}, "<td id=\"b\">", "<td id=\"b\" nowrap>"},
        {"a percent cell width of 0 removes WIDTH", "<table id=\"t\">" + cells + "</table>", L"a",
         {"set IDC_TD_WIDTH 0"}, " width=\"50%\"", ""},
        {"a column span of 2 merges the neighbour", "<table id=\"t\">" + cells + "</table>", L"a",
         {"set IDC_TD_COLSPAN 2"}, "<td id=\"a\" width=\"50%\">1</td><td id=\"b\">2</td>",
         "<td id=\"a\" width=\"50%\" colspan=\"2\">12</td>"},
    };
    for (const PageEdit& e : edits) {
        HostPage page(e.source);
        eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(e.id)), nullptr, true);
        std::vector<std::string> actions = e.actions;
        actions.push_back("ok");
        EXPECT_TRUE(page.run(book, actions)) << e.name;
        std::string expected = e.source;
        // from must occur in the source. If find returns npos, replace throws std::out_of_range
        // and the test errors out.
        expected.replace(expected.find(e.from), e.from.size(), e.to);
        EXPECT_EQ(page.save(), expected) << e.name;
    }
}

TEST(TablePages, SeveralCellsHideTheSpans) {
    HostPage page(kTable);
    // The selection spans children 0 to 2 of the row, i.e. both cells, before the cell's book
    // opens.
    host::setSelection(page.doc.get(), dom::Range(page.byId(L"r"), 0, page.byId(L"r"), 2));
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"a")), nullptr, true);
    bool looked = false;
    page.runWith(book, [&](CDialog& d) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        // The callback may be handed a dialog that is not the sheet; only the property sheet is
        // checked.
        if (!sheet)
            return;
        CPropertyPage* cellPage = sheet->GetActivePage();
        ASSERT_NE(cellPage, nullptr);
        for (int id : {IDC_TD_COLSPAN, IDC_TD_ROWSPAN, IDC_TD_EXTEND})
            EXPECT_FALSE(cellPage->GetDlgItem(id)->IsWindowVisible()) << id;
        EXPECT_TRUE(cellPage->GetDlgItem(IDC_TD_COLOR)->IsWindowVisible());
        looked = true;
    });
    // Proves the callback actually reached the sheet, so the checks above were not skipped.
    EXPECT_TRUE(looked);
}

}  // namespace
