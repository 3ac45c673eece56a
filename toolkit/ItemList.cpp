#include "toolkit/ItemList.h"

namespace zel {

int ItemList::add(const CString& text, bool sorted) {
    int at = count();
    if (sorted) {
        at = 0;
        while (at < count() && items_[at].text.CompareNoCase(text) <= 0)
            ++at;
    }
    items_.insert(items_.begin() + at, Item{text});
    return at;
}

int ItemList::insert(int index, const CString& text) {
    if (index == -1)
        index = count();
    if (index < 0 || index > count())
        return -1;
    items_.insert(items_.begin() + index, Item{text});
    return index;
}

bool ItemList::remove(int index) {
    if (!valid(index))
        return false;
    items_.erase(items_.begin() + index);
    return true;
}

int ItemList::find(int start, const CString& text, bool exact) const {
    int n = count();
    if (n == 0)
        return -1;
    int from = (start < 0 || start >= n) ? 0 : start + 1;
    for (int k = 0; k < n; ++k) {
        int i = (from + k) % n;
        const CString& t = items_[i].text;
        bool hit = exact ? t.CompareNoCase(text) == 0
                         : t.GetLength() >= text.GetLength() && t.Left(text.GetLength()).CompareNoCase(text) == 0;
        if (hit)
            return i;
    }
    return -1;
}

}  // namespace zel
