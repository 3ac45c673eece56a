/*
 * Finds the handler for a delivered message in a window's chained tables, and reads the files of a
 * drop.
 */
#include "toolkit/MessageMap.h"

#include <algorithm>
#include <cwchar>

bool MessageEntry::matches(const Message& m) const {
    if (m.message != message_)
        return false;
    // One timer or drop entry takes every timer or drop, whatever its id.
    if (message_ == WM_TIMER || message_ == WM_DROPFILES)
        return true;
    return m.code == code_ && m.id >= first_ && m.id <= last_;
}

const MessageEntry* MessageMap::find(const Message& m) const {
    // Derived tables are searched first, so their entries override the base's.
    for (const MessageMap* map = this; map; map = map->base_)
        for (const MessageEntry& e : map->entries_)
            if (e.matches(m))
                return &e;
    return nullptr;
}

UINT DragQueryFile(HDROP drop, UINT index, LPTSTR buffer, UINT size) {
    if (!drop)
        return 0;
    if (index == 0xFFFFFFFFu)
        return static_cast<UINT>(drop->files.size());
    if (index >= drop->files.size())
        return 0;
    const CString& f = drop->files[index];
    if (!buffer)
        return static_cast<UINT>(f.GetLength());
    if (size == 0)
        return 0;
    // At most size - 1 characters, then a terminator: "abc.txt" into a buffer of 5 gives "abc."
    // and returns 4.
    UINT n = std::min<UINT>(static_cast<UINT>(f.GetLength()), size - 1);
    std::wmemcpy(buffer, f.GetString(), n);
    buffer[n] = L'\0';
    return n;
}
