#pragma once
// The item list shared by combo boxes and list boxes: texts with item data,
// sorted insertion and the classic prefix and exact searches. Copies share
// their items until one of them changes, so a long list gathered once (the
// addresses of a page) fills any number of combos for nothing.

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

    ItemList();

    int count() const { return static_cast<int>(s_->items.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const Item& at(int index) const { return s_->items[index]; }
    /// For item data and selection; a text is never changed in place. The
    /// items stop being shared with copies here, so reads go through at().
    Item& edit(int index) { return own().items[index]; }
    const std::vector<Item>& items() const { return s_->items; }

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
    };
    /// The items, no longer shared with a copy (copied first if they were).
    Store& own();
    void forgetIndex();
    void indexAppended(int at);

    std::shared_ptr<Store> s_;
};

}  // namespace zel
