#pragma once
// The host's test of an identifier for ID and NAME values.

#include <string>

/// A letter (any letter beyond ASCII counts), then letters, digits, "-",
/// "_", ":" and ".".
/// flags and unused are kept for callers.
bool zelIsValidID(const std::wstring& text, int flags, const void* unused);
