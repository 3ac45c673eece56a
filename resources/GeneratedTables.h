#pragma once
// What the resource compiler generates (ResourceTables.cpp in the build
// directory); Resources.cpp is the only reader.

#include <span>

#include "resources/Resources.h"

namespace zel::res::generated {

std::span<const DialogTemplate> dialogs();
std::span<const StringEntry> strings();
std::span<const Bitmap> bitmaps();
std::span<const NamedId> names();

}  // namespace zel::res::generated
