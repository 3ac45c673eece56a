#pragma once
// A local absolute path written as a file URL.

#include <cwchar>
#include <string>
#include <string_view>

namespace host {

/// "file://" and the path, with each character of `escaped` (and every
/// control character) written as %XX.
inline std::wstring fileUrl(std::wstring_view path, std::wstring_view escaped) {
    std::wstring out = L"file://";
    for (wchar_t c : path) {
        if (c < 0x20 || escaped.find(c) != std::wstring_view::npos) {
            wchar_t escape[4];
            std::swprintf(escape, 4, L"%%%02X", static_cast<unsigned>(c));
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace host
