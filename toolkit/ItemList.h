#pragma once
// The item list shared by combo boxes and list boxes: texts with item data,
// sorted insertion and the classic prefix and exact searches. Copies share
// their items until one of them changes, so a long list gathered once (the
// addresses of a page) fills any number of combos for nothing. A list may
// also start as a producer of its items: a page-wide list that the user
// mostly never drops down costs nothing until something reads it.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "toolkit/CString.h"
#include "toolkit/WinTypes.h"

namespace zel {

class ItemList {
public:
    struct Item {
        CString text;
        DWORD_PTR data = 0;
        bool selected = false;  ///< list boxes with several selections
    };

    /// Makes the items when they are first needed.
    using Producer = std::function<ItemList()>;

    ItemList();
    /// A list whose items produce makes at the first read of anything
    /// (count, an item, a search, a change), once: copies made before share
    /// the result. A list let go unread never runs it.
    static ItemList pending(Producer produce);

    /// Whether the items are still to be made.
    bool isPending() const { return static_cast<bool>(s_->producer); }
    /// Differs whenever the items may differ: another list, a change, the
    /// producer run. Lets a view skip comparing the items themselves.
    std::uint64_t generation() const { return s_->generation; }

    int count() const { return static_cast<int>(ready().items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const Item& at(int index) const { return ready().items[index]; }
    /// For item data and selection; a text is never changed in place. The
    /// items stop being shared with copies here, so reads go through at().
    Item& edit(int index) { return own().items[index]; }
    const std::vector<Item>& items() const { return ready().items; }

    /// Appends, or inserts in case-blind order when sorted; returns the index.
    int add(const CString& text, bool sorted);
    /// Inserts before index (-1: at the end); -1 when index is past the end.
    int insert(int index, const CString& text);
    bool remove(int index);
    void clear();
    /// The first item after start (-1: from the top), wrapping round, whose
    /// text begins with prefix (exact: equals text), ignoring case; -1 if none.
    int find(int start, const CString& text, bool exact) const;
    /// Whether the two lists share their items (a copy not changed since).
    bool sharesWith(const ItemList& other) const { return s_ == other.s_; }

private:
    struct Store {
        std::vector<Item> items;
        // Exact lookups go through the case-folded texts, so filling a combo
        // with thousands of distinct values and skipping duplicates stays
        // linear. Appends keep it; any other change drops it until the next
        // lookup. Copies sharing the items share it too.
        std::unordered_map<std::wstring, std::vector<int>> byFoldedText;
        bool indexed = false;
        Producer producer;
        std::uint64_t generation = 0;
    };
    /// The store with its items made.
    Store& ready() const;
    /// The items, no longer shared with a copy (copied first if they were).
    Store& own();
    void forgetIndex();
    void indexAppended(int at);

    std::shared_ptr<Store> s_;
};

}  // namespace zel
