/*
 * Turns a node's 32-bit link numbers into pointers and back through the header of the 64 KB chunk
 * that holds the node. It maps a NodeCore back to its Node interface by its type and reads its
 * source bytes from one of its document's stores. The tree operations NodeBase shares are checked
 * against the reference child here and handed to the document's link and unlink.
 */
#include "host/dom/HostNode.h"

#include "host/dom/HostCharacterData.h"
#include "host/dom/HostDocument.h"
#include "host/dom/HostElement.h"

namespace host {

// The cast is chosen by type; DOCUMENT_NODE and any type not listed fall to the default and are
// cast to HostDocument.
Node* NodeCore::node() {
    switch (type) {
    case Node::ELEMENT_NODE:
        return static_cast<HostElement*>(this);
    case Node::TEXT_NODE:
        return static_cast<HostText*>(this);
    case Node::CDATA_SECTION_NODE:
        return static_cast<HostCData*>(this);
    case Node::COMMENT_NODE:
        return static_cast<HostComment*>(this);
    case Node::PROCESSING_INSTRUCTION_NODE:
        return static_cast<HostPI*>(this);
    case Node::DOCUMENT_TYPE_NODE:
        return static_cast<HostDoctype*>(this);
    default:
        return static_cast<HostDocument*>(this);
    }
}

const Node* NodeCore::node() const { return const_cast<NodeCore*>(this)->node(); }

// Implied and generated elements have no bytes in the page. kFromExtra picks which store off and
// len index into.
std::string_view NodeCore::slice() const {
    if (has(kImplied) || has(kGenerated))
        return {};
    return doc()->store(has(kFromExtra)).substr(off, len);
}

// Pre-order step: the first child if any, else the nearest next sibling found while climbing, and
// never past root. Example: root R with children A (holding B) and C; from B there is no child or
// sibling, so it climbs to A and returns C.
NodeCore* NodeCore::nextInTree(const NodeCore* root) const {
    if (first())
        return first();
    const NodeCore* n = this;
    while (n && n != root) {
        if (n->next())
            return n->next();
        n = n->parent();
    }
    return nullptr;
}

NodeCore* core(Node* n) { return n ? dynamic_cast<NodeCore*>(n) : nullptr; }
const NodeCore* core(const Node* n) { return n ? dynamic_cast<const NodeCore*>(n) : nullptr; }

// Number 0 means no link, and kDocumentNumber means the document, which lives in no chunk.
NodeCore* NodeCore::at(uint32_t number) const {
    if (number == 0)
        return nullptr;
    HostDocument* d = doc();
    if (number == kDocumentNumber)
        return d;
    return d->nodeAt(number);
}

// The chunk number goes above the 13 low bits, which hold the byte offset in 8-byte units: 64 KB /
// 8 = 8192 = 2^13 places. Example: a node at offset 0x40 in chunk 3 gives (3 << 13) | 8 = 24584.
uint32_t NodeCore::numberOf(const NodeCore* n) const {
    if (!n)
        return 0;
    if (n->type == Node::DOCUMENT_NODE)
        return kDocumentNumber;
    auto addr = reinterpret_cast<std::uintptr_t>(n);
    std::uintptr_t base = addr & ~(std::uintptr_t(kNodeChunkSize) - 1);
    return (n->header()->number << kNodeChunkShift) | static_cast<uint32_t>((addr - base) >> 3);
}

// Only valid on the document node; doc() checks the type before calling it.
HostDocument* NodeCore::selfDocument() const {
    return static_cast<HostDocument*>(const_cast<NodeCore*>(this));
}

template <class Iface>
Document* NodeBase<Iface>::getOwnerDocument() const {
    return doc();
}

// True for the document itself, and false for a subtree whose topmost node is not a document.
template <class Iface>
bool NodeBase<Iface>::hasAncestorDocument() const {
    const NodeCore* n = this;
    while (n->parent())
        n = n->parent();
    return n->type == Node::DOCUMENT_NODE;
}

template <class Iface>
Node* NodeBase<Iface>::appendChild(Node* newChild) {
    return doc()->link(this, newChild, nullptr);
}

// A null refChild appends. A refChild that is not a child of this node links nothing and returns
// null.
template <class Iface>
Node* NodeBase<Iface>::insertBefore(Node* newChild, Node* refChild) {
    if (!refChild)
        return doc()->link(this, newChild, nullptr);
    NodeCore* ref = core(refChild);
    if (!ref || ref->parent() != this)
        return nullptr;
    return doc()->link(this, newChild, ref);
}

// A null refChild inserts before the first child, or appends when there is none. Inserting a node
// after itself returns it unlinked and unmoved. A ref that is the last child gives a null next, so
// the new child is appended.
template <class Iface>
Node* NodeBase<Iface>::insertAfter(Node* newChild, Node* refChild) {
    if (!refChild)
        return doc()->link(this, newChild, first());
    NodeCore* ref = core(refChild);
    if (!ref || ref->parent() != this)
        return nullptr;
    if (ref == core(newChild))
        return newChild;
    return doc()->link(this, newChild, ref->next());
}

template <class Iface>
Node* NodeBase<Iface>::removeChild(Node* oldChild) {
    return doc()->unlink(this, oldChild);
}

// The members are defined in this file, so each node class's NodeBase is instantiated here.
template class NodeBase<Element>;
template class NodeBase<Text>;
template class NodeBase<CDATASection>;
template class NodeBase<Comment>;
template class NodeBase<ProcessingInstruction>;
template class NodeBase<DocumentType>;
template class NodeBase<Document>;

}  // namespace host
