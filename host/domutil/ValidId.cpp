#include "platform/domutil/ValidId.h"

namespace {

// Characters beyond ASCII count as letters whatever the process locale
// says, except the spaces among them.
bool isWideSpace(wchar_t c) {
    return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000 || c == 0xFEFF;
}
bool isLetter(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= 0x80 && !isWideSpace(c));
}
bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

}  // namespace

bool zelIsValidID(const std::wstring& text, int, const void*) {
    if (text.empty() || !isLetter(text[0]))
        return false;
    for (wchar_t c : text)
        if (!isLetter(c) && !isDigit(c) && c != L'-' && c != L'_' && c != L':' && c != L'.')
            return false;
    return true;
}
