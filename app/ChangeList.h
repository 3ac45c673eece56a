#pragma once
// What an edit changed in a page, for `zelattr edit --changes`.

#include <string>

class Document;

namespace zelattr {

/// The changes recorded in doc, one line each (UTF-8).
std::string describeChanges(const Document& doc);

}  // namespace zelattr
