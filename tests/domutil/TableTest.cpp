/*
 * Tests DomUtil's table operations on a fixed three-by-three grid whose cell "a" spans two rows
 * and cell "d" spans two columns. TablePage parses that page, makes a DomUtil for it, and calls
 * host::forgetDocument on it when the test ends. The tests check grid positions and counts,
 * merging and splitting cells, changing cell types and the top row, and captions. They also check
 * that a table's alignment can be set and cleared again without changing the saved bytes. Cells
 * are found by their ID attribute through the Page fixture.
 */
#include <gtest/gtest.h>

#include "host/domutil/DocumentContext.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "tests/domutil/PageFixture.h"

using zeltest::Page;

namespace {

// Grid:  a b c      a spans two rows, d two columns.
//        a d d
//        e f g
const char kTable[] =
    "<html><body>\n<table id=t border=1>\n<caption align=bottom>Cap <b>x</b></caption>\n"
    "<tr><td id=a rowspan=2>a</td><td id=b>b</td><td id=c>c</td></tr>\n"
    "<tr><td id=d colspan=2>d</td></tr>\n"
    "<tr><th id=e>e</th><td id=f>f</td><td id=g>g</td></tr>\n"
    "</table>\n</body></html>\n";

// A fresh page is built for every test, because the merge, caption and alignment tests change the
// document.
struct TablePage : Page {
    TablePage() : Page(kTable), util(doc.get(), nullptr) {}
    // The destructor body runs before the members of Page are destroyed, so the document is still
    // alive when it is forgotten.
    ~TablePage() { host::forgetDocument(doc.get()); }
    DomUtil util;
};

// Turns cells into their ID values, so that a failed comparison prints readable names.
std::vector<std::wstring> ids(const std::vector<Element*>& cells) {
    std::vector<std::wstring> out;
    for (Element* c : cells)
        out.push_back(c->getAttribute(L"ID"));
    return out;
}

}  // namespace

TEST(TableGrid, PositionsCountsAndColumns) {
    TablePage page;
    Element* t = page.byId(L"t");
    // The text node "d" lies inside a cell, and the lookup climbs from it to the enclosing table.
    EXPECT_EQ(DomUtil::getTableElement(page.text(L"d")), t);
    EXPECT_EQ(page.util.getTableRowCount(t, 1), 3);
    EXPECT_EQ(page.util.getTableColCount(t, 0), 3);
    struct Case {
        const wchar_t* id;
        int row, col;
    } cases[] = {{L"a", 0, 0}, {L"c", 0, 2}, {L"d", 1, 1}, {L"e", 2, 0}, {L"g", 2, 2}};
    for (const auto& c : cases) {
        int point[2];
        // Each cell's grid slot counts earlier spans. For example, "d" is the first cell written
        // in row 1, but it sits in column 1 because "a" still covers column 0 from the row above.
        ASSERT_TRUE(page.util.getRowColPoint(page.byId(c.id), point));
        // getRowColPoint writes the column first and the row second.
        EXPECT_EQ(point[0], c.col);
        EXPECT_EQ(point[1], c.row);
        EXPECT_EQ(page.util.getTableRowPos(page.byId(c.id), 0), c.row);
        EXPECT_EQ(page.util.getTableColPos(page.byId(c.id), 0), c.col);
    }
    std::vector<Element*> cells;
    EXPECT_EQ(page.util.getElementByTagIdEx(cells, {ElementKind::TH, ElementKind::TD}, 1, false, t), 1);
    EXPECT_EQ(DomUtil::getRowSpan(page.byId(L"a")), 2);
    EXPECT_EQ(DomUtil::getColSpan(page.byId(L"a")), 1);
    int point[2];
    // The table element is not a cell, so it has no grid slot.
    EXPECT_FALSE(page.util.getRowColPoint(t, point));

    std::vector<Element*> column;
    // Column 1 from "f" goes up through "d", whose colspan covers columns 1 and 2, to "b".
    page.util.getAllNodeOfRows(1, 1, page.byId(L"f"), column, true);
    EXPECT_EQ(ids(column), (std::vector<std::wstring>{L"b", L"d", L"f"}));
}

TEST(TableGrid, MergeAndSplitCells) {
    TablePage page;
    // Widen f over g: g's content joins f.
    ASSERT_TRUE(page.util.mergeColRow(page.byId(L"f"), 2, 1, true));
    // Merging "f" to a span of two columns takes in "g": its text "g" is appended to "fg" and the
    // element itself is gone.
    EXPECT_NE(page.save().find("<td id=f colspan=\"2\">fg</td></tr>"), std::string::npos) << page.save();
    EXPECT_EQ(page.byId(L"g"), nullptr);
    // Narrow it again: a new empty cell takes the freed slot.
    ASSERT_TRUE(page.util.mergeColRow(page.byId(L"f"), 1, 1, true));
    EXPECT_EQ(page.byId(L"f")->getAttributeNode(L"COLSPAN"), nullptr);
    EXPECT_EQ(page.util.getTableColCount(page.byId(L"t"), 0), 3);
    EXPECT_NE(page.save().find("<td id=f>fg</td><td></td></tr>"), std::string::npos) << page.save();
    // Unchanged spans change nothing; an area that cuts d is refused.
    std::string before = page.save();
    // Spans of 1 by 1 are the ones "b" already has, so the call returns false.
    EXPECT_FALSE(page.util.mergeColRow(page.byId(L"b"), 1, 1, true));
    // Spanning two rows from "b" would take in only half of "d", so the call is refused.
    EXPECT_FALSE(page.util.mergeColRow(page.byId(L"b"), 1, 2, true));
    EXPECT_EQ(page.save(), before);
    // The row span of a shrinks: the second row gets a cell at its start.
    ASSERT_TRUE(page.util.mergeColRow(page.byId(L"a"), 1, 1, true));
    EXPECT_NE(page.save().find("<tr><td></td><td id=d colspan=2>d</td></tr>"), std::string::npos) << page.save();
}

TEST(TableGrid, CellTypesAndTopRow) {
    TablePage page;
    // The call returns the replacement element. Called on that element with TD as the kind to
    // change from, it returns null, because the cell is no longer a TD.
    Element* th = page.util.changeCellType(ElementKind::TD, ElementKind::TH, page.byId(L"b"));
    ASSERT_NE(th, nullptr);
    EXPECT_EQ(th->getElementID(), ElementKind::TH);
    EXPECT_EQ(page.util.changeCellType(ElementKind::TD, ElementKind::TH, th), nullptr);

    // The new table is not in any document, and it is deleted at the end of the test.
    Element* fresh = page.util.createTable(2, 3);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->hasAncestorDocument());
    EXPECT_EQ(page.util.getTableRowCount(fresh, 1), 2);
    EXPECT_EQ(page.util.getTableColCount(fresh, 0), 3);
    // The first call turns all three cells of the top row into headers and returns true; repeating
    // it returns false because there is nothing left to change.
    EXPECT_TRUE(page.util.changeTopRow(fresh, true));
    std::vector<Element*> heads;
    page.util.getElementByTagId(heads, ElementKind::TH, false, fresh);
    EXPECT_EQ(heads.size(), 3u);
    EXPECT_FALSE(page.util.changeTopRow(fresh, true));
    EXPECT_TRUE(page.util.changeTopRow(fresh, false));
    page.doc->deleteNodes(fresh);
}

TEST(TableGrid, Caption) {
    TablePage page;
    Element* t = page.byId(L"t");
    bool atTop = true;
    std::wstring text;
    // atTop is set to false for align=bottom, and text is the caption's inner markup as written,
    // including the <b> tags.
    ASSERT_NE(page.util.getCaption(t, atTop, text), nullptr);
    EXPECT_FALSE(atTop);
    EXPECT_EQ(text, L"Cap <b>x</b>");
    // The same text at the same place changes nothing.
    page.util.insertCaption(t, text, 8, true);
    EXPECT_TRUE(page.unchanged());
    // Position 4 writes the caption with no align attribute, which is the top placement.
    ASSERT_NE(page.util.insertCaption(t, text, 4, true), nullptr);
    EXPECT_NE(page.save().find("<caption>Cap <b>x</b></caption>"), std::string::npos) << page.save();
    EXPECT_TRUE(page.util.removeCaption(t));
    EXPECT_EQ(page.util.getCaption(t, atTop, text), nullptr);
    EXPECT_FALSE(page.util.removeCaption(t));
    // The text is parsed as markup: the entity becomes "&" and the <i> tags become an element, so
    // getText gives "New & bold". The caption becomes the table's first child.
    Element* cap = page.util.insertCaption(t, L"New &amp; <i>bold</i>", 4, true);
    ASSERT_NE(cap, nullptr);
    EXPECT_EQ(t->getFirstChild(), cap);
    EXPECT_EQ(cap->getText(), L"New & bold");
}

// Placing a table and taking the placement away again gives the page back
// byte for byte.
TEST(TableGrid, AlignmentRoundTrip) {
    // Alignment 0 is what the parsed table reports before any change.
    TablePage page;
    Element* t = page.byId(L"t");
    EXPECT_EQ(page.util.getAlign(t), 0);
    struct Step {
        int value;
        bool useCenter;
        int kindAround;  // the kind of the table's parent afterwards
    } steps[] = {
        {4, false, ElementKind::DIV}, {4, true, ElementKind::CENTER}, {1, false, ElementKind::DIV},
        {2, false, ElementKind::DIV}, {8, false, ElementKind::BODY},  {16, false, ElementKind::BODY},
    };
    // Each step checks three things: the new value is read back, the element around the table is
    // the expected one (a DIV wrapper for 4, 1 and 2; CENTER for 4 when useCenter is set; the body
    // for 8 and 16), and repeating the same value returns false.
    for (const auto& s : steps) {
        EXPECT_TRUE(page.util.changeAlign(t, s.value, s.useCenter)) << s.value;
        EXPECT_EQ(page.util.getAlign(t), s.value);
        EXPECT_EQ(static_cast<Element*>(t->getParentNode())->getElementID(), s.kindAround) << s.value;
        EXPECT_FALSE(page.util.changeAlign(t, s.value, s.useCenter)) << s.value;
    }
    // Going back to 0 removes whatever wrapper is left, and the saved page is compared byte for
    // byte with the source.
    EXPECT_TRUE(page.util.changeAlign(t, 0, false));
    EXPECT_TRUE(page.unchanged()) << page.save();
}
