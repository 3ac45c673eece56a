#pragma once
// The item list shared by combo boxes and list boxes: texts with item data,
// sorted insertion and the classic prefix and exact searches.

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

    int count() const { return static_cast<int>(items_.size()); }
    bool valid(int index) const { return index >= 0 && index < count(); }
    const Item& at(int index) const { return items_[index]; }
    Item& at(int index) { return items_[index]; }
    const std::vector<Item>& items() const { return items_; }

    /// Appends, or inserts in case-blind order when sorted; returns the index.
    int add(const CString& text, bool sorted);
    /// Inserts before index (-1: at the end); -1 when index is past the end.
    int insert(int index, const CString& text);
    bool remove(int index);
    void clear() { items_.clear(); }
    /// The first item after start (-1: from the top), wrapping round, whose
    /// text begins with prefix (exact: equals text), ignoring case; -1 if none.
    int find(int start, const CString& text, bool exact) const;

private:
    std::vector<Item> items_;
};

}  // namespace zel
