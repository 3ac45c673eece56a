#pragma once
// The colour values a document uses, as the table pages offer them in
// their colour combos. The page is read once per document version: the
// pages of one dialog, and later dialogs on an unchanged page, share it.

#include <string>
#include <vector>

class Document;

namespace eAttr::Ai {

/// The non-empty BGCOLOR and COLOR values of doc (and, with dynamic,
/// DYNAMICBGCOLOR1 and DYNAMICBGCOLOR2), sorted, each once.
std::vector<std::wstring> usedColorsOf(const Document* doc, bool dynamic);

/// How many times the page was read for usedColorsOf (for tests).
unsigned usedColorScans();

}  // namespace eAttr::Ai
