#pragma once
// Where the reference host keeps the user's own data (recent lists and the
// like): $XDG_DATA_HOME/zelattr, or ~/.local/share/zelattr.

#include <filesystem>

namespace host {

/// The application-data folder; empty when neither variable gives one.
/// Not created here.
std::filesystem::path applicationDataDirectory();

/// Writes bytes to path through a temporary file in the same folder that
/// then takes its name, creating the folder when needed: the old file stays
/// whole when writing fails. False when it cannot be written.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace host
