#pragma once
// The host's document model: the node tree of the page being edited.
// The library only calls these interfaces; the host owns every node.
//
// Ownership: a document owns all nodes it created, linked or not. Removing a
// node from the tree leaves it owned by its document; Document::deleteNodes
// frees it. Pointers to nodes are never owning.

#include <string>

class Document;

class Node {
public:
    /// Node types (getNodeType), the classic DOM numbers.
    enum Type : int {
        ELEMENT_NODE = 1,
        TEXT_NODE = 3,
        CDATA_SECTION_NODE = 4,
        PROCESSING_INSTRUCTION_NODE = 7,
        COMMENT_NODE = 8,
        DOCUMENT_NODE = 9,
        DOCUMENT_TYPE_NODE = 10,
    };
    /// Update flags (getUpdateFlags): what happened to the node in the
    /// current editing operation.
    enum UpdateFlag : unsigned {
        UPDATE_CREATED = 1,   ///< created in this editing operation
        UPDATE_MODIFIED = 2,  ///< its attributes or text were changed
    };

    virtual ~Node() = default;

    virtual int getNodeType() const = 0;
    /// Tag name for elements ("#text", "#comment"... for the others).
    virtual std::wstring getNodeName() const = 0;

    virtual Node* getParentNode() const = 0;
    virtual Node* getFirstChild() const = 0;
    virtual Node* getLastChild() const = 0;
    virtual Node* getNextSibling() const = 0;
    virtual Node* getPreviousSibling() const = 0;
    bool hasChildNodes() const { return getFirstChild() != nullptr; }

    /// The document the node belongs to (never null for a node a document made).
    virtual Document* getOwnerDocument() const = 0;
    /// True while the node is linked into its document's tree.
    virtual bool hasAncestorDocument() const = 0;

    /// Tree editing. Each returns the node it linked or unlinked, or null when
    /// the operation is not possible (a node of another document, a node
    /// that would become its own ancestor, a ref that is not a child).
    /// A node that is linked elsewhere is moved.
    virtual Node* appendChild(Node* newChild) = 0;
    virtual Node* insertBefore(Node* newChild, Node* refChild) = 0;
    /// Links newChild right after refChild (a child of this node); with a
    /// null refChild, as the first child.
    virtual Node* insertAfter(Node* newChild, Node* refChild) = 0;
    /// Unlinks the child; it stays owned by the document.
    virtual Node* removeChild(Node* oldChild) = 0;

    virtual unsigned getUpdateFlags() const = 0;
};
