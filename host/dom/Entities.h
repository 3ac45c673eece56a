#pragma once
// Character references of HTML text: resolving them to read a text, and
// writing a plain text so that nothing in it reads as markup.

#include <string>
#include <string_view>

namespace host {

/// The text with &name; &#N; and &#xN; references resolved. A reference
/// that is not one (an unknown name, "&" alone) stays as written.
std::wstring resolveReferences(std::wstring_view source);

/// The plain text in source form: & < > written as references.
std::wstring escapeText(std::wstring_view text);

}  // namespace host
