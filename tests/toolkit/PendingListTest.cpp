// Item lists made by a producer when first read: the producer runs once, at
// the first read of anything, never for a list let go unread; a combo given
// such a list behaves for its page exactly as one filled at once.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "resources/Resources.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CDialog.h"
#include "toolkit/CListBox.h"
#include "toolkit/DataExchange.h"
#include "toolkit/ItemList.h"
#include "toolkit/ModalDriver.h"
#include "toolkit/UserActions.h"

namespace {

/// A producer of texts that counts its runs.
struct Source {
    std::vector<std::wstring> texts;
    int runs = 0;
    // Each call hands back a fresh pending list whose producer captures this Source, so the Source
    // must outlive the list and its copies until they are read or let go; tests check runs to see
    // whether and how often the producer ran.
    zel::ItemList pending() {
        return zel::ItemList::pending([this] {
            // Counted before the list is built, so a run is seen even if the caller then drops the
            // result.
            ++runs;
            zel::ItemList list;
            for (const std::wstring& t : texts)
                list.add(CString(t), false);
            return list;
        });
    }
};

// Joins each item's text with a trailing ";", e.g. items b and A give "b;A;". Calling items() is
// itself a read (see the "items" case), so joining a pending list runs its producer.
std::wstring joined(const zel::ItemList& list) {
    std::wstring out;
    for (const auto& item : list.items())
        out += item.text.str() + L";";
    return out;
}

}  // namespace

// Each case makes the first access to a fresh pending list through a different member. The list
// must become filled with exactly one run, show the expected texts, and stay at one run through
// the later joined() and find() calls.
TEST(PendingList, AnyFirstReadOrChangeRunsTheProducerOnce) {
    struct Case {
        const char* what;
        std::function<void(zel::ItemList&)> read;
        std::wstring after;
        // Index of "C" found by an exact search that ignores case: 2 for b;A;c, 3 after inserting
        // d at 0, 1 after removing b.
        int cAt;  ///< where "c" is afterwards
    } cases[] = {
        {"count", [](zel::ItemList& l) { EXPECT_EQ(l.count(), 3); }, L"b;A;c;", 2},
        {"valid", [](zel::ItemList& l) { EXPECT_TRUE(l.valid(2)); }, L"b;A;c;", 2},
        {"at", [](zel::ItemList& l) { EXPECT_EQ(l.at(1).text, L"A"); }, L"b;A;c;", 2},
        {"exact find", [](zel::ItemList& l) { EXPECT_EQ(l.find(-1, L"a", true), 1); }, L"b;A;c;", 2},
        {"prefix find", [](zel::ItemList& l) { EXPECT_EQ(l.find(0, L"", false), 1); }, L"b;A;c;", 2},
        {"items", [](zel::ItemList& l) { EXPECT_EQ(l.items().size(), 3u); }, L"b;A;c;", 2},
        {"add", [](zel::ItemList& l) { EXPECT_EQ(l.add(L"B", false), 3); }, L"b;A;c;B;", 2},
        {"insert", [](zel::ItemList& l) { EXPECT_EQ(l.insert(0, L"d"), 0); }, L"d;b;A;c;", 3},
        {"remove", [](zel::ItemList& l) { EXPECT_TRUE(l.remove(0)); }, L"A;c;", 1},
        {"edit", [](zel::ItemList& l) { l.edit(2).data = 9; }, L"b;A;c;", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Source per case, so runs starts at 0 and counts only this case's reads.
        Source source{{L"b", L"A", L"c"}};
        zel::ItemList list = source.pending();
        // Before any read the list is still pending and the producer has not run.
        EXPECT_TRUE(list.isPending());
        EXPECT_EQ(source.runs, 0);
        c.read(list);
        EXPECT_EQ(source.runs, 1);
        EXPECT_FALSE(list.isPending());
        // joined() and find() below read again; the runs check after them shows they reuse the
        // items made by the first read.
        EXPECT_EQ(joined(list), c.after);
        EXPECT_EQ(list.find(-1, L"C", true), c.cAt);
        EXPECT_EQ(source.runs, 1);
    }
}

// A list and its copy share one producer run: reading either fills both. A list that is cleared or
// destroyed unread never runs its producer at all.
TEST(PendingList, CopiesShareTheOneRunAndAnUnreadListNeverRuns) {
    Source source{{L"x", L"y"}};
    {
        zel::ItemList list = source.pending();
        zel::ItemList copy = list;
        // Clearing drops the producer without running it. The copy then goes out of scope unread
        // as well.
        list.clear();  // let go unread
        EXPECT_EQ(list.count(), 0);
    }
    // Both unread lists are gone by here, and the producer never ran.
    EXPECT_EQ(source.runs, 0);

    zel::ItemList list = source.pending();
    zel::ItemList copy = list;
    // The generation is taken while still pending so the check below shows that filling the items
    // counts as a change.
    std::uint64_t before = list.generation();
    EXPECT_EQ(copy.count(), 2);
    EXPECT_EQ(source.runs, 1);
    // The read went through the copy, yet the original is filled too, because both hold the same
    // shared state.
    EXPECT_FALSE(list.isPending());  // the copy's read made the items for both
    EXPECT_TRUE(list.sharesWith(copy));
    EXPECT_NE(list.generation(), before);
    EXPECT_EQ(list.generation(), copy.generation());

    // A change to one is the changed one's alone, and shows in its generation.
    copy.add(L"z", false);
    // The add made the copy diverge from the shared state. Its generation now differs, and the
    // original keeps x;y;.
    EXPECT_NE(list.generation(), copy.generation());
    EXPECT_EQ(joined(list), L"x;y;");
    EXPECT_EQ(source.runs, 1);
}

// The lambda returns kept by value, and that returned list may share storage with kept as copies
// do. Adding to the produced list must therefore leave kept's two items untouched.
TEST(PendingList, AProducerGivingAListKeptElsewhereLeavesThatListAlone) {
    zel::ItemList kept;
    kept.add(L"a.html", false);
    kept.add(L"b.html", false);
    zel::ItemList list = zel::ItemList::pending([&kept] { return kept; });
    list.add(L"c.html", false);
    EXPECT_EQ(joined(list), L"a.html;b.html;c.html;");
    EXPECT_EQ(joined(kept), L"a.html;b.html;");
}

// CBS_SORT is set before the pending list is given. The combo must not read the list to sort it,
// and sorts only once the list is read.
TEST(PendingList, ASortedComboKeepsAPendingListPendingAndSortsItWhenRead) {
    Source source{{L"m", L"B", L"a"}};
    CComboBox combo;
    combo.ModifyStyle(0, CBS_SORT);
    combo.addItems(source.pending());
    EXPECT_TRUE(combo.items().isPending());
    EXPECT_EQ(source.runs, 0);
    // GetCount is a read: it runs the producer, and the items come out sorted without regard to
    // case (a;B;m).
    EXPECT_EQ(combo.GetCount(), 3);
    EXPECT_EQ(joined(combo.items()), L"a;B;m;");
    EXPECT_EQ(source.runs, 1);
}

// --- The same page, its combos filled at once or when first read ------------

namespace {

// One page with three combos: 9701 and 9703 are dropdowns, 9702 has no style word. The third combo
// is exchanged with the exact-match routine, and 1 and 2 are the OK and cancel buttons.
const char* kTemplate = R"zrc(
dialog 9700 IDD_T_PENDING
  caption "一覧"
  size 200 100
  combo 9701 IDC_T_EDITABLE 5 5 80 60 dropdown
  combo 9702 IDC_T_LIST 90 5 80 60
  combo 9703 IDC_T_EXACT 5 25 80 60 dropdown
  defpushbutton 1 "OK" 90 80 50 14 group
  pushbutton 2 "キャンセル" 145 80 50 14
end
)zrc";

// Registers the template once for the whole test program through a gtest global environment. A
// parse failure stops setup and prints the collected errors.
struct Resources : ::testing::Environment {
    void SetUp() override {
        std::string errors;
        ASSERT_TRUE(zel::res::addResources(kTemplate, "PendingListTest", errors)) << errors;
    }
};
// Kept only so that the environment is registered during static initialisation.
const auto* const kResources = ::testing::AddGlobalTestEnvironment(new Resources);

// Control ids in the order of ListsDialog::values and of the entries recorded per combo.
constexpr int kCombos[] = {9701, 9702, 9703};

class ListsDialog : public CDialog {
public:
    // lazily picks how the combos are filled. source is held by reference and must outlive the
    // dialog.
    ListsDialog(bool lazily, Source& source) : CDialog(9700), lazily_(lazily), source_(source) {}
    // values[k] is exchanged with the combo kCombos[k]: set before DoModal, read back after OK.
    CString values[3];

    // The combos are filled before the base OnInitDialog runs, so whatever the base does with them
    // already finds the items, or the pending list, in place.
    BOOL OnInitDialog() override {
        for (int id : kCombos) {
            auto* combo = static_cast<CComboBox*>(GetDlgItem(id));
            if (lazily_) {
                // Each combo gets its own pending list from the same Source, so source.runs can
                // climb once per combo that is read.
                combo->addItems(source_.pending());
                continue;
            }
            for (const std::wstring& t : source_.texts)
                combo->AddString(t.c_str());
        }
        return CDialog::OnInitDialog();
    }
    // The first two combos use the ordinary string exchange; the third uses the exact one. This
    // lets the cases compare both kinds of matching in both fill modes.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_CBString(pDX, 9701, values[0]);
        DDX_CBString(pDX, 9702, values[1]);
        DDX_CBStringExact(pDX, 9703, values[2]);
    }

private:
    bool lazily_;
    Source& source_;
};

// A modal driver that runs play in place of a user while DoModal is in progress; the test sets
// play before installing the driver.
struct Playing : zel::ModalDriver {
    std::function<void(CDialog&)> play;
    void runModal(CDialog& d) override { play(d); }
};

/// What the page sees of one combo.
struct Seen {
    // Starts at -99, a value GetCurSel does not give here, so an entry never filled in stands out
    // from a real selection or -1.
    int cur = -99;
    std::wstring text, saved;
};

}  // namespace

// Every case runs the same page twice, filled at once and then lazily. It compares each combo's
// selection, window text and saved value after OK, so any difference between the two modes fails
// the case.
TEST(PendingList, ACombosLoadSelectionAndSaveAreTheSameFilledAtOnceOrWhenRead) {
    struct Case {
        const char* what;
        // Loaded into all three values, so each combo starts from it. The items are a.html,
        // b.html, c.html and b.htm, so "b.h" is a prefix of two items and "zz" matches none.
        const wchar_t* value;
        std::function<void(CComboBox&)> act;  // the user's, before OK
    } cases[] = {
        {"exact value", L"b.html", nullptr},
        {"value in another case", L"B.HTML", nullptr},
        {"prefix of an item", L"b.h", nullptr},
        {"unknown value", L"zz", nullptr},
        {"empty value", L"", nullptr},
        {"picked item", L"zz", [](CComboBox& c) { zel::user::choose(c, 2); }},
        {"picked the loaded item", L"b.html", [](CComboBox& c) { c.userSelect(1); }},
        {"typed", L"b.html", [](CComboBox& c) { c.userType(L"typed.html"); }},
        {"typed then asked", L"a", [](CComboBox& c) {
             // Text is typed and then the selection is asked for, so a lazy combo must settle a
             // typed text against items it has not yet made.
             zel::user::setText(c, L"c");
             c.GetCurSel();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Indexed by the bool lazily: seen[0] holds the at-once run and seen[1] the lazy run,
        // three entries each.
        std::vector<Seen> seen[2];
        for (bool lazily : {false, true}) {
            Source source{{L"a.html", L"b.html", L"c.html", L"b.htm"}};
            ListsDialog dlg(lazily, source);
            for (CString& v : dlg.values)
                v = c.value;
            Playing user;
            // The case's action is applied to every combo, then OK saves through the data
            // exchange. The combos' state is recorded after that save, while the dialog is still
            // in DoModal.
            user.play = [&](CDialog& d) {
                for (int id : kCombos)
                    if (c.act)
                        c.act(*static_cast<CComboBox*>(d.GetDlgItem(id)));
                d.userCommand(IDOK);
                for (int id : kCombos) {
                    auto* combo = static_cast<CComboBox*>(d.GetDlgItem(id));
                    seen[lazily].push_back({combo->GetCurSel(), combo->windowText().str(), {}});
                }
            };
            // The driver is active only for this scope, so DoModal below is played by user.
            zel::ModalDriverScope scope(&user);
            ASSERT_EQ(dlg.DoModal(), IDOK);
            // One entry per combo; anything else would make the index comparisons below
            // meaningless.
            ASSERT_EQ(seen[lazily].size(), 3u);
            for (int k = 0; k < 3; ++k)
                seen[lazily][k].saved = dlg.values[k].str();
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(seen[0][k].cur, seen[1][k].cur) << k;
            EXPECT_EQ(seen[0][k].text, seen[1][k].text) << k;
            EXPECT_EQ(seen[0][k].saved, seen[1][k].saved) << k;
        }
    }
}

// In an editable combo, loading a value, typing and asking for a selection that typing already
// dropped are all settled without running the producer. Only showing the list, or a choice made at
// load that is still standing, reads it.
TEST(PendingList, LoadingAndSavingAnEditableComboNeverReadsItsPendingList) {
    Source source{{L"a.html", L"b.html"}};
    CComboBox combo;
    combo.ModifyStyle(0, CBS_DROPDOWN);
    combo.addItems(source.pending());
    // A prefix match sets the text to "b" and leaves the match pending instead of reading the
    // list.
    combo.selectMatching(L"b", false);
    EXPECT_EQ(combo.windowText(), L"b");
    combo.userType(L"c.html");
    EXPECT_EQ(combo.windowText(), L"c.html");
    EXPECT_EQ(source.runs, 0);
    // Typing gave up the choice made at load: nothing to wait for.
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(source.runs, 0);
    // Counting the items is a read, and it runs the producer once.
    EXPECT_EQ(combo.GetCount(), 2);  // the list drops down
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(source.runs, 1);

    // A second combo with no typing, so the choice made at load is still pending when asked for.
    Source again{{L"a.html", L"b.html"}};
    CComboBox loaded;
    loaded.ModifyStyle(0, CBS_DROPDOWN);
    loaded.addItems(again.pending());
    loaded.selectMatching(L"b", false);
    EXPECT_EQ(again.runs, 0);
    // Reading resolves the load-time prefix match "b" to b.html at index 1, while the window text
    // stays the "b" that was loaded.
    EXPECT_EQ(loaded.GetCurSel(), 1);  // the choice made at load, once read
    EXPECT_EQ(loaded.windowText(), L"b");
    EXPECT_EQ(again.runs, 1);
}

// selectData on a pending list box is kept without running the producer, and is resolved to the
// same index an at-once list box gives once GetCurSel reads the items.
TEST(PendingList, AListBoxKeepsASelectionByDataUntilItsPendingItemsAreRead) {
    struct Case {
        const char* what;
        DWORD style;
        DWORD_PTR wanted;
        int want;  ///< the selection once read
    } cases[] = {
        {"unsorted", 0, 20, 1},
        {"sorted", LBS_SORT, 20, 0},  // "A" (20) sorts before "b" (10)
        {"data nobody has", 0, 99, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int runs = 0;
        // Gives b with data 10 and A with data 20. add returns the new item's index, which edit
        // uses to set the data.
        auto produce = [&runs] {
            ++runs;
            zel::ItemList list;
            int at = list.add(L"b", false);
            list.edit(at).data = 10;
            at = list.add(L"A", false);
            list.edit(at).data = 20;
            return list;
        };
        CListBox lazy, atOnce;
        for (CListBox* l : {&lazy, &atOnce})
            l->ModifyStyle(0, c.style);
        lazy.addItems(zel::ItemList::pending(produce));
        atOnce.addItems(produce());
        // produce() was just called directly for atOnce, so runs is reset to count only what the
        // lazy box does from here on.
        runs = 0;
        lazy.selectData(c.wanted);
        atOnce.selectData(c.wanted);
        EXPECT_EQ(runs, 0);
        // Only this read runs the producer. atOnce already has its items, so runs ends at 1.
        EXPECT_EQ(lazy.GetCurSel(), c.want);
        EXPECT_EQ(atOnce.GetCurSel(), c.want);
        EXPECT_EQ(runs, 1);
        // Data nobody has selects nothing (-1), so there is no item whose data could be checked.
        if (c.want >= 0) {
            EXPECT_EQ(lazy.GetItemData(c.want), c.wanted);
        }
    }
}
