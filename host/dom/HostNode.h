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
    kStateKept = 1u << 12,       ///< element with an ElementState in its document
    kStepsKept = 1u << 13,       ///< parent whose children's steps are kept (SiblingSteps)
};

/// Nodes live in 64 KB chunks aligned on their size. A chunk starts with
/// the document's address and the chunk's number: a node finds its document
/// without a pointer of its own, and links between nodes are 32-bit numbers
/// (chunk number and place in the chunk) rather than pointers. A page has a
/// node every 20 bytes or so; this keeps a node at 40 to 48 bytes.
constexpr std::size_t kNodeChunkSize = std::size_t(1) << 16;
constexpr unsigned kNodeChunkShift = 13;  ///< bits of the place (in 8-byte units)

struct NodeChunkHeader {
    HostDocument* doc;
    uint32_t number;
};

/// Links and source of a node. Every node class derives from it once.
class NodeCore {
public:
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
        return header()->doc;
    }

    // Tree links.
    NodeCore* parent() const { return at(parent_); }
    NodeCore* first() const { return at(first_); }
    NodeCore* next() const { return at(next_); }
    NodeCore* prev() const { return at(prev_); }  ///< the first child's prev is the last child
    void setParent(const NodeCore* n) { parent_ = numberOf(n); }
    void setFirst(const NodeCore* n) { first_ = numberOf(n); }
    void setNext(const NodeCore* n) { next_ = numberOf(n); }
    void setPrev(const NodeCore* n) { prev_ = numberOf(n); }

    bool has(uint16_t b) const { return (bits & b) != 0; }
    void set(uint16_t b, bool on = true) { bits = on ? static_cast<uint16_t>(bits | b) : static_cast<uint16_t>(bits & ~b); }

    NodeCore* lastChild() const { return first_ ? first()->prev() : nullptr; }
    /// The previous sibling (null for the first child).
    NodeCore* prevSibling() const {
        NodeCore* p = parent();
        return !p || p->first_ == numberOf(this) ? nullptr : prev();
    }
    /// The next node in document order within `root`'s subtree, or null.
    NodeCore* nextInTree(const NodeCore* root) const;
    /// The link numbers behind parent(), first() and next(), for walks that
    /// resolve them through their document (HostDocument::nextInTree).
    uint32_t parentNumber() const { return parent_; }
    uint32_t firstNumber() const { return first_; }
    uint32_t nextNumber() const { return next_; }
    static constexpr uint32_t kDocumentNumber = 1;  ///< the document itself (no chunk)

    Node* node();
    const Node* node() const;
    /// The node's source bytes (empty for implied and generated elements).
    std::string_view slice() const;

private:
    const NodeChunkHeader* header() const {
        return reinterpret_cast<const NodeChunkHeader*>(reinterpret_cast<std::uintptr_t>(this) &
                                                        ~(std::uintptr_t(kNodeChunkSize) - 1));
    }
    HostDocument* selfDocument() const;
    NodeCore* at(uint32_t number) const;
    uint32_t numberOf(const NodeCore* n) const;

    uint32_t parent_ = 0, first_ = 0, next_ = 0, prev_ = 0;
};

/// The NodeCore behind a node of this model; null for any other node.
NodeCore* core(Node* n);
const NodeCore* core(const Node* n);

/// The Node operations, shared by all node classes through this template.
template <class Iface>
class NodeBase : public Iface, public NodeCore {
public:
    int getNodeType() const override { return type; }
    Node* getParentNode() const override {
        NodeCore* p = parent();
        return p ? p->node() : nullptr;
    }
    Node* getFirstChild() const override {
        NodeCore* f = first();
        return f ? f->node() : nullptr;
    }
    Node* getLastChild() const override {
        NodeCore* l = lastChild();
        return l ? l->node() : nullptr;
    }
    Node* getNextSibling() const override {
        NodeCore* n = next();
        return n ? n->node() : nullptr;
    }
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
