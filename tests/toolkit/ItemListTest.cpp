// The item list behind combo boxes and list boxes: case-blind exact and
// prefix searches that wrap round from a start, and sorted insertion.

#include <gtest/gtest.h>

#include "toolkit/ItemList.h"

namespace {

zel::ItemList listOf(std::initializer_list<const wchar_t*> texts, bool sorted = false) {
    zel::ItemList list;
    for (const wchar_t* t : texts)
        list.add(t, sorted);
    return list;
}

}  // namespace

TEST(ItemList, ExactAndPrefixSearchesWrapRoundFromTheStartAndIgnoreCase) {
    zel::ItemList list = listOf({L"a.html", L"B.html", L"a.HTML", L"c.html", L"b.htm"});
    struct Case {
        int start;
        const wchar_t* text;
        bool exact;
        int want;
    } cases[] = {
        {-1, L"A.html", true, 0},  {0, L"a.html", true, 2},   {2, L"a.html", true, 0},  {-1, L"b.HTML", true, 1},
        {1, L"b.html", true, 1},   {-1, L"b.ht", true, -1},   {-1, L"b.ht", false, 1},  {1, L"B.HT", false, 4},
        {99, L"c.html", true, 3},  {-1, L"d.html", true, -1}, {-1, L"", false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(list.find(c.start, c.text, c.exact), c.want) << c.start << " " << CString(c.text).str().size();
}

TEST(ItemList, SearchesFollowInsertionsRemovalsAndClearing) {
    zel::ItemList list = listOf({L"one", L"two"});
    EXPECT_EQ(list.find(-1, L"two", true), 1);
    list.insert(0, L"zero");
    EXPECT_EQ(list.find(-1, L"two", true), 2);
    list.add(L"three", false);
    EXPECT_EQ(list.find(-1, L"THREE", true), 3);
    list.remove(1);
    EXPECT_EQ(list.find(-1, L"one", true), -1);
    EXPECT_EQ(list.find(-1, L"three", true), 2);
    list.clear();
    EXPECT_EQ(list.find(-1, L"zero", true), -1);
    list.add(L"zero", false);
    EXPECT_EQ(list.find(-1, L"zero", true), 0);
}

TEST(ItemList, SortedAddKeepsCaseBlindOrderAndTheArrivalOrderOfEqualTexts) {
    zel::ItemList list = listOf({L"m", L"B", L"a", L"b", L"Z", L"c"}, true);
    std::wstring order;
    for (const auto& item : list.items())
        order += item.text.str();
    EXPECT_EQ(order, L"aBbcmZ");
}
