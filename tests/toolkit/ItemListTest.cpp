// The item list behind combo boxes and list boxes: case-blind exact and
// prefix searches that wrap round from a start, and sorted insertion.

#include <gtest/gtest.h>

#include "toolkit/CComboBox.h"
#include "toolkit/ItemList.h"

namespace {

// Every item goes through add, with the same sorted flag.
zel::ItemList listOf(std::initializer_list<const wchar_t*> texts, bool sorted = false) {
    zel::ItemList list;
    for (const wchar_t* t : texts)
        list.add(t, sorted);
    return list;
}

}  // namespace

// The search starts at the item after start and wraps round, so start itself is checked last; -1
// starts at 0. For example, start 1 with "B.HT" as a prefix looks at 2, then 3, then 4 and finds
// "b.htm" before it wraps back to "B.html". A start of 99 still finds 3. An empty prefix matches
// item 0.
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

// Each insert, add, remove and clear shifts or drops the indexes that later searches return.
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

// Items are ordered without regard to case. "B" arrived before "b", so it stays before it.
TEST(ItemList, SortedAddKeepsCaseBlindOrderAndTheArrivalOrderOfEqualTexts) {
    zel::ItemList list = listOf({L"m", L"B", L"a", L"b", L"Z", L"c"}, true);
    std::wstring order;
    for (const auto& item : list.items())
        order += item.text.str();
    EXPECT_EQ(order, L"aBbcmZ");
}

// A copy shares its items with the list it came from until either one changes. The find before the
// copy checks that an index built earlier survives the copy.
TEST(ItemList, CopiesShareTheirItemsUntilOneChanges) {
    zel::ItemList gathered = listOf({L"a.html", L"B.html"});
    EXPECT_EQ(gathered.find(-1, L"b.HTML", true), 1);  // the index is built before the copy
    zel::ItemList copy = gathered;
    EXPECT_TRUE(copy.sharesWith(gathered));
    EXPECT_EQ(copy.find(-1, L"A.HTML", true), 0);

    // Each change, on either side, leaves the other list as it was.
    copy.add(L"c.html", false);
    // edit gives a writable item and ends the sharing, so gathered keeps data 0.
    copy.edit(0).data = 7;
    EXPECT_FALSE(copy.sharesWith(gathered));
    EXPECT_EQ(gathered.count(), 2);
    EXPECT_EQ(gathered.at(0).data, 0u);
    EXPECT_EQ(gathered.find(-1, L"c.html", true), -1);
    EXPECT_EQ(copy.find(-1, L"c.html", true), 2);

    zel::ItemList other = gathered;
    other.remove(0);
    EXPECT_EQ(gathered.find(-1, L"a.html", true), 0);
    EXPECT_EQ(other.find(-1, L"b.html", true), 0);
    zel::ItemList cleared = gathered;
    cleared.clear();
    EXPECT_EQ(cleared.count(), 0);
    EXPECT_EQ(gathered.count(), 2);
    gathered.insert(0, L"z.html");
    EXPECT_EQ(gathered.find(-1, L"a.html", true), 1);
}

// addItems shares the list only when the combo is empty and unsorted. A sorted combo inserts the
// items one at a time in their sorted place. A combo that already holds items appends after them
// and keeps its selection at 0.
TEST(ItemList, ACombosAddItemsSharesWhenEmptyAndUnsortedAndAddsOneByOneOtherwise) {
    zel::ItemList gathered = listOf({L"b.html", L"A.html"});
    auto texts = [](const CComboBox& c) {
        std::wstring out;
        for (const auto& item : c.items().items())
            out += item.text.str() + L";";
        return out;
    };
    CComboBox empty;
    empty.addItems(gathered);
    EXPECT_TRUE(empty.items().sharesWith(gathered));
    EXPECT_EQ(empty.FindStringExact(-1, L"a.HTML"), 1);
    // SetItemData makes the combo take its own copy, so gathered stays as it was.
    empty.SetItemData(0, 5);  // the combo's own copy from here on
    EXPECT_EQ(gathered.at(0).data, 0u);

    CComboBox sorted;
    sorted.ModifyStyle(0, CBS_SORT);
    sorted.addItems(gathered);
    EXPECT_EQ(texts(sorted), L"A.html;b.html;");

    CComboBox holding;
    holding.AddString(L"first.html");
    holding.SetCurSel(0);
    holding.addItems(gathered);
    EXPECT_EQ(texts(holding), L"first.html;b.html;A.html;");
    EXPECT_EQ(holding.GetCurSel(), 0);
}
