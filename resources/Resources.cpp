/*
 * Answers lookups by number or by name from the compiled tables first, and falls back to resources
 * added at run time, so a compiled entry always wins. The numbered tables and the name table are
 * searched by binary search. controlName scans its table linearly.
 */
#include "resources/Resources.h"

#include <algorithm>
#include <cstring>

#include "resources/AddedResources.h"
#include "resources/GeneratedTables.h"

namespace zel::res {

std::span<const DialogTemplate> dialogs() { return generated::dialogs(); }
std::span<const StringEntry> strings() { return generated::strings(); }
std::span<const Bitmap> bitmaps() { return generated::bitmaps(); }
std::span<const NamedId> names() { return generated::names(); }

// The generated tables are sorted by number, so every lookup is a binary search.
template <class T>
static const T* findById(std::span<const T> table, int id) {
    // lower_bound returns the first entry whose id is not below the one asked for. With ids 100,
    // 200 and 300, asking for 250 lands on 300, which the next check rejects.
    auto it = std::lower_bound(table.begin(), table.end(), id, [](const T& e, int v) { return e.id < v; });
    if (it == table.end() || it->id != id)
        return nullptr;
    return &*it;
}

const DialogTemplate* findDialog(int id) {
    const DialogTemplate* d = findById(dialogs(), id);
    return d ? d : findAddedDialog(id);
}

const StringEntry* findString(int id) {
    const StringEntry* s = findById(strings(), id);
    return s ? s : findAddedString(id);
}

const Bitmap* findBitmap(int id) {
    const Bitmap* b = findById(bitmaps(), id);
    return b ? b : findAddedBitmap(id);
}

const wchar_t* stringText(int id) {
    const StringEntry* s = findString(id);
    return s ? s->text : nullptr;
}

const NamedId* findName(std::string_view name) {
    auto table = names();
    auto it = std::lower_bound(table.begin(), table.end(), name,
                               [](const NamedId& e, std::string_view v) { return std::string_view(e.name) < v; });
    if (it == table.end() || std::string_view(it->name) != name)
        return findAddedName(name);
    return &*it;
}

// names is ordered by name, not by number, so finding a control's name needs a full scan. The
// result is never null.
const char* controlName(int id) {
    for (const NamedId& n : names())
        if (n.kind == NameKind::Control && n.id == id)
            return n.name;
    const char* added = findAddedControlName(id);
    return added ? added : "";
}

}  // namespace zel::res
