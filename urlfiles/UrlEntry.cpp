/*
 * Comparison and lookup helpers over lists of UrlEntry: equality that ignores parameter order, the
 * ASCII case-blind name test the file reader uses, and first-match searches by exact name and
 * prefix.
 */
#include "urlfiles/UrlEntry.h"

#include <algorithm>

namespace Zelopp {

bool entriesEqual(const UrlEntry& a, const UrlEntry& b) {
    // Comparing the sizes first lets the loop below just look up each of a's parameters in b; a
    // repeated parameter is matched by presence, not counted.
    if (a.name != b.name || a.prefix != b.prefix || a.params.size() != b.params.size())
        return false;
    return std::all_of(a.params.begin(), a.params.end(), [&](const CVPURL::Param& p) {
        return std::find(b.params.begin(), b.params.end(), p) != b.params.end();
    });
}

bool namesMatch(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size())
        return false;
    // Only A-Z are folded, so "URL" matches "url", but any other letter must be equal exactly.
    auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool findUrlByName(const std::vector<UrlEntry>& list, const std::wstring& name, UrlEntry& found) {
    for (const UrlEntry& e : list)
        if (e.name == name) {
            found = e;
            return true;
        }
    return false;
}

bool findUrlByNameAndPrefix(const std::vector<UrlEntry>& list, const std::wstring& name,
                            const std::wstring& prefix, UrlEntry& found) {
    for (const UrlEntry& e : list)
        if (e.name == name && e.prefix == prefix) {
            found = e;
            return true;
        }
    return false;
}

}  // namespace Zelopp
