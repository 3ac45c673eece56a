#pragma once
// Bringing list children into the order of their list without disturbing
// the rest of the parent's content more than needed.

#include <vector>

class Element;
class Node;

namespace Zelopp::eDom {

/// Puts ordered[i] into the place of slots[i] by exchanging places (the
/// slots are the list children in document order; ordered holds the same
/// elements in list order). Stops at the shorter of the two.
void SwapIntoSlots(std::vector<Element*> slots, const std::vector<Element*>& ordered);

/// Brings the list children ordered (each a direct child of parent) into
/// this order:
/// - already in it among themselves: nothing is touched;
/// - standing in one run (white space and comments aside): they exchange
///   places within the run, so the layout around them stays;
/// - scattered among other content (a script block, an include, other
///   markup): nothing is touched, since moving one would take it into or
///   out of that content; such a list answers false to canReorder.
/// False (nothing touched) when one is not a direct child of parent or
/// they are scattered.
bool PutInListOrder(Element* parent, const std::vector<Element*>& ordered);

/// Whether children are all direct children of parent standing in one run:
/// between the first and the last of them stand only white space and
/// comments. True for an empty list.
bool StandInOneRun(const Element* parent, const std::vector<Element*>& children);

/// Links child (new, unlinked) into parent after the node after (null:
/// at the end of parent's content) on a line of its own, indented like its
/// siblings: when the siblings stand on their own lines, the line break
/// and indentation before them are repeated before child. False (nothing
/// linked) when it cannot be linked.
bool LinkOnOwnLine(Element* parent, Element* child, Node* after);

/// The node after which a new list child goes: the last of children when it
/// is a direct child of parent, else null (the new child is appended).
Element* InsertionPoint(Element* parent, const std::vector<Element*>& children);

/// Whether node is a text of white space only or a comment: content that
/// does not count when the order of children is compared.
bool IsLayoutOnly(const Node* node);

}  // namespace Zelopp::eDom
