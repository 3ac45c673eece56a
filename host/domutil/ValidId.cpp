#include "platform/domutil/ValidId.h"

namespace {

// Letters beyond ASCII count as letters whatever the process locale says.
bool isLetter(wchar_t c) { return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c >= 0x80; }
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
