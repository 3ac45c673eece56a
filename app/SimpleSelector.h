#pragma once
// The simple selectors of the command line: steps separated by spaces, each
// a tag name, a tag#id (or #id alone) and an optional :nth(N); each step
// matches the descendants of the elements the step before matched. nth(N)
// takes the N-th match (from 1, in page order) under each of them.

#include <string>
#include <string_view>
#include <vector>

class Element;
class Node;

namespace zelattr {

/// The elements selector matches under root, in page order. False with a
/// message when the selector is malformed.
bool matchSelector(Node* root, std::string_view selector, std::vector<Element*>& out, std::string& error);

}  // namespace zelattr
