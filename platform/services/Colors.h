#pragma once
// Colours as the host's toolkit module writes them: COLORREF values
// (0x00BBGGRR) and their text forms.

#include <cstdint>

#include "toolkit/CString.h"

using COLORREF = std::uint32_t;
/// No colour (an empty colour field).
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

constexpr COLORREF RGB(unsigned r, unsigned g, unsigned b) {
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr unsigned GetRValue(COLORREF c) { return c & 0xFF; }
constexpr unsigned GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr unsigned GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

class CZelRGBUtil {
public:
    /// "#RRGGBB" (upper-case hex); empty for CLR_NONE.
    static CString RGB2Str(COLORREF color);
    /// Reads "#RRGGBB", "#RGB", "RRGGBB" or a colour name ("red", any
    /// case). False (color untouched) for anything else.
    static bool Str2RGB(const CString& text, COLORREF& color);
};
