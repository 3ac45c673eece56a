#pragma once
// The keys that move the selection of a list, as list controls take them.

#include <QKeyEvent>
#include <algorithm>

namespace zel::gui {

/// The item key moves to from current in a list of count items showing page
/// of them; -1 when key does not move the selection (or there are no items).
inline int itemAfterKey(int key, int current, int count, int page) {
    if (count <= 0)
        return -1;
    page = std::max(1, page);
    int from = current < 0 ? -1 : current;
    int to;
    switch (key) {
    case Qt::Key_Up: to = from < 0 ? 0 : from - 1; break;
    case Qt::Key_Down: to = from + 1; break;
    case Qt::Key_Home: to = 0; break;
    case Qt::Key_End: to = count - 1; break;
    case Qt::Key_PageUp: to = from - page; break;
    case Qt::Key_PageDown: to = from < 0 ? page - 1 : from + page; break;
    default: return -1;
    }
    return std::clamp(to, 0, count - 1);
}

}  // namespace zel::gui
