/*
 * Reads and writes frame sizes and the SCROLLING attribute. Sizes are given as pixels, percent or
 * a relative "*" share, and scrolling is yes, no or auto, where auto means the attribute is
 * absent.
 */
#include "platform/domutil/CFrmElement.h"

#include <cwctype>

#include "host/domutil/DomHelpers.h"
#include "platform/dom/Element.h"

// " 30%" gives 30 in percent, "2*" gives 2 relative, a bare "*" gives 1 relative and "120" gives
// pixels. With no digits and no '*' it returns false and leaves value and unit untouched.
bool CFrmElement::getWidthInfo(const std::wstring& text, int& value, int& unit) {
    size_t i = 0;
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    size_t digits = i;
    long n = 0;
    // Reading stops once n reaches 1000000, which keeps the number within int.
    while (i < text.size() && std::iswdigit(text[i]) && n < 1000000)
        n = n * 10 + (text[i++] - L'0');
    bool number = i > digits;
    while (i < text.size() && std::iswspace(text[i]))
        ++i;
    wchar_t mark = i < text.size() ? text[i] : 0;
    if (mark == L'*') {
        value = number ? static_cast<int>(n) : 1;
        unit = kRelative;
        return true;
    }
    if (!number)
        return false;
    value = static_cast<int>(n);
    unit = mark == L'%' ? kPercent : kPixels;
    return true;
}

void CFrmElement::setWidthInfo(std::wstring& text, int value, int unit) {
    if (unit == kRelative) {
        // Relative values of 1 or less are written as a bare "*", matching how a bare "*" is read.
        text = value <= 1 ? L"*" : std::to_wstring(value) + L"*";
        return;
    }
    text = std::to_wstring(value < 0 ? 0 : value);
    if (unit == kPercent)
        text += L"%";
}

// Any value other than yes or no, including a missing attribute, reads as auto.
int CFrmElement::getScrollingType(const Element* el) {
    std::wstring v = el ? el->getAttribute(L"SCROLLING") : std::wstring();
    if (host::du::iequals(v, L"yes"))
        return kScrollYes;
    if (host::du::iequals(v, L"no"))
        return kScrollNo;
    return kScrollAuto;
}

bool CFrmElement::setScrollingType(Element* el, int type) {
    // Returns false on a null element, on a type outside the auto to no range, or when nothing
    // would change.
    if (!el || type < kScrollAuto || type > kScrollNo || getScrollingType(el) == type)
        return false;
    if (type == kScrollAuto)
        el->removeAttribute(L"SCROLLING");
    else
        el->setAttribute(L"SCROLLING", type == kScrollYes ? L"yes" : L"no");
    return true;
}
