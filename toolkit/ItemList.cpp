/*
 * Keeps combo and list box items in a store that copies share. Reads go through ready(), which
 * runs a pending producer once and keeps its items. Changes go through own(), which copies the
 * items first when another list holds the same store. The index of folded texts for exact finds is
 * built on the first exact find, extended by appends and dropped by any other change.
 */
#include "toolkit/ItemList.h"

#include <algorithm>

namespace zel {
namespace {

// The case-folded text that keys the index; find folds the searched text the same way, so "Abc"
// and "ABC" meet under one key.
std::wstring folded(const CString& text) {
    std::wstring key(text.str());
    for (wchar_t& c : key)
        c = foldCase(c);
    return key;
}

// Only the first prefix.size() characters are compared. An empty prefix matches any text, and a
// text shorter than the prefix never matches.
bool startsWithNoCase(const CString& text, const CString& prefix) {
    const std::wstring& t = text.str();
    const std::wstring& p = prefix.str();
    if (t.size() < p.size())
        return false;
    for (std::size_t i = 0; i < p.size(); ++i)
        if (t[i] != p[i] && foldCase(t[i]) != foldCase(p[i]))
            return false;
    return true;
}

// One counter for all lists, starting at 1, so no two stores and no two states of one store get
// the same number.
std::uint64_t nextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

ItemList::ItemList() : s_(std::make_shared<Store>()) { s_->generation = nextGeneration(); }

ItemList ItemList::pending(Producer produce) {
    ItemList list;
    list.s_->producer = std::move(produce);
    return list;
}

ItemList::Store& ItemList::ready() const {
    Store& st = *s_;
    if (!st.producer)
        return st;
    // Taken out first: the producer runs once even if it reads this list.
    Producer produce = std::move(st.producer);
    st.producer = nullptr;
    // A read of this list from inside produce finds no producer, so it sees the store's items as
    // they stand, which are empty for a list made by pending().
    ItemList made = produce();
    Store& from = made.ready();
    // When the produced list is the only holder of its store, its items are moved rather than
    // copied.
    if (made.s_.use_count() == 1)
        st.items = std::move(from.items);
    else
        st.items = from.items;
    st.byFoldedText.clear();
    st.indexed = false;
    st.generation = nextGeneration();
    return st;
}

ItemList::Store& ItemList::own() {
    ready();
    // Only the items are copied. The new store starts unindexed and with no producer, and the
    // copies keep the old store untouched.
    if (s_.use_count() > 1) {
        auto copy = std::make_shared<Store>();
        copy->items = s_->items;
        s_ = std::move(copy);
    }
    // A new generation even when nothing was copied, since the caller is about to change the
    // items.
    s_->generation = nextGeneration();
    return *s_;
}

int ItemList::add(const CString& text, bool sorted) {
    int at = count();
    if (sorted) {
        // The first item that sorts after text, so equal texts keep the order they came in.
        const std::vector<Item>& items = ready().items;
        // Example: with items "a", "B", "b", "c" and text "b", upper_bound stops at "c", so the
        // new "b" goes in at 3.
        auto after = std::upper_bound(items.begin(), items.end(), text,
                                      [](const CString& t, const Item& item) { return item.text.CompareNoCase(t) > 0; });
        at = static_cast<int>(after - items.begin());
    }
    return insert(at, text);
}

int ItemList::insert(int index, const CString& text) {
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return -1;
    std::vector<Item>& items = own().items;
    items.insert(items.begin() + index, Item{text});
    // count() already includes the new item, so index == count()-1 means it went at the end and
    // the index just takes it. An insert before other items shifts their places, so the index is
    // dropped.
    if (index == count() - 1)
        indexAppended(index);
    else
        forgetIndex();
    return index;
}

bool ItemList::remove(int index) {
    if (!valid(index))
        return false;
    std::vector<Item>& items = own().items;
    items.erase(items.begin() + index);
    forgetIndex();
    return true;
}

void ItemList::clear() {
    // A list shared with a copy is let go rather than emptied under it; a
    // producer nobody asked goes unrun.
    if (s_.use_count() > 1 || isPending()) {
        *this = ItemList();
        return;
    }
    s_->items.clear();
    s_->generation = nextGeneration();
    forgetIndex();
}

void ItemList::forgetIndex() {
    s_->byFoldedText.clear();
    s_->indexed = false;
}

void ItemList::indexAppended(int at) {
    if (s_->indexed)
        s_->byFoldedText[folded(s_->items[at].text)].push_back(at);
}

int ItemList::find(int start, const CString& text, bool exact) const {
    int n = count();
    if (n == 0)
        return -1;
    // Example: with n = 5 and start = 4, from is 5. The exact search then wraps to its first
    // place, and the prefix loop visits (5 + k) % 5 = 0, 1, ...
    int from = (start < 0 || start >= n) ? 0 : start + 1;
    if (exact) {
        Store& st = ready();
        if (!st.indexed) {
            for (int i = 0; i < n; ++i)
                st.byFoldedText[folded(st.items[i].text)].push_back(i);
            st.indexed = true;
        }
        auto hit = st.byFoldedText.find(folded(text));
        if (hit == st.byFoldedText.end())
            return -1;
        // Places are pushed in item order, so lower_bound finds the first match at or after from.
        // When none is there, the search wraps to the first match in the list.
        const std::vector<int>& places = hit->second;  // ascending
        auto next = std::lower_bound(places.begin(), places.end(), from);
        return next != places.end() ? *next : places.front();
    }
    // count() above has already run ready(), so the items are made.
    const std::vector<Item>& items = s_->items;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        if (startsWithNoCase(items[i].text, text))
            return i;
    }
    return -1;
}

}  // namespace zel
