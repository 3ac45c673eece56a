#include "toolkit/ItemList.h"

#include <algorithm>

namespace zel {
namespace {

std::wstring folded(const CString& text) {
    std::wstring key(text.str());
    for (wchar_t& c : key)
        c = foldCase(c);
    return key;
}

}  // namespace

int ItemList::add(const CString& text, bool sorted) {
    int at = count();
    if (sorted) {
        // The first item that sorts after text, so equal texts keep the order they came in.
        auto after = std::upper_bound(items_.begin(), items_.end(), text,
                                      [](const CString& t, const Item& item) { return item.text.CompareNoCase(t) > 0; });
        at = static_cast<int>(after - items_.begin());
    }
    return insert(at, text);
}

int ItemList::insert(int index, const CString& text) {
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return -1;
    items_.insert(items_.begin() + index, Item{text});
    if (index == count() - 1)
        indexAppended(index);
    else
        forgetIndex();
    return index;
}

bool ItemList::remove(int index) {
    if (!valid(index))
        return false;
    items_.erase(items_.begin() + index);
    forgetIndex();
    return true;
}

void ItemList::clear() {
    items_.clear();
    forgetIndex();
}

void ItemList::forgetIndex() const {
    byFoldedText_.clear();
    indexed_ = false;
}

void ItemList::indexAppended(int at) const {
    if (indexed_)
        byFoldedText_[folded(items_[at].text)].push_back(at);
}

int ItemList::find(int start, const CString& text, bool exact) const {
    int n = count();
    if (n == 0)
        return -1;
    int from = (start < 0 || start >= n) ? 0 : start + 1;
    if (exact) {
        if (!indexed_) {
            for (int i = 0; i < n; ++i)
                byFoldedText_[folded(items_[i].text)].push_back(i);
            indexed_ = true;
        }
        auto hit = byFoldedText_.find(folded(text));
        if (hit == byFoldedText_.end())
            return -1;
        const std::vector<int>& places = hit->second;  // ascending
        auto next = std::lower_bound(places.begin(), places.end(), from);
        return next != places.end() ? *next : places.front();
    }
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        const CString& t = items_[i].text;
        if (t.GetLength() >= text.GetLength() && t.Left(text.GetLength()).CompareNoCase(text) == 0)
            return i;
    }
    return -1;
}

}  // namespace zel
