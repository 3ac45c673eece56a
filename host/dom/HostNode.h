#pragma once
// The tree links and source slice that every node of the reference document
// model carries, and the Node operations all node classes share.
//
// A node does not copy its source: it keeps the offset and length of its
// bytes in one of its document's two stores (the page as loaded, and the
// text added later by edits and parsed fragments).

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/dom/Node.h"

namespace host {

class HostDocument;

/// Node state bits (NodeCore::bits).
enum NodeBit : uint16_t {
    kFromExtra = 1u << 0,        ///< the slice lies in the extra store
    kImplied = 1u << 1,          ///< element without a start tag in the page
    kGenerated = 1u << 2,        ///< element made by the model: tags written from its name
    kStartEdited = 1u << 3,      ///< start tag rebuilt from the attribute list
    kSelfClosed = 1u << 4,       ///< start tag ends with "/>"
    kPrologue = 1u << 5,         ///< written in the page's prologue, not at its tree place
    kStartInPrologue = 1u << 6,  ///< element whose start tag is written in the prologue
    kCreatedFlag = 1u << 7,      ///< Node::UPDATE_CREATED
    kModifiedFlag = 1u << 8,     ///< Node::UPDATE_MODIFIED
    kUnterminated = 1u << 9,     ///< leaf cut off by the end of the page
    kJunk = 1u << 10,            ///< text holding markup nothing takes (a stray end tag)
    kEndGenerated = 1u << 11,    ///< element: an end tag is written from its name
    kDetached = 1u << 12,        ///< not linked (owned by the document's detached list)
    kStateKept = 1u << 13,       ///< element with an ElementState in its document
};

/// Nodes live in 64 KB chunks aligned on their size, each starting with a
/// pointer to the document: a node finds its document without keeping a
/// pointer of its own (a page has a node every 20 bytes or so).
constexpr std::size_t kNodeChunkSize = std::size_t(1) << 16;

/// Links and source of a node. Every node class derives from it once.
class NodeCore {
public:
    NodeCore* parent = nullptr;
    NodeCore* first = nullptr;
    NodeCore* next = nullptr;
    NodeCore* prev = nullptr;  ///< the first child's prev is the last child
    uint32_t off = 0;  ///< source: the whole node for leaves, the start tag for elements
    uint32_t len = 0;
    uint16_t bits = 0;
    uint8_t type = 0;    ///< Node::Type
    uint8_t syntax = 0;  ///< ElementSyntax or LeafSyntax
    uint16_t elementKind = 0;  ///< the ElementKind of an element

    /// The document that owns the node.
    HostDocument* doc() const {
        if (type == Node::DOCUMENT_NODE)
            return selfDocument();
        return *reinterpret_cast<HostDocument* const*>(reinterpret_cast<std::uintptr_t>(this) &
                                                       ~(std::uintptr_t(kNodeChunkSize) - 1));
    }

    bool has(uint16_t b) const { return (bits & b) != 0; }
    void set(uint16_t b, bool on = true) { bits = on ? static_cast<uint16_t>(bits | b) : static_cast<uint16_t>(bits & ~b); }

    NodeCore* lastChild() const { return first ? first->prev : nullptr; }
    /// The previous sibling (null for the first child).
    NodeCore* prevSibling() const { return parent && parent->first == this ? nullptr : (parent ? prev : nullptr); }
    /// The next node in document order within `root`'s subtree, or null.
    NodeCore* nextInTree(const NodeCore* root) const;

    Node* node();
    const Node* node() const;
    /// The node's source bytes (empty for implied and generated elements).
    std::string_view slice() const;

private:
    HostDocument* selfDocument() const;
};

/// The NodeCore behind a node of this model; null for any other node.
NodeCore* core(Node* n);
const NodeCore* core(const Node* n);

/// The Node operations, shared by all node classes through this template.
template <class Iface>
class NodeBase : public Iface, public NodeCore {
public:
    int getNodeType() const override { return type; }
    Node* getParentNode() const override { return parent ? parent->node() : nullptr; }
    Node* getFirstChild() const override { return first ? first->node() : nullptr; }
    Node* getLastChild() const override { return first ? first->prev->node() : nullptr; }
    Node* getNextSibling() const override { return next ? next->node() : nullptr; }
    Node* getPreviousSibling() const override {
        NodeCore* p = prevSibling();
        return p ? p->node() : nullptr;
    }
    Document* getOwnerDocument() const override;
    bool hasAncestorDocument() const override;
    Node* appendChild(Node* newChild) override;
    Node* insertBefore(Node* newChild, Node* refChild) override;
    Node* insertAfter(Node* newChild, Node* refChild) override;
    Node* removeChild(Node* oldChild) override;
    unsigned getUpdateFlags() const override {
        return (has(kCreatedFlag) ? Node::UPDATE_CREATED : 0u) | (has(kModifiedFlag) ? Node::UPDATE_MODIFIED : 0u);
    }
};

}  // namespace host
