#pragma once
// What the list pages of the head share: the head's children of a kind,
// placing new ones, putting them in the rows' order, and writing out the
// implied HTML and HEAD tags once something changed.

#include <vector>

class Document;
class DomUtBase;
class Element;
class Node;

namespace zel::head {

/// Writes out the HTML and HEAD start tags when they are implied.
void makeHeadExplicit(Document* doc);
/// Links el into head after last, or at its end without last.
void placeAfter(Element* head, Element* el, Node* last);
/// Puts the elements in the places they hold between them, in the order
/// given: each element takes the place of the one that stood at its index,
/// so the text between them stays where it is. True when one moved.
bool reorderInPlace(const std::vector<Element*>& wanted);

/// A new element of kind for a row that has none, placed after last (which
/// then is the new one); null when it cannot be made.
Element* addAfterLast(DomUtBase& util, int kind, Element* head, Node*& last);
/// The end of writing a list back: the deleted rows' elements go, the
/// listed ones take the rows' order when reorderable, and the implied tags
/// are written out when anything changed. Whether anything was written
/// (wrote: what the rows themselves wrote).
bool finishList(DomUtBase& util, std::vector<Element*>& deleted, const std::vector<Element*>& order,
                bool reorderable, bool wrote);

}  // namespace zel::head
