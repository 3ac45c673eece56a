/*
 * Converts between COLORREF values and colour text. RGB2Str writes "#RRGGBB" in uppercase hex.
 * After trimming, Str2RGB accepts a name from kNames in any case, "#RGB", "#RRGGBB" or six bare
 * hex digits. When it returns false, it leaves color untouched.
 */
#include "platform/services/Colors.h"

#include <cwctype>

namespace {

struct NamedColor {
    const wchar_t* name;
    COLORREF color;
};

// The sixteen colour names of HTML.
const NamedColor kNames[] = {
    {L"black", RGB(0, 0, 0)},         {L"silver", RGB(192, 192, 192)}, {L"gray", RGB(128, 128, 128)},
    {L"white", RGB(255, 255, 255)},   {L"maroon", RGB(128, 0, 0)},     {L"red", RGB(255, 0, 0)},
    {L"purple", RGB(128, 0, 128)},    {L"fuchsia", RGB(255, 0, 255)},  {L"green", RGB(0, 128, 0)},
    {L"lime", RGB(0, 255, 0)},        {L"olive", RGB(128, 128, 0)},    {L"yellow", RGB(255, 255, 0)},
    {L"navy", RGB(0, 0, 128)},        {L"blue", RGB(0, 0, 255)},       {L"teal", RGB(0, 128, 128)},
    {L"aqua", RGB(0, 255, 255)},
};

bool readHex(const std::wstring& digits, COLORREF& color) {
    unsigned value = 0;
    for (wchar_t c : digits) {
        if (!std::iswxdigit(c))
            return false;
        // Any non-hex character refuses the whole string; otherwise value holds the digits as one
        // number, e.g. "f80" gives 0xF80.
        value = value * 16 + (std::iswdigit(c) ? c - L'0' : (std::towlower(c) - L'a' + 10));
    }
    if (digits.size() == 3) {
        unsigned r = (value >> 8) & 0xF, g = (value >> 4) & 0xF, b = value & 0xF;
        // Each short digit is scaled by 17 to fill a byte: "#f80" gives RGB(255, 136, 0).
        color = RGB(r * 17, g * 17, b * 17);
        return true;
    }
    if (digits.size() == 6) {
        color = RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
        return true;
    }
    return false;
}

}  // namespace

CString CZelRGBUtil::RGB2Str(COLORREF color) {
    // CLR_NONE, no colour, is written as empty text.
    if (color == CLR_NONE)
        return CString();
    CString text;
    text.Format(L"#%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
    return text;
}

bool CZelRGBUtil::Str2RGB(const CString& text, COLORREF& color) {
    CString t = text;
    t.Trim();
    if (t.IsEmpty())
        return false;
    for (const NamedColor& n : kNames) {
        if (t.CompareNoCase(n.name) == 0) {
            color = n.color;
            return true;
        }
    }
    std::wstring digits = t.str();
    // digits can't be empty here because t was checked; a lone "#" leaves no digits, and readHex
    // refuses that.
    if (digits[0] == L'#')
        digits.erase(0, 1);
    else if (digits.size() != 6)
        return false;  // without "#" only the six-digit form reads as a colour
    return readHex(digits, color);
}
