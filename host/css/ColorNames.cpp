#include "platform/services/ColorNames.h"

#include <cwctype>

namespace {
// The sixteen colour names of HTML, in their customary order (black to aqua).
const wchar_t* const kNames[] = {L"black", L"silver", L"gray",  L"white", L"maroon", L"red",
                                 L"purple", L"fuchsia", L"green", L"lime", L"olive",  L"yellow",
                                 L"navy",  L"blue",    L"teal",  L"aqua"};
}  // namespace

namespace cns {

void loadColorNames(std::vector<CString>& names, bool lowerCase) {
    for (const wchar_t* name : kNames) {
        CString text(name);
        if (!lowerCase)
            text.SetAt(0, static_cast<wchar_t>(std::towupper(text[0])));
        names.push_back(text);
    }
}

}  // namespace cns
