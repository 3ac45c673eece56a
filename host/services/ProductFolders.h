#pragma once
// The product's own (read-only) data folder: $ZELATTR_DATA_DIR when set,
// else the installed data directory, else (a build run in place) the
// source tree's data/ folder. Empty when none exists.

#include <filesystem>

namespace host {

std::filesystem::path productDataDirectory();

}  // namespace host
