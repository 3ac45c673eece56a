#pragma once
// Which elements under a parent belong to that parent's lists. The document
// utilities find descendants of a kind at any depth; a list of one element
// must not take in the PARAMs of an OBJECT nested in it, or the fallback of
// a plugin nested in its own fallback, so nested owners are left out.

#include <initializer_list>
#include <vector>

class Element;

namespace Zelopp::eDom {

/// The descendants of parent of kind, in document order, except those
/// inside a nested element whose kind is one of owners.
std::vector<Element*> OwnDescendants(const Element* parent, int kind, std::initializer_list<int> owners);

/// The direct children of parent of kind, in document order.
std::vector<Element*> DirectChildren(const Element* parent, int kind);

}  // namespace Zelopp::eDom
