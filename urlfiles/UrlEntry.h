#pragma once
// One named URL of the URL files: a display name, the URL and its query
// parameters.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dom/CVPURL.h"

namespace Zelopp {

struct UrlEntry {
    std::wstring name;    ///< may be empty
    std::wstring prefix;  ///< the URL; never empty in a list
    std::vector<CVPURL::Param> params;
};

/// Same name and prefix (exactly) and the same parameters in any order.
bool entriesEqual(const UrlEntry& a, const UrlEntry& b);

/// How names of elements and attributes in the URL files are recognised:
/// the same length, ASCII letters compared without regard to case.
bool namesMatch(std::wstring_view a, std::wstring_view b);

/// The first entry named name (exactly); false when none.
bool findUrlByName(const std::vector<UrlEntry>& list, const std::wstring& name, UrlEntry& found);
/// The first entry with both name and prefix (exactly); false when none.
bool findUrlByNameAndPrefix(const std::vector<UrlEntry>& list, const std::wstring& name,
                            const std::wstring& prefix, UrlEntry& found);

}  // namespace Zelopp
