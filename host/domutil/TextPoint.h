#pragma once
// Points in the tree for the editing operations: a (node, offset) pair
// turned into "before this child of that parent", splitting a text there.

#include <string>

#include "platform/dom/Node.h"

namespace host::du {

struct ChildPoint {
    Node* parent = nullptr;
    Node* before = nullptr;  ///< null: at the end of parent
};

/// The offset moved out of a character reference ("&amp;") it falls in.
int snapTextOffset(const std::wstring& data, int offset);
/// The point at (node, offset). A text is split at the offset when it falls
/// inside; the saved page stays the same. A point inside a CDATA section
/// or another leaf stands after it. A null node gives a null parent.
ChildPoint resolvePoint(Node* node, int offset);
/// Links newNode at the point.
Node* linkAt(const ChildPoint& at, Node* newNode);
/// The index of child in its parent.
int childIndex(const Node* child);
/// The child of ancestor that holds node (node itself when it is one);
/// null when node is not under ancestor.
Node* childOfAncestor(Node* ancestor, Node* node);
/// The nearest node that holds both (either one may be it).
Node* commonAncestor(Node* a, Node* b);

}  // namespace host::du
