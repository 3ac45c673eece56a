#pragma once
// A range of table cells on the command line: a selector that matches
// several cells of one table (`--select 'table#t td'`) selects them all,
// as a user drags over them; the cell page then edits every one.

#include <vector>

#include "platform/dom/Range.h"

class Element;
class Node;

namespace zelattr {

/// When found (in page order) holds two or more elements and all are TD or
/// TH cells of one table: target becomes the first and selection runs from
/// the start of the first to the end of the last. False otherwise.
bool selectCellRange(const std::vector<Element*>& found, Node*& target, dom::Range& selection);

}  // namespace zelattr
