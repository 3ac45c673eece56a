#include "pages/html/tables/UsedColors.h"

#include <array>
#include <cstdint>

#include "platform/dom/DocumentVersion.h"
#include "platform/domutil/eDom.h"

namespace eAttr::Ai {

namespace {

struct Gathered {
    std::uint64_t version = 0;  // 0: nothing kept
    std::vector<std::wstring> colors;
};

// One entry per list (plain, with the dynamic colours). The version tells
// documents apart too, so an entry never answers for another page.
std::array<Gathered, 2> kept;
unsigned scans = 0;

}  // namespace

std::vector<std::wstring> usedColorsOf(const Document* doc, bool dynamic) {
    if (!doc)
        return {};
    std::uint64_t version = documentVersion(doc);
    Gathered& entry = kept[dynamic ? 1 : 0];
    if (version != 0 && entry.version == version)
        return entry.colors;
    std::vector<std::wstring> names{L"BGCOLOR", L"COLOR"};
    if (dynamic) {
        names.push_back(L"DYNAMICBGCOLOR1");
        names.push_back(L"DYNAMICBGCOLOR2");
    }
    ++scans;
    entry.colors.clear();
    for (const std::wstring& value : Zelopp::eDom::GetDefColorsEx(doc, names))
        if (!value.empty())
            entry.colors.push_back(value);
    entry.version = version;
    return entry.colors;
}

unsigned usedColorScans() { return scans; }

}  // namespace eAttr::Ai
