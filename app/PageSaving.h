#pragma once
// Writing an edited page back, and what changed in it.

#include <string>

class Document;

namespace zelattr {

/// Saves doc to path atomically (a temporary file beside it, then renamed
/// over it). False with a message when it cannot be written; the old file
/// is then untouched.
bool savePageFile(const Document& doc, const std::string& path, std::string& error);

/// The changes recorded in doc, one line each (UTF-8).
std::string describeChanges(const Document& doc);

}  // namespace zelattr
