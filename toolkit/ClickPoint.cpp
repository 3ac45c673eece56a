/*
 * Keeps the point of the click being delivered in a single function-local optional.
 * ClickPointScope sets it for one delivery and restores the earlier value on exit, so nested
 * clicks unwind correctly.
 */
#include "toolkit/ClickPoint.h"

#include "toolkit/CStatic.h"
#include "toolkit/UserActions.h"

namespace zel {
namespace {
std::optional<CPoint>& current() {
    static std::optional<CPoint> point;
    return point;
}
}  // namespace

std::optional<CPoint> clickPoint() { return current(); }

ClickPointScope::ClickPointScope(const CPoint& point) : saved_(current()) { current() = point; }

ClickPointScope::~ClickPointScope() { current() = saved_; }

namespace user {
std::string clickAt(CWnd& control, int x, int y) {
    auto* s = dynamic_cast<CStatic*>(&control);
    if (!s || !(s->GetStyle() & SS_NOTIFY))
        return "only a picture that answers clicks can be clicked at a point";
    CRect area;
    control.GetClientRect(&area);
    // Example: a 100 by 50 area accepts x from 0 to 99 and y from 0 to 49.
    if (x < 0 || y < 0 || x >= area.Width() || y >= area.Height())
        return "the point lies outside the control";
    ClickPointScope scope(CPoint(x, y));
    return click(control);
}
}  // namespace user

}  // namespace zel
