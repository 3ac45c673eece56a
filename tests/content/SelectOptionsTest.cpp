/*
 * Checks SelectOptionParams, which lists a SELECT's OPTIONs as four-column rows of text, value,
 * group number and group label, and rebuilds the SELECT's OPTGROUPs from those rows. SelectPage
 * loads the fixture page and fills a TestList with the rows; apply takes them back and saves. The
 * outline helper prints the resulting structure, so a regrouping can be compared in one string.
 */
#include <gtest/gtest.h>

#include "content/SelectOptionParams.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "tests/content/ContentFixture.h"

using namespace zeltest;
namespace eDom = Zelopp::eDom;

namespace {

/// The SELECT's content as the reader sees it: "[label: a b] c" (labels
/// absent print as "-").
std::wstring outline(const Element* select) {
    std::wstring out;
    // Only element children are printed. An option without VALUE prints as an empty string, so the
    // rebuild test's outline ends in a space for its last, value-less option.
    for (Node* n = select->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* e = static_cast<Element*>(n);
        if (!out.empty())
            out += L" ";
        if (e->getElementID() == ElementKind::OPTGROUP) {
            out += L"[" + (e->getAttributeNode(L"LABEL") ? e->getAttribute(L"LABEL") : L"-") + L":";
            for (Node* o = e->getFirstChild(); o; o = o->getNextSibling())
                if (o->getNodeType() == Node::ELEMENT_NODE)
                    out += L" " + static_cast<Element*>(o)->getAttribute(L"VALUE");
            out += L"]";
        } else {
            out += e->getAttribute(L"VALUE");
        }
    }
    return out;
}

struct SelectPage : Page {
    // Members are initialised in declaration order, so select is found before options is built
    // from it.
    SelectPage() : Page(contentData("select-optgroups.html")), select(byId(L"pref")), options(select) {
        options.load();
        options.fillList(list);
    }
    void apply() {
        options.takeList(list);
        options.save();
    }
    Element* select;
    eDom::SelectOptionParams options;
    TestList list{4};
};

}  // namespace

TEST(SelectOptionParams, RowsShowGroupsLabelsAndSelection) {
    SelectPage page;
    // Text appears as source, entity and markup included. The group number counts OPTGROUPs in
    // order, and options outside any group have an empty number and label.
    EXPECT_EQ(page.list.rows(), (std::vector<std::wstring>{
                                    L"選択してください|||",
                                    L"東京都|13|1|関東",
                                    L"神奈川県|14|1|関東",
                                    L"埼玉県 &amp; 周辺|11|1|関東",
                                    L"大阪府|27|2|関西",
                                    L"<b>京都府</b>|26|2|関西",
                                    L"その他|99||",
                                }));
    EXPECT_TRUE(page.options.canReorder());
    // Only row 1, the option marked selected in the page, is selected, and it also has the focus.
    for (int row = 0; row < page.list.GetItemCount(); ++row)
        EXPECT_EQ(page.list.selected(row), row == 1) << row;
    EXPECT_TRUE(page.list.focused(1));
    EXPECT_EQ(page.options.foundOptions().size(), 7u);
}

TEST(SelectOptionParams, UnchangedRowsLeaveThePageAlone) {
    SelectPage page;
    page.apply();
    EXPECT_TRUE(page.unchanged()) << page.save();
    EXPECT_TRUE(changesOf(page).empty());
}

TEST(SelectOptionParams, GroupsAreRebuiltFromTheRowsWithoutLosingOptions) {
    SelectPage page;
    TestList& l = page.list;
    // 神奈川県 leaves its group, その他 joins 関西, a new option opens group 3
    // without a label, and the first row moves to the end.
    l.SetItemText(2, 2, L"");
    l.SetItemText(2, 3, L"");
    l.SetItemText(6, 2, L"2");
    l.SetItemText(6, 3, L"関西");
    int row = l.addItem(L"海外", L"00", -1);
    l.SetItemText(row, 2, L"3");
    l.moveItemPos(0, -7);
    page.apply();

    // Consecutive rows with the same group number share one OPTGROUP. Because 14 now stands
    // ungrouped between them, 13 and 11 end up in two separate 関東 groups.
    EXPECT_EQ(outline(page.select), L"[関東: 13] 14 [関東: 11] [関西: 27 26 99] [-: 00] ");
    // The OPTGROUPs the page had keep their other attributes; a group that
    // opens again further down is a new one.
    std::vector<Element*> groups;
    eDom::FindElementsInChildren(groups, page.select, ElementKind::OPTGROUP);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0], page.byId(L"kanto"));
    EXPECT_EQ(groups[0]->getAttribute(L"CLASS"), L"area");
    EXPECT_EQ(groups[1]->getAttributeNode(L"ID"), nullptr);
    EXPECT_EQ(groups[2], page.byId(L"kansai"));
    EXPECT_NE(groups[2]->getAttributeNode(L"DISABLED"), nullptr);
    // The option with markup kept it; the selected one is still selected.
    Element* kyoto = page.options.entries()[4].element;
    EXPECT_EQ(kyoto->getTextSource(), L"<b>京都府</b>");
    EXPECT_NE(page.options.entries()[0].element->getAttributeNode(L"SELECTED"), nullptr);
    EXPECT_EQ(page.options.entries().back().element->getTextSource(), L"選択してください");

    // Loaded again, the page reads as the rows said.
    eDom::SelectOptionParams again(page.select);
    TestList rows(4);
    again.load();
    again.fillList(rows);
    // The groups are numbered again 1 to 4 in document order, so the second 関東 group reads as 2.
    EXPECT_EQ(rows.rows(), (std::vector<std::wstring>{
                               L"東京都|13|1|関東",
                               L"神奈川県|14||",
                               L"埼玉県 &amp; 周辺|11|2|関東",
                               L"大阪府|27|3|関西",
                               L"<b>京都府</b>|26|3|関西",
                               L"その他|99|3|関西",
                               L"海外|00|4|",
                               L"選択してください|||",
                           }));
}

TEST(SelectOptionParams, TextValueAndSelectionAreWritten) {
    SelectPage page;
    TestList& l = page.list;
    l.replaceItem(1, std::vector<CString>{L"東京", L"", L"1", L"関東"});  // text changed, VALUE removed
    l.replaceItem(5, std::vector<CString>{L"京都", L"26", L"2", L"関西"});  // markup inside: text kept
    // The selection moves from 東京 to row 4, 大阪府.
    l.SetItemState(1, 0, LVIS_SELECTED);
    l.SetItemState(4, LVIS_SELECTED, LVIS_SELECTED);
    page.apply();
    // 東京's option loses both its value and its selected attribute, and 大阪府 gains selected="".
    std::string expected = replaced(page.original, "<option value=\"13\" selected>東京都", "<option>東京");
    // An empty value removes VALUE, but VALUE="" stays as it was.
    expected = replaced(expected, "<option value=\"27\">", "<option value=\"27\" selected=\"\">");
    EXPECT_EQ(page.save(), expected);
}

TEST(SelectOptionParams, NestedSelectIsNotSearched) {
    Page page("<select id=s><option value=a>A<select><option value=x>X</select></option><option value=b>B</select>");
    eDom::SelectOptionParams options(page.byId(L"s"));
    options.load();
    // The inner SELECT's option x is not an entry; only a and b are listed.
    ASSERT_EQ(options.entries().size(), 2u);
    EXPECT_EQ(options.entries()[0].value, L"a");
    EXPECT_EQ(options.entries()[1].value, L"b");
}

TEST(SelectOptionParams, UnexpectedContentForbidsTheRebuild) {
    Page page("<select id=s><option value=a>A</option>stray<option value=b>B</option></select>");
    eDom::SelectOptionParams options(page.byId(L"s"));
    options.load();
    // The stray text between the options makes canReorder false, so the move below leaves the page
    // unchanged.
    EXPECT_FALSE(options.canReorder());
    TestList list(4);
    options.fillList(list);
    list.moveItemPos(1, 1);
    options.takeList(list);
    options.save();
    EXPECT_TRUE(page.unchanged()) << page.save();
}

TEST(SelectOptionParams, EmptiedListRemovesTheOptionsAndGroups) {
    SelectPage page;
    page.list.DeleteAllItems();
    page.apply();
    EXPECT_EQ(outline(page.select), L"");
    // With no rows, the SELECT is left with no child nodes at all.
    EXPECT_EQ(page.select->getFirstChild(), nullptr);
}
