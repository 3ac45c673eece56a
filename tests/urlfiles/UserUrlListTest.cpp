// The two-column list of the user's URLs: which row a name or a link's
// address selects.

#include <gtest/gtest.h>

#include "urlfiles/UserUrlList.h"

using namespace Zelopp;

namespace {

/// A single-selection list holding the rows, with row selected (-1: none).
void fill(CZelObjListCtrl& list, const std::vector<std::pair<CString, CString>>& rows, int selected) {
    list.ModifyStyle(0, LVS_SINGLESEL);
    UserUrlList::initColumns(list);
    for (const auto& [name, url] : rows)
        list.addItem(name, url);
    if (selected >= 0)
        UserUrlList::selectRow(list, selected);
}

TEST(UserUrlList, ALinksAddressSelectsTheRowOfTheSameAddressHoweverEscaped) {
    struct Case {
        const char* what;
        std::vector<std::pair<CString, CString>> rows;
        CString href;
        int row;  ///< selected afterwards, -1: none
    };
    const Case cases[] = {
        {"escaped link, plain entry", {{L"x", L"x.html"}, {L"sp", L"a b.html"}}, L"a%20b.html", 1},
        {"plain link, escaped entry", {{L"x", L"x.html"}, {L"sp", L"a%20b.html"}}, L"a b.html", 1},
        {"the exact spelling comes first", {{L"sp", L"a b.html"}, {L"esc", L"a%20b.html"}}, L"a%20b.html", 1},
        {"escapes of either case", {{L"x", L"x.html"}, {L"jp", L"日本.html"}}, L"%e6%97%a5%E6%9C%AC.html", 1},
        {"bytes that are not UTF-8 stay apart", {{L"fe", L"a%FE.html"}}, L"a%FF.html", -1},
        {"a bare percent sign", {{L"pc", L"100%.html"}}, L"100%.html", 0},
        {"no such address", {{L"x", L"x.html"}, {L"y", L"y.html"}}, L"z.html", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CZelObjListCtrl list;
        fill(list, c.rows, 0);
        EXPECT_EQ(UserUrlList::selectRowByUrl(list, c.href), c.row);
        EXPECT_EQ(UserUrlList::selectedRow(list), c.row);
        EXPECT_EQ(list.GetSelectedCount(), c.row >= 0 ? 1u : 0u);
    }
}

TEST(UserUrlList, ANameOrUrlSelectsItsFirstRowExactlyOrNone) {
    const std::vector<std::pair<CString, CString>> rows = {
        {L"top", L"index.html"}, {L"news", L"news.html"}, {L"News", L"news.html"}};
    struct Case {
        int selectedBefore;
        int column;
        CString text;
        int row;
    };
    const Case cases[] = {
        {2, 0, L"top", 0},    {0, 0, L"News", 2},   {1, 1, L"news.html", 1},
        {1, 0, L"NEWS", -1},  {0, 1, L"none", -1},  {-1, 0, L"news", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toUtf8());
        CZelObjListCtrl list;
        fill(list, rows, c.selectedBefore);
        int row = c.column == 0 ? UserUrlList::selectRowByName(list, c.text) : UserUrlList::selectRowByPrefix(list, c.text);
        EXPECT_EQ(row, c.row);
        EXPECT_EQ(UserUrlList::selectedRow(list), c.row);
        EXPECT_EQ(list.GetSelectedCount(), c.row >= 0 ? 1u : 0u);
    }
}

TEST(UserUrlList, SameUrl) {
    EXPECT_TRUE(UserUrlList::sameUrl(L"a%20b.html", L"a b.html"));
    EXPECT_TRUE(UserUrlList::sameUrl(L"%E6%97%A5.html", L"日.html"));
    EXPECT_FALSE(UserUrlList::sameUrl(L"a%2Fb.html", L"a%2Fc.html"));
    EXPECT_FALSE(UserUrlList::sameUrl(L"a%FE", L"a%FF"));
    EXPECT_EQ(decodeUrlEscapes(L"%E6%97%A5%FF%20x%2"), CString(L"日%FF x%2"));
}

}  // namespace
