#pragma once
// Bringing list children into the order of their list without disturbing
// the rest of the parent's content.

#include <vector>

class Element;
class Node;

namespace Zelopp::eDom {

/// Puts ordered[i] into the place of slots[i] by exchanging places (the
/// slots are the list children in document order; ordered holds the same
/// elements in list order). Stops at the shorter of the two.
void SwapIntoSlots(std::vector<Element*> slots, const std::vector<Element*>& ordered);

/// Moves the list children ordered (each a direct child of parent) so that,
/// among the parent's elements and non-blank texts, they stand last and in
/// this order, while everything else keeps its relative order. Touches
/// nothing when they already stand so. When they already come after the
/// other content they only exchange places, so the white space between
/// them stays where it was. False when an element is not a direct child.
bool MoveToEndInOrder(Element* parent, const std::vector<Element*>& ordered);

/// Whether node is a text of white space only (or a comment): content that
/// does not count when the order of children is compared.
bool IsLayoutOnly(const Node* node);

}  // namespace Zelopp::eDom
