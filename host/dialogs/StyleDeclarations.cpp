#include "host/dialogs/StyleDeclarations.h"

#include <cwctype>
#include <vector>

#include "toolkit/CString.h"

namespace host {
namespace {

std::wstring trim(const std::wstring& s) {
    size_t first = s.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    size_t last = s.find_last_not_of(L" \t\r\n");
    return s.substr(first, last - first + 1);
}

using zel::equalsNoCase;

/// The declarations as written, without their separating semicolons.
std::vector<std::wstring> declarations(const std::wstring& style) {
    std::vector<std::wstring> out;
    size_t start = 0;
    while (start <= style.size()) {
        size_t semi = style.find(L';', start);
        if (semi == std::wstring::npos)
            semi = style.size();
        std::wstring d = trim(style.substr(start, semi - start));
        if (!d.empty())
            out.push_back(d);
        start = semi + 1;
    }
    return out;
}

std::wstring propertyName(const std::wstring& declaration) {
    return trim(declaration.substr(0, declaration.find(L':')));
}

}  // namespace

std::wstring styleProperty(const std::wstring& style, const std::wstring& name) {
    for (const std::wstring& d : declarations(style)) {
        size_t colon = d.find(L':');
        if (colon != std::wstring::npos && equalsNoCase(propertyName(d), name))
            return trim(d.substr(colon + 1));
    }
    return std::wstring();
}

std::wstring withStyleProperty(const std::wstring& style, const std::wstring& name, const std::wstring& value) {
    std::wstring v = trim(value);
    std::vector<std::wstring> list = declarations(style);
    bool placed = false;
    std::wstring out;
    auto append = [&out](const std::wstring& d) {
        if (!out.empty())
            out += L"; ";
        out += d;
    };
    for (const std::wstring& d : list) {
        if (!equalsNoCase(propertyName(d), name)) {
            append(d);
            continue;
        }
        if (!placed && !v.empty())
            append(name + L": " + v);
        placed = true;
    }
    if (!placed && !v.empty())
        append(name + L": " + v);
    return out;
}

}  // namespace host
