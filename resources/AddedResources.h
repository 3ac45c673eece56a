#pragma once
// Lookups in the resources added at run time (addResources); Resources.cpp
// asks these after the compiled tables.

#include <string_view>

#include "resources/Resources.h"

namespace zel::res {

const DialogTemplate* findAddedDialog(int id);
const StringEntry* findAddedString(int id);
const Bitmap* findAddedBitmap(int id);
const NamedId* findAddedName(std::string_view name);
/// The first added name of a control id, or null.
const char* findAddedControlName(int id);

}  // namespace zel::res
