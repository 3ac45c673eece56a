/*
 * Owns a page's node tree: the loaded bytes, an extra store that edits and typed fragments append
 * to, and an arena of aligned chunks that holds the nodes. Every change of children passes through
 * linkRaw and unlinkRaw, which keep the sibling ring, step bookkeeping and census in step. Edits
 * touching the page bump a generation, which also invalidates cached HTML/HEAD/BODY lookups, and
 * record a DocumentChange; work on detached nodes does neither. It also tracks quotes left
 * dangling in broken markup, so later text avoids them.
 */
#include "host/dom/HostDocument.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <type_traits>

#include "host/dom/ElementTable.h"
#include "host/dom/Entities.h"
#include "host/dom/NodeSource.h"
#include "host/dom/PageParser.h"
#include "platform/dom/DocumentVersion.h"
#include "platform/dom/ElementKind.h"

namespace host {

namespace K = ElementKind;

HostDocument* hostDocument(Node* n) {
    NodeCore* c = core(n);
    return c ? c->doc() : nullptr;
}

HostDocument::HostDocument(PageMode mode, std::string bytes)
    : mode_(mode), original_(std::move(bytes)), encoding_(Encoding::utf8()) {
    // Each document gets a serial from one process-wide atomic counter.
    static std::atomic<uint64_t> documents{0};
    serial_ = ++documents;
    type = Node::DOCUMENT_NODE;
    wellFormed_ = mode == PageMode::Xhtml;
    std::size_t lf = original_.find('\n');
    // The page's line-ending style is judged by its first line break only; a '\n' at offset 0 has
    // no byte before it and counts as LF.
    crlf_ = lf != std::string::npos && lf > 0 && original_[lf - 1] == '\r';
    // Counted as the parser links each node: asking after the load costs nothing.
    census_.start();
}

// Line breaks are rewritten to the page's style before encoding. Example in a CRLF page: "a\nb"
// becomes "a\r\nb", and an existing "\r\n" stays as one break; in an LF page "\r\n" becomes "\n".
// A lone '\r' is kept as is.
std::string HostDocument::encode(std::wstring_view text, Encoding::Unmappable how) const {
    // In a CRLF page any '\n' triggers the rewrite, even one already after '\r'.
    bool foreign = crlf_ ? text.find(L'\n') != std::wstring_view::npos : text.find(L"\r\n") != std::wstring_view::npos;
    if (!foreign)
        return encoding_->encode(text, how);
    std::wstring lines;
    lines.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool crlf = text[i] == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n';
        if (crlf || text[i] == L'\n') {
            lines += crlf_ ? L"\r\n" : L"\n";
            i += crlf ? 1 : 0;
        } else {
            lines += text[i];
        }
    }
    return encoding_->encode(lines, how);
}

HostDocument::~HostDocument() {
    census_.stop();  // nothing left to count
    // Iteratively: a page may nest elements deeper than the stack allows.
    while (first())
        destroy(first());
    // Copied and cleared first, since destroy erases each root from detached_.
    std::vector<NodeCore*> loose(detached_.begin(), detached_.end());
    detached_.clear();
    for (NodeCore* n : loose)
        destroy(n);
}

// Returns the offset where the bytes begin in extra_, as a 32-bit value like a node's off.
uint32_t HostDocument::appendExtra(std::string_view bytes) {
    auto at = static_cast<uint32_t>(extra_.size());
    extra_.append(bytes);
    return at;
}

// ---- node factory -----------------------------------------------------------

HostDocument::NodeArena::~NodeArena() {
    for (char* c : chunks_)
        std::free(c);
}

// Sizes round up to 8 bytes (a 52-byte node takes 56). A freed slot of exactly that size is reused
// first; otherwise a cursor is bumped in the current chunk, and a new chunk is started when too
// little remains, leaving the old chunk's tail unused.
void* HostDocument::NodeArena::allocate(std::size_t size) {
    size = (size + 7) & ~std::size_t(7);
    for (auto& [s, head] : free_)
        if (s == size && head) {
            Slot* slot = head;
            head = slot->next;
            return slot;
        }
    if (!cursor_ || static_cast<std::size_t>(limit_ - cursor_) < size) {
        if (chunks_.size() >= (std::size_t(1) << (32 - kNodeChunkShift)))
            throw std::bad_alloc();  // link numbers exhausted (32 GB of nodes)
        // Aligned to its own size, so masking any address inside down to kNodeChunkSize gives the
        // chunk start and its header.
        auto* chunk = static_cast<char*>(std::aligned_alloc(kNodeChunkSize, kNodeChunkSize));
        if (!chunk)
            throw std::bad_alloc();
        auto* header = reinterpret_cast<NodeChunkHeader*>(chunk);
        header->doc = owner_;
        header->number = static_cast<uint32_t>(chunks_.size());
        chunks_.push_back(chunk);
        // Nodes begin after the header, rounded up to 8.
        cursor_ = chunk + ((sizeof(NodeChunkHeader) + 7) & ~std::size_t(7));
        limit_ = static_cast<char*>(chunk) + kNodeChunkSize;
    }
    void* p = cursor_;
    cursor_ += size;
    return p;
}

// Memory is never handed back before the arena is destroyed: the slot goes onto the free list for
// its rounded size, and a list is created the first time a size is released. The size given must
// be the one allocated.
void HostDocument::NodeArena::release(void* p, std::size_t size) {
    size = (size + 7) & ~std::size_t(7);
    auto* slot = static_cast<Slot*>(p);
    for (auto& [s, head] : free_)
        if (s == size) {
            slot->next = head;
            head = slot;
            return;
        }
    slot->next = nullptr;
    free_.emplace_back(size, slot);
}

HostElement* HostDocument::newElement(int kind, ElementSyntax syntax) { return make<HostElement>(this, kind, syntax); }
HostText* HostDocument::newText() { return make<HostText>(this); }
HostCData* HostDocument::newCData(LeafSyntax s) { return make<HostCData>(this, s); }
HostComment* HostDocument::newComment(LeafSyntax s) { return make<HostComment>(this, s); }
HostPI* HostDocument::newPI(LeafSyntax s) { return make<HostPI>(this, s); }
HostDoctype* HostDocument::newDoctype() { return make<HostDoctype>(this); }

// Runs the concrete type's destructor and returns sizeof that type to the arena. The document node
// and unknown types are not freed here.
void HostDocument::freeNode(NodeCore* n) {
    steps_.forget(n);
    auto drop = [&](auto* node) {
        using T = std::remove_pointer_t<decltype(node)>;
        node->~T();
        arena_.release(node, sizeof(T));
    };
    switch (n->type) {
    case Node::ELEMENT_NODE:
        return drop(static_cast<HostElement*>(n));
    case Node::TEXT_NODE:
        return drop(static_cast<HostText*>(n));
    case Node::CDATA_SECTION_NODE:
        return drop(static_cast<HostCData*>(n));
    case Node::COMMENT_NODE:
        return drop(static_cast<HostComment*>(n));
    case Node::PROCESSING_INSTRUCTION_NODE:
        return drop(static_cast<HostPI*>(n));
    case Node::DOCUMENT_TYPE_NODE:
        return drop(static_cast<HostDoctype*>(n));
    default:
        return;
    }
}

// Created on first request and kept per element until the document goes.
ElementState& HostDocument::stateOf(const HostElement* el) {
    auto& slot = states_[el];
    if (!slot)
        slot = std::make_unique<ElementState>();
    return *slot;
}

namespace {

// True when root is n itself or one of its ancestors.
bool within(const NodeCore* n, const NodeCore* root) {
    for (; n; n = n->parent())
        if (n == root)
            return true;
    return false;
}

}  // namespace

// Every change of a parent's children goes through these two: the places
// kept for the children follow, and so does what the census counts.
bool HostDocument::counts(const NodeCore* n) const { return census_.counting() && within(n, this); }

// Children form a ring through prev only: the first child's prev is the last child, and the last
// child's next is null. Example: appending c to [a, b] sets b.next = c, c.prev = b and a.prev = c.
void HostDocument::linkRaw(NodeCore* parent, NodeCore* c, NodeCore* before, bool counted) {
    if (counted && census_.counting())
        census_.count(c, +1);
    c->setParent(parent);
    if (!before) {
        NodeCore* last = parent->lastChild();
        if (!last) {
            parent->setFirst(c);
            c->setPrev(c);
        } else {
            last->setNext(c);
            c->setPrev(last);
            parent->first()->setPrev(c);
        }
        c->setNext(nullptr);
    } else {
        c->setNext(before);
        // Before the first child this takes the last child as prev, which keeps the ring.
        c->setPrev(before->prev());
        if (parent->first() == before)
            parent->setFirst(c);
        else
            before->prev()->setNext(c);
        before->setPrev(c);
    }
    steps_.linked(parent, c);
}

void HostDocument::recount(const NodeCore* n, int sign) {
    if (counts(n))
        census_.count(n, sign);
}

// When the first child leaves, the new first inherits its prev (the last child); when the last
// leaves, the first child's prev moves back to the new last.
void HostDocument::unlinkRaw(NodeCore* c, bool counted) {
    NodeCore* p = c->parent();
    steps_.unlinking(p, c);
    if (counted && census_.counting())
        census_.count(c, -1);
    if (p->first() == c) {
        p->setFirst(c->next());
        if (c->next())
            c->next()->setPrev(c->prev());
    } else {
        c->prev()->setNext(c->next());
        if (c->next())
            c->next()->setPrev(c->prev());
        else
            p->first()->setPrev(c->prev());
    }
    c->setParent(nullptr);
    c->setNext(nullptr);
    c->setPrev(nullptr);
}

// Parser path: the link itself is not counted; countParsed counts the node instead when it is in
// the page.
void HostDocument::appendParsed(NodeCore* parent, NodeCore* child, bool inPage) {
    linkRaw(parent, child, nullptr, false);
    if (inPage && census_.counting())
        census_.countParsed(child);
    ++generation_;
}

void HostDocument::moveParsed(NodeCore* child, NodeCore* parent, NodeCore* before, bool inPage) {
    ++generation_;
    // A move within the parse changes nothing the census counts.
    bool moving = child->parent() != nullptr;
    // The node was already counted when first parsed, so it is relinked without counting.
    if (moving) {
        if (inPage)
            census_.dropOrder();
        unlinkRaw(child, false);
    }
    linkRaw(parent, child, before, inPage && !moving);
}

// Frees the subtree without recursion: it descends to the deepest first child, frees that leaf,
// makes the leaf's next sibling the parent's first child, and continues from there, or from the
// parent once it has no children, until root is reached. The document itself is emptied but never
// freed.
void HostDocument::destroy(NodeCore* root) {
    // Counted out only when the subtree was in the page.
    if (root->parent())
        unlinkRaw(root, counts(root));
    detached_.erase(root);
    NodeCore* n = root;
    for (;;) {
        while (n->first())
            n = n->first();
        // A source cursor left on a freed node is cleared.
        if (cursorNode_ == n->node())
            cursorNode_ = nullptr;
        if (n == root) {
            if (n != this)
                freeNode(n);
            return;
        }
        NodeCore* p = n->parent();
        p->setFirst(n->next());
        // The new first child inherits the freed node's prev, the last child.
        if (p->first())
            p->first()->setPrev(n->prev());
        freeNode(n);
        n = p->first() ? p->first() : p;
    }
}

// ---- tree edits ---------------------------------------------------------------

Node* HostDocument::link(NodeCore* parent, Node* child, NodeCore* before) {
    NodeCore* c = core(child);
    // Refuses nodes of another document, the document itself, and the parent as its own child;
    // other refusals follow, each returning null.
    if (!c || c->doc() != this || c == this || c == parent)
        return nullptr;
    if (parent->type != Node::ELEMENT_NODE && parent->type != Node::DOCUMENT_NODE)
        return nullptr;
    // Inserting a node before itself leaves it where it is.
    if (before == c)
        return child;
    if (within(parent, c))
        return nullptr;  // would become its own ancestor
    if (before && before->parent() != parent)
        return nullptr;
    // The census counts only the side that is in the page, so a move between a detached copy and
    // the page adjusts it once, and a move inside the page cancels out.
    bool wasInPage = c->parent() && within(c->parent(), this);
    bool toPage = within(parent, this);
    if (c->parent()) {
        dropPrologue(c);
        unlinkRaw(c, wasInPage);
    } else {
        detached_.erase(c);
    }
    linkRaw(parent, c, before, toPage);
    parent->set(kModifiedFlag);
    // Work on nodes outside the page (a scratch copy) is no change of the
    // page: it keeps its version, and what was gathered for it stays good.
    if (wasInPage || toPage)
        ++generation_;
    if (toPage)
        record([&]() -> DocumentChange {
            return {DocumentChange::InsertNode, describeNode(c), {}, {}, describeNode(parent)};
        });
    return child;
}

Node* HostDocument::unlink(NodeCore* parent, Node* child) {
    NodeCore* c = core(child);
    if (!c || c->parent() != parent)
        return nullptr;
    bool inPage = within(parent, this);
    if (inPage)
        record([&]() -> DocumentChange {
            return {DocumentChange::RemoveNode, describeNode(c), {}, describeNode(parent), {}};
        });
    dropPrologue(c);
    unlinkRaw(c, inPage);
    // Kept in detached_, so the destructor and clearUpdateFlags still reach it.
    detached_.insert(c);
    if (inPage)
        ++generation_;
    parent->set(kModifiedFlag);
    return child;
}

void HostDocument::dropPrologue(NodeCore* c) {
    // A node leaving its place is written where it goes next, not in the
    // prologue; nor is anything under it.
    if (prologue_.empty())
        return;
    // Each prologue entry under c loses both prologue flags and is removed.
    auto gone = [&](const PrologueEntry& e) {
        if (!within(e.node, c))
            return false;
        e.node->set(kPrologue, false);
        e.node->set(kStartInPrologue, false);
        return true;
    };
    prologue_.erase(std::remove_if(prologue_.begin(), prologue_.end(), gone), prologue_.end());
}

// Moves one prologue place from `from` to `to`: the first entry for `from` that is not startOnly
// takes the new node and the flag moves with it. Nothing happens when `from` has no place, `to`
// already has one, or no such entry exists.
void HostDocument::handOverPlace(NodeCore* to, const NodeCore* from) {
    if (!to || !from || to == from || !from->has(kPrologue) || to->has(kPrologue))
        return;
    for (PrologueEntry& e : prologue_) {
        if (e.node != from || e.startOnly)
            continue;
        e.node = to;
        to->set(kPrologue);
        const_cast<NodeCore*>(from)->set(kPrologue, false);
        return;
    }
}

void HostDocument::keepDetached(NodeCore* n) {
    // Marked created and kept in detached_ until linked or freed.
    n->set(kCreatedFlag);
    detached_.insert(n);
}

void HostDocument::deleteNodes(Node* node) {
    NodeCore* c = core(node);
    if (!c || c->doc() != this || c == this)
        return;
    // Taking it out of the page is the change (unlink notes it); freeing
    // a node outside the page changes nothing there.
    if (c->parent())
        unlink(c->parent(), node);
    destroy(c);
}

void HostDocument::noteAttributeEdit(const NodeCore* where) {
    // A null place counts as in the page.
    if (!where || within(where, this))
        ++attributeEdits_;
}

// ---- creating nodes -------------------------------------------------------------

Element* HostDocument::createDefElement(int kind) {
    HostElement* el = HostElement::generate(this, kind, {});
    if (!el)
        return nullptr;
    keepDetached(el);
    return el;
}

Element* HostDocument::createElement(const std::wstring& tagName) {
    // Characters the encoding cannot hold become "?" in the tag name.
    HostElement* el = HostElement::generate(this, 0, encode(tagName, Encoding::Unmappable::Question));
    if (!el)
        return nullptr;
    keepDetached(el);
    return el;
}

Comment* HostDocument::createComment(const std::wstring& text) {
    HostComment* c = newComment(kHtmlComment);
    // A new comment is always an HTML comment, its data made safe for "<!--".
    c->replaceData(safeLeafData(kHtmlComment, encode(text)));
    keepDetached(c);
    return c;
}

Text* HostDocument::createTextNode(const std::wstring& text) {
    HostText* t = newText();
    t->replaceData(textSource(*this, nullptr, text));
    keepDetached(t);
    return t;
}

// A typed fragment such as "<a href=x>" leaves its element open at the end of
// the text. Once the element is placed in the page and given content, writing
// it without an end tag would swallow what follows it on the next load, so
// the elements left open at the end (the last node and its last children,
// down to one that is closed) get an end tag written from their name.
// Elements closed by a later tag of the fragment are written as typed.
void HostDocument::closeOpenElements(NodeCore* last) {
    for (NodeCore* n = last; n && n->type == Node::ELEMENT_NODE; n = n->lastChild()) {
        auto* el = static_cast<HostElement*>(n);
        // Stops at the first element that is not plain tag syntax, already has an end tag, is
        // self-closed or is implied.
        if (el->syntax != kTagSyntax || el->endLen != 0 || el->has(kSelfClosed) || el->has(kImplied))
            return;
        // Void elements take no end tag.
        if (tagProps(el->kind()) & kVoid)
            return;
        el->set(kEndGenerated);
    }
}

// Encodes the typed source into the extra store and parses it as children of p after its current
// last child. Returns null for empty source, a parent of another document or not a container, or
// when parseFragment returns null.
Node* HostDocument::createNodes(const wchar_t* source, int length, Node* parent, bool asFragment) {
    if (!source || length <= 0)
        return nullptr;
    NodeCore* p = parent ? core(parent) : this;
    if (!p || p->doc() != this || (p->type != Node::ELEMENT_NODE && p->type != Node::DOCUMENT_NODE))
        return nullptr;
    std::string bytes = encode(std::wstring_view(source, static_cast<std::size_t>(length)));
    uint32_t begin = appendExtra(bytes);
    NodeCore* before = p->lastChild();
    NodeCore* firstNew = parseFragment(*this, begin, begin + static_cast<uint32_t>(bytes.size()), p, !asFragment);
    if (!firstNew)
        return nullptr;
    p->set(kModifiedFlag);
    closeOpenElements(p->lastChild());
    bool inPage = within(p, this);
    if (inPage)
        ++generation_;
    // The new nodes are those after the last child p had before parsing.
    for (NodeCore* n = before ? before->next() : p->first(); n; n = n->next()) {
        n->set(kCreatedFlag);
        if (inPage)
            record([&]() -> DocumentChange {
                return {DocumentChange::InsertNode, describeNode(n), {}, {}, describeNode(p)};
            });
    }
    return firstNew->node();
}

// ---- structure ------------------------------------------------------------------

Element* HostDocument::findStructural(int kind) const {
    // HTML, HEAD and BODY each have a cached result tagged with generation_ + 1, reused until a
    // page edit bumps generation_.
    int slot = kind == K::HTML ? 0 : kind == K::HEAD ? 1 : 2;
    if (cacheGeneration_[slot] == generation_ + 1)
        return cache_[slot];
    Element* found = nullptr;
    // Tree order, first match wins.
    for (const NodeCore* n = first(); n; n = n->nextInTree(this)) {
        if (n->type != Node::ELEMENT_NODE)
            continue;
        auto* el = static_cast<const HostElement*>(n);
        if (el->kind() != kind)
            continue;
        if (kind == K::BODY) {
            // A BODY inside NOFRAMES is not the page's body.
            bool inNoFrames = false;
            // Checks every element ancestor, not only the parent.
            for (const NodeCore* p = n->parent(); p && p->type == Node::ELEMENT_NODE; p = p->parent())
                inNoFrames = inNoFrames || static_cast<const HostElement*>(p)->kind() == K::NOFRAMES;
            if (inNoFrames)
                continue;
        }
        found = const_cast<HostElement*>(el);
        break;
    }
    cache_[slot] = found;
    cacheGeneration_[slot] = generation_ + 1;
    return found;
}

Element* HostDocument::getHTMLElement() const { return findStructural(K::HTML); }
Element* HostDocument::getHEADElement() const { return findStructural(K::HEAD); }
Element* HostDocument::getBODYElement() const { return findStructural(K::BODY); }

DocumentType* HostDocument::getDoctype() const {
    // Only children of the document itself are checked.
    for (const NodeCore* n = first(); n; n = n->next())
        if (n->type == Node::DOCUMENT_TYPE_NODE)
            return static_cast<HostDoctype*>(const_cast<NodeCore*>(n));
    return nullptr;
}

void HostDocument::setSourceCursor(Node* node, int offset) {
    NodeCore* c = core(node);
    // A null node clears the cursor; a node of another document is ignored.
    if (node && (!c || c->doc() != this))
        return;
    cursorNode_ = node;
    cursorOffset_ = offset;
}

void HostDocument::wellFormed(bool on) {
    // Recorded only when the setting actually changes.
    if (on == wellFormed_)
        return;
    record([&]() -> DocumentChange {
        return {DocumentChange::SetFormat, L"#document", L"well-formed", on ? L"false" : L"true",
                on ? L"true" : L"false"};
    });
    wellFormed_ = on;
}

// ---- broken markup ---------------------------------------------------------------

namespace {

int danglingSlot(char what) { return what == '"' ? 0 : what == '\'' ? 1 : 2; }

}  // namespace

void HostDocument::setDangling(char what, uint32_t offset) {
    uint32_t& d = dangling_[danglingSlot(what)];
    // Keeps the earliest offset for each kind; UINT32_MAX means none.
    d = offset < d ? offset : d;
}

bool HostDocument::mustAvoid(char what, const NodeCore* where) const {
    uint32_t d = dangling_[danglingSlot(what)];
    if (d == UINT32_MAX)
        return false;
    // Nodes not from the page may go anywhere: avoid it everywhere.
    if (!where || where->has(kFromExtra) || where->has(kGenerated) || where->has(kImplied))
        return true;
    // Text is written anywhere in the node's source: up to its end.
    return static_cast<uint64_t>(where->off) + where->len > d;
}

// ---- tag libraries, record ----------------------------------------------------

void HostDocument::declarePrefix(std::string prefix, int kind) {
    // The first declaration of a prefix wins; later ones are ignored.
    for (auto& p : prefixes_)
        if (p.first == prefix)
            return;
    prefixes_.emplace_back(std::move(prefix), kind);
}

int HostDocument::prefixKind(std::string_view prefix) const {
    for (const auto& p : prefixes_)
        if (p.first == prefix)
            return p.second;
    // 0 for a prefix never declared.
    return 0;
}

const std::vector<DocumentChange>& documentChanges(const Document& doc) {
    static const std::vector<DocumentChange> none;
    auto* d = dynamic_cast<const HostDocument*>(&doc);
    // Documents that are not HostDocuments have an empty change list.
    return d ? d->changes() : none;
}

}  // namespace host

std::uint64_t documentVersion(const Document* doc) {
    auto* d = dynamic_cast<const host::HostDocument*>(doc);
    // 0 for documents that are not HostDocuments.
    return d ? d->version() : 0;
}

namespace host {

void clearDocumentChanges(Document& doc) {
    // Does nothing for documents that are not HostDocuments.
    if (auto* d = dynamic_cast<HostDocument*>(&doc))
        d->clearChanges();
}

// Clears the created and modified flags over the page tree and over every detached subtree.
void HostDocument::clearUpdateFlags() {
    for (NodeCore* n = first(); n; n = n->nextInTree(this))
        n->set(kCreatedFlag | kModifiedFlag, false);
    for (NodeCore* root : detached_)
        for (NodeCore* n = root; n; n = n->nextInTree(root))
            n->set(kCreatedFlag | kModifiedFlag, false);
}

}  // namespace host
