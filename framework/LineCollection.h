#pragma once
// The selection line: which elements around the caret get a row of their
// own in a line book.

#include <vector>

class Element;

namespace eAttr::Ai {

/// The body line of ordinary content: target and its ancestors as the
/// collection rules allow (one phrase element, one font-style element, one
/// repeat tag; a list or definition list right after its item left out;
/// the parts of a table only up to the innermost cell), then the BODY.
/// Nothing for a null target or one that is not linked.
void collectBodyLine(std::vector<Element*>& line, Element* target);

/// The frame line: the FRAME (or FRAMESET) of the target and the framesets
/// that a following frameset encloses.
void collectFrameLine(std::vector<Element*>& line, Element* target);

}  // namespace eAttr::Ai
