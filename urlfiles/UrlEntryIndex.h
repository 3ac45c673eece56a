#pragma once
// UrlEntryIndex: which entries a list holds, looked up in constant time, so
// that comparing and merging lists of any length stays linear.

#include <unordered_set>
#include <vector>

#include "urlfiles/UrlEntry.h"

namespace Zelopp {

/// The entries of a list, by name, prefix and parameters (in any order).
/// It refers to the entries: they must outlive it and stay where they are.
class UrlEntryIndex {
public:
    UrlEntryIndex() = default;
    explicit UrlEntryIndex(const std::vector<UrlEntry>& list);

    void add(const UrlEntry& entry) { entries_.insert(&entry); }
    /// Whether an entry equal to entry is indexed. Parameter lists compare
    /// as multisets, which is entriesEqual for every list that does not
    /// repeat a parameter.
    bool contains(const UrlEntry& entry) const { return entries_.count(&entry) != 0; }

private:
    struct Hash {
        size_t operator()(const UrlEntry* e) const;
    };
    struct Same {
        bool operator()(const UrlEntry* a, const UrlEntry* b) const;
    };
    std::unordered_set<const UrlEntry*, Hash, Same> entries_;
};

}  // namespace Zelopp
