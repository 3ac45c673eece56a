#pragma once
// Where the reference host keeps the user's own data (recent lists, the
// named-URL file): the folder set by setApplicationDataDirectory (zelattr's
// --user-data), else $ZELATTR_USER_DATA, else $XDG_DATA_HOME/zelattr, else
// ~/.local/share/zelattr.

#include <filesystem>

namespace host {

/// The application-data folder; empty when neither variable gives one.
/// Not created here.
std::filesystem::path applicationDataDirectory();
/// Points the application-data folder at dir for the rest of the process
/// (empty: back to the variables).
void setApplicationDataDirectory(const std::filesystem::path& dir);

/// Writes bytes to path through a temporary file in the same folder that
/// then takes its name, creating the folder when needed: the old file stays
/// whole when writing fails. False when it cannot be written, and for a
/// path without a folder.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& bytes);

}  // namespace host
