#pragma once
// The words of a CLASS value or a multi-word style value: what stands
// between runs of white space.

#include <cwctype>
#include <string>
#include <vector>

namespace host::css {

inline std::vector<std::wstring> words(const std::wstring& text) {
    std::vector<std::wstring> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::iswspace(text[i]))
            ++i;
        size_t b = i;
        while (i < text.size() && !std::iswspace(text[i]))
            ++i;
        if (i > b)
            out.push_back(text.substr(b, i - b));
    }
    return out;
}

}  // namespace host::css
