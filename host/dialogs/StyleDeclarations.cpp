/*
 * Reads and rewrites single declarations of a STYLE value by splitting it on semicolons.
 * styleProperty returns the value of the first declaration whose name matches. withStyleProperty
 * rebuilds the text segment by segment: it copies the other segments exactly and replaces only the
 * value span of the first match.
 */
#include "host/dialogs/StyleDeclarations.h"

#include <algorithm>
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
    // The <= reads the part after the last ';' too. Empty pieces, from ";;" or a trailing ';', are
    // dropped.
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
    // A declaration without ':' is all name.
    return trim(declaration.substr(0, declaration.find(L':')));
}

}  // namespace

std::wstring styleProperty(const std::wstring& style, const std::wstring& name) {
    for (const std::wstring& d : declarations(style)) {
        size_t colon = d.find(L':');
        // A declaration with no colon is passed over even when its name matches.
        if (colon != std::wstring::npos && equalsNoCase(propertyName(d), name))
            return trim(d.substr(colon + 1));
    }
    return std::wstring();
}

std::wstring withStyleProperty(const std::wstring& style, const std::wstring& name, const std::wstring& value) {
    // Only the property's own declaration is touched: every other one keeps
    // its text, spacing and semicolons.
    std::wstring v = trim(value);
    std::wstring out;
    bool placed = false;
    size_t start = 0;
    while (start <= style.size()) {
        size_t semi = style.find(L';', start);
        bool last = semi == std::wstring::npos;
        if (last)
            semi = style.size();
        std::wstring segment = style.substr(start, semi - start);
        std::wstring d = trim(segment);
        start = semi + 1;
        if (d.empty() || !equalsNoCase(propertyName(d), name)) {
            out += segment;
            if (!last)
                out += L';';
            continue;
        }
        // Once one match is placed, later duplicates are dropped. An empty value drops every
        // match.
        if (placed || v.empty())
            continue;  // the declaration goes, with its semicolon
        size_t colon = segment.find(L':');
        size_t valueStart = colon == std::wstring::npos ? segment.size()
                                                        : segment.find_first_not_of(L" \t\r\n", colon + 1);
        if (valueStart == std::wstring::npos)
            valueStart = segment.size();
        // Example: in the segment " left : 10px ", valueStart falls on '1' and valueEnd just after
        // 'x', so " left : " and the trailing space are kept around the new value. max keeps
        // valueEnd from falling before valueStart when nothing follows the colon.
        size_t valueEnd = std::max(valueStart, segment.find_last_not_of(L" \t\r\n") + 1);
        // A matching name without a colon gets ": " and the value appended.
        if (colon == std::wstring::npos)
            segment += L": ", valueStart = valueEnd = segment.size();
        out += segment.substr(0, valueStart) + v + segment.substr(valueEnd);
        if (!last)
            out += L';';
        placed = true;
    }
    // Appends a missing property after trimming trailing white space. Both "a: 1;" and "a: 1"
    // become "a: 1; name: v", with name in the case the caller passed.
    if (!placed && !v.empty()) {
        size_t end = out.find_last_not_of(L" \t\r\n");
        out.erase(end == std::wstring::npos ? 0 : end + 1);
        if (!out.empty())
            out += out.back() == L';' ? L" " : L"; ";
        out += name + L": " + v;
    }
    return out;
}

}  // namespace host
