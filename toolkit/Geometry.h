/*
 * Plain pixel geometry: the C-style structs hold the data with zero defaults, and CPoint, CSize
 * and CRect add constructors and classic helpers, with CRect converting itself to RECT pointers
 * for calls that expect them.
 */
#pragma once
// Points, sizes and rectangles in pixels, with the classic members that
// layout code uses.

#include <algorithm>

struct POINT {
    long x = 0, y = 0;
};
struct SIZE {
    long cx = 0, cy = 0;
};
struct RECT {
    long left = 0, top = 0, right = 0, bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(long x_, long y_) { x = x_, y = y_; }
    void Offset(long dx, long dy) { x += dx, y += dy; }
    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(long cx_, long cy_) { cx = cx_, cy = cy_; }
    friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(long l, long t, long r, long b) { left = l, top = t, right = r, bottom = b; }
    CRect(const RECT& r) : RECT(r) {}
    CRect(CPoint p, CSize s) { left = p.x, top = p.y, right = p.x + s.cx, bottom = p.y + s.cy; }

    // No normalizing is done: a rectangle with right left of left has a negative width.
    long Width() const { return right - left; }
    long Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division truncates, so left 0 and right 5 give a center x of 2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Empty means zero or negative width or height.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Half-open: the right and bottom edges lie outside, so (10, 5) is not in CRect(0, 0, 10, 10).
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(long l, long t, long r, long b) { left = l, top = t, right = r, bottom = b; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void OffsetRect(long dx, long dy) { left += dx, right += dx, top += dy, bottom += dy; }
    // Grows each side by the amounts; DeflateRect shrinks by inflating with the amounts negated.
    void InflateRect(long dx, long dy) { left -= dx, right += dx, top -= dy, bottom += dy; }
    void DeflateRect(long dx, long dy) { InflateRect(-dx, -dy); }
    // Moves the top-left corner to (x, y) and keeps width and height.
    void MoveToXY(long x, long y) { OffsetRect(x - left, y - top); }
    // The bounding box of a and b, taking empty rectangles into account like any other.
    void UnionRect(const RECT& a, const RECT& b) {
        left = std::min(a.left, b.left), top = std::min(a.top, b.top);
        right = std::max(a.right, b.right), bottom = std::max(a.bottom, b.bottom);
    }
    friend bool operator==(const CRect& a, const CRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
    // These conversions let a CRect be passed where an LPRECT or LPCRECT is expected.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
