#pragma once
// The colour names the colour combos offer.

#include <vector>

#include "toolkit/CString.h"

namespace cns {
/// Appends the colour names of HTML ("black", "silver", ...). With
/// lowerCase the names are as pages write them; otherwise capitalised.
void loadColorNames(std::vector<CString>& names, bool lowerCase);
}  // namespace cns
