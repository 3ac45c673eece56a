#pragma once
// Icons read from files (.ico), as the host's image loading gives them.

#include "toolkit/CString.h"
#include "toolkit/Images.h"

namespace zel::services {
/// The first image of the icon file at path, at its own size; null when the
/// file is missing or no icon file. The caller frees it with DestroyIcon.
HICON loadIconFromFile(const CString& path);
}  // namespace zel::services
