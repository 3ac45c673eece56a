#pragma once
// CFrmElement: the frame attributes that have a form of their own: sizes
// ("120", "50%", "2*") and scrolling.

#include <string>

class Element;

class CFrmElement {
public:
    /// Size units, in the order the frame pages list them.
    enum Unit : int { kPercent = 0, kPixels = 1, kRelative = 2 };
    /// Scrolling types: 0 the browser decides (no SCROLLING, or "auto"),
    /// 1 "yes", 2 "no".
    enum Scrolling : int { kScrollAuto = 0, kScrollYes = 1, kScrollNo = 2 };

    /// Reads a size text into value and unit; false (both untouched) when
    /// it reads as no size. "*" alone is 1 relative share.
    static bool getWidthInfo(const std::wstring& text, int& value, int& unit);
    /// The size text of value in unit: "120", "50%", "2*" ("*" for 1).
    static void setWidthInfo(std::wstring& text, int value, int unit);

    static int getScrollingType(const Element* el);
    /// Writes SCROLLING for type (removed for 0); nothing when el already
    /// has that type. True when el changed.
    static bool setScrollingType(Element* el, int type);
};
