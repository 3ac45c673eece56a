#pragma once
// Reading and writing single properties of a STYLE attribute's
// declarations ("left: 10px; top: 20px"), keeping the others as written.

#include <string>

namespace host {

/// The value of property name (any case), trimmed; empty when absent.
std::wstring styleProperty(const std::wstring& style, const std::wstring& name);
/// style with property name set to value (removed when value is empty);
/// the other declarations keep their text and order, a new one goes last.
std::wstring withStyleProperty(const std::wstring& style, const std::wstring& name, const std::wstring& value);

}  // namespace host
