#pragma once
// The page being edited: owns every node it made, the page's bytes, the
// encoding and the undo record.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/dom/ChangeRecord.h"
#include "host/dom/Encoding.h"
#include "host/dom/HostCharacterData.h"
#include "host/dom/HostElement.h"
#include "host/dom/HostNode.h"
#include "host/dom/KindCensus.h"
#include "host/dom/SiblingSteps.h"
#include "platform/dom/Document.h"

namespace host {

/// How a document's markup is read and written.
enum class PageMode { Html, Xhtml, Xml };

class HostDocument final : public NodeBase<Document> {
public:
    HostDocument(PageMode mode, std::string bytes);
    ~HostDocument() override;

    // Node
    std::wstring getNodeName() const override { return L"#document"; }

    // Document
    Element* createDefElement(int kind) override;
    Element* createElement(const std::wstring& tagName) override;
    Comment* createComment(const std::wstring& text) override;
    Text* createTextNode(const std::wstring& text) override;
    Node* createNodes(const wchar_t* source, int length, Node* parent, bool asFragment) override;
    void deleteNodes(Node* node) override;
    Element* getHTMLElement() const override;
    Element* getHEADElement() const override;
    Element* getBODYElement() const override;
    DocumentType* getDoctype() const override;
    void enableRecord(bool enable) override { recording_ = enable; }
    bool isRecordEnabled() const override { return recording_; }
    void setSourceCursor(Node* node, int offset) override;
    bool isWellFormed() const override { return wellFormed_; }
    void wellFormed(bool wellFormed) override;

    // Source stores.
    const std::string& original() const { return original_; }
    std::string_view store(bool extra) const { return extra ? std::string_view(extra_) : std::string_view(original_); }
    /// Appends bytes to the extra store; returns their offset.
    uint32_t appendExtra(std::string_view bytes);

    // Encoding.
    const Encoding& encoding() const { return *encoding_; }
    void setEncoding(std::unique_ptr<Encoding> e) { encoding_ = std::move(e); }
    std::wstring decode(std::string_view bytes) const { return encoding_->decode(bytes); }
    /// Text for the page in its encoding. Line breaks follow the page's own
    /// (CR LF or LF, by its first line break): a multi-line field hands over
    /// CR LF whatever page it edits.
    std::string encode(std::wstring_view text, Encoding::Unmappable how = Encoding::Unmappable::CharRef) const;
    /// The encoding the page is saved in when the user chose another one
    /// than it was read in; null: the same. The page is still edited in its
    /// own encoding and converted as a whole when saved.
    const Encoding* outputEncoding() const { return output_.get(); }
    void setOutputEncoding(std::unique_ptr<Encoding> e) { output_ = std::move(e); }
    /// Whether the page breaks its lines with CR LF.
    bool crlfLines() const { return crlf_; }

    PageMode mode() const { return mode_; }
    /// New tags and attribute names of HTML elements in upper case.
    bool upperCaseStyle() const { return upperCase_; }
    void setUpperCaseStyle(bool upper) { upperCase_ = upper; }

    // Node factory for the parser and the API. New nodes are detached.
    HostElement* newElement(int kind, ElementSyntax syntax);
    HostText* newText();
    HostCData* newCData(LeafSyntax s);
    HostComment* newComment(LeafSyntax s);
    HostPI* newPI(LeafSyntax s);
    HostDoctype* newDoctype();

    /// Links a node the parser made, at the end of parent's children.
    /// inPage: the parse builds under the document (the parser knows it
    /// once for the whole parse, and the census counts the node).
    void appendParsed(NodeCore* parent, NodeCore* child, bool inPage);
    /// Moves a parsed node under a new parent, before `before` (null: last);
    /// a node already linked moves within the same parse.
    void moveParsed(NodeCore* child, NodeCore* parent, NodeCore* before, bool inPage);

    /// Tree edits of the Node interface (checked, recorded).
    Node* link(NodeCore* parent, Node* child, NodeCore* before);
    Node* unlink(NodeCore* parent, Node* child);

    // The prologue: what stands in the page before the start tags of HTML and
    // HEAD but belongs under them (JSP directives before <html>).
    struct PrologueEntry {
        NodeCore* node;
        bool startOnly;  ///< just the element's start tag
    };
    std::vector<PrologueEntry>& prologue() { return prologue_; }
    /// to, linked beside from to replace it, is written where from is: in
    /// from's place in the prologue when from stands there.
    void handOverPlace(NodeCore* to, const NodeCore* from);
    const std::vector<PrologueEntry>& prologue() const { return prologue_; }

    // Tag libraries declared by the page: prefix -> custom tag kind.
    void declarePrefix(std::string prefix, int kind);
    /// The custom tag kind of a prefix, or 0 when the page does not declare it.
    int prefixKind(std::string_view prefix) const;

    // Change record.
    /// Records the change `make` gives while recording is on; off, `make`
    /// is not called (describing where a change happened has a cost).
    template <class Make>
    void record(Make&& make) {
        if (recording_)
            changes_.push_back(make());
    }
    const std::vector<DocumentChange>& changes() const { return changes_; }
    void clearChanges() { changes_.clear(); }
    /// Ends an editing operation: clears every node's update flags.
    void clearUpdateFlags();

    /// The element the source cursor was put on, and the offset.
    Node* cursorNode() const { return cursorNode_; }
    int cursorOffset() const { return cursorOffset_; }

    /// The node a link number other than 0 names, the document included.
    NodeCore* linked(uint32_t number) const {
        return number == kDocumentNumber ? const_cast<HostDocument*>(this) : nodeAt(number);
    }
    /// The node a link number names (see NodeChunkHeader).
    NodeCore* nodeAt(uint32_t number) const {
        return reinterpret_cast<NodeCore*>(arena_.chunk(number >> kNodeChunkShift) +
                                           ((number & ((1u << kNodeChunkShift) - 1)) << 3));
    }

    /// n->nextInTree(root) for a node of this document, the links resolved
    /// here without a call each: for walks over the whole page.
    NodeCore* nextInTree(const NodeCore* n, const NodeCore* root) const {
        if (uint32_t first = n->firstNumber())
            return linked(first);
        while (n != root) {
            if (uint32_t next = n->nextNumber())
                return linked(next);
            uint32_t parent = n->parentNumber();
            if (!parent)
                return nullptr;
            n = linked(parent);
        }
        return nullptr;
    }

    /// The ElementState of an element (made when missing), and its removal.
    ElementState& stateOf(const HostElement* el);
    void dropState(const HostElement* el) { states_.erase(el); }

    /// Frees a subtree, unlinking it first (no record).
    void destroy(NodeCore* root);
    /// Registers a node made through the API: detached, owned, flagged created.
    void keepDetached(NodeCore* n);
    // Broken markup left open with nothing after it to close it: a quote
    // ('"' or '\'') or "<%" ('%'). Text written after such a place must not
    // hold the character (or "%>"), or the earlier markup would read
    // differently on the next load.
    void setDangling(char what, uint32_t offset);
    /// Whether text written for the node must avoid the character.
    bool mustAvoid(char what, const NodeCore* where) const;
    /// Where elements stand among their siblings (for selectors).
    SiblingSteps& siblingSteps() { return steps_; }
    /// A number that changes whenever the kinds of elements the page holds,
    /// or whether it holds a JSP comment, differ from the last call. The
    /// census is kept from the parse on: a call costs what changed since.
    uint64_t kindsStamp() const { return census_.stamp(this); }
    /// How many elements of the kind the page holds, without a walk.
    uint32_t kindCount(int kind) const { return census_.elements(this, kind); }
    /// How many JSP comments the page holds, without a walk.
    uint32_t jspCommentCount() const { return census_.jspComments(this); }
    /// The page's elements of the kinds KindCensus::listed names, in page
    /// order, when that is known without a walk (after the load, until an
    /// edit other than at the page's end); null otherwise.
    const std::vector<const NodeCore*>* listedInOrder() const { return census_.listedInOrder(); }
    /// Counts the subtree at n out of the census (-1) before it changes
    /// what the census sees, and in again (+1) after; nothing for a subtree
    /// outside the page.
    void recount(const NodeCore* n, int sign);
    /// Bumped by every change of the tree's shape.
    uint64_t generation() const { return generation_; }
    /// Counts a change of an attribute (a write or a removal).
    /// An attribute of the node changed: a change of the page when the node
    /// is in it (work on a scratch copy leaves the version alone).
    void noteAttributeEdit(const NodeCore* where);
    /// Differs between any two states of the page's elements and
    /// attributes, and between documents of one process.
    uint64_t version() const { return (serial_ << 40) + generation_ + attributeEdits_; }

    /// Some markup of the page never ends (a tag running to the end of the
    /// page, kept as text) or was left open: an edit after it can change how
    /// it reads, as it would in a browser.
    void noteOpenMarkup() { openMarkup_ = true; }
    bool hasOpenMarkup() const {
        return openMarkup_ || dangling_[0] != UINT32_MAX || dangling_[1] != UINT32_MAX || dangling_[2] != UINT32_MAX;
    }

private:
    /// Gives the elements a typed fragment left open at its end an end tag.
    static void closeOpenElements(NodeCore* last);

    /// Memory of the nodes: aligned chunks that start with a NodeChunkHeader,
    /// and a free list per node size.
    class NodeArena {
    public:
        explicit NodeArena(HostDocument* owner) : owner_(owner) {}
        ~NodeArena();
        void* allocate(std::size_t size);
        void release(void* p, std::size_t size);
        char* chunk(uint32_t number) const { return chunks_[number]; }

    private:
        struct Slot {
            Slot* next;
        };
        HostDocument* owner_;
        std::vector<char*> chunks_{nullptr};  // numbered from 1: 0 is no node
        char* cursor_ = nullptr;
        char* limit_ = nullptr;
        std::vector<std::pair<std::size_t, Slot*>> free_;
    };
    template <class T, class... Args>
    T* make(Args&&... args) {
        return new (arena_.allocate(sizeof(T))) T(std::forward<Args>(args)...);
    }
    void freeNode(NodeCore* n);

    /// Link and unlink a child: every change of a parent's children.
    /// counted: c comes into (or leaves) the page and the census counts it.
    void linkRaw(NodeCore* parent, NodeCore* c, NodeCore* before, bool counted);
    void unlinkRaw(NodeCore* c, bool counted);
    /// Whether the census counts what is linked under or unlinked from n.
    bool counts(const NodeCore* n) const;
    Element* findStructural(int kind) const;
    void dropPrologue(NodeCore* c);

    NodeArena arena_{this};
    SiblingSteps steps_;
    mutable KindCensus census_;
    std::unordered_map<const HostElement*, std::unique_ptr<ElementState>> states_;
    PageMode mode_;
    std::string original_;
    std::string extra_;
    std::unique_ptr<Encoding> encoding_;
    std::unique_ptr<Encoding> output_;
    bool wellFormed_ = false;
    bool upperCase_ = false;
    bool crlf_ = false;  ///< the page's first line break is CR LF
    bool recording_ = true;
    std::vector<PrologueEntry> prologue_;
    std::vector<std::pair<std::string, int>> prefixes_;
    std::vector<DocumentChange> changes_;
    std::unordered_set<NodeCore*> detached_;
    Node* cursorNode_ = nullptr;
    int cursorOffset_ = 0;
    uint64_t generation_ = 0;
    uint64_t attributeEdits_ = 0;
    uint64_t serial_;  ///< which document of the process this is
    uint32_t dangling_[3] = {UINT32_MAX, UINT32_MAX, UINT32_MAX};  // '"', '\'', '%'
    bool openMarkup_ = false;
    mutable Element* cache_[3] = {nullptr, nullptr, nullptr};
    mutable uint64_t cacheGeneration_[3] = {0, 0, 0};
};

/// The document of a node of this model (null for foreign nodes).
HostDocument* hostDocument(Node* n);

}  // namespace host
