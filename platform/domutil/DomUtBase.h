#pragma once
// DomUtBase: the document utilities of one document: element creation,
// attribute writers, queries over the tree and the tree-editing steps
// (insert at a point, replace a tag, unwrap, move, copy).
//
// A point in the page is a node and an offset: in a text, a character
// offset in its source text (a point inside a character reference is
// moved to its start); in an element or the document, a child index.

#include <string>
#include <vector>

#include "platform/dom/Document.h"
#include "platform/dom/Range.h"
#include "platform/domutil/DomUtBaseCore.h"

class DomUtBase : public DomUtBaseCore {
public:
    /// doc is not owned.
    explicit DomUtBase(Document* doc) : doc_(doc) {}

    Document* getDocument() const { return doc_; }

    // --- Creating and writing ---
    /// out = the source text of node as the page would be saved.
    bool getSource(std::wstring& out, const Node* node, bool flag1, bool flag2) const;
    /// A new element of the kind, not linked; null on failure.
    Element* createElementbyId(int kind) const;
    /// Writes a number typed by the user: trimmed; empty removes the
    /// attribute; a trailing "px" is dropped; with unit 1 a trailing "%"
    /// is kept, with unit 0 a value ending in "%" is refused (false).
    bool setIntAttrValue(Element* el, const std::wstring& name, const std::wstring& text, int unit) const;
    Text* createTextNodeUt(const std::wstring& text, bool flag) const;
    /// Parses source under parent (no implied HTML/HEAD/BODY); returns the
    /// first new node or null.
    Node* createNodesUt(const wchar_t* source, int length, Node* parent) const;
    /// The first child of node when node is an element of the kind, else node.
    static Node* getElementFirstNode(Node* node, int kind);

    // --- Tree editing ---
    /// Whether node, put straight into container, needs a P around it: the
    /// document type lets container hold blocks only and node is a text or
    /// a text-level element.
    bool needP(Node* container, Node* node, bool flag) const;
    /// Inserts a new element of the kind (or el) at the point; returns it.
    Element* insertElement(Node* node, int offset, int flags, int kind, bool flag1, bool flag2) const;
    Element* insertElement(Node* node, int offset, int flags, Element* el, bool flag1, bool flag2) const;
    /// Inserts newNode at the point, splitting a text there.
    bool insertNodeAt(Node* node, int offset, Node* newNode) const;
    /// The element of kind from at node (or its nearest such ancestor) is
    /// replaced by a new element of kind to with the same attributes,
    /// dynamic mark and content. Returns the new element, null when none.
    Element* replaceTag(int from, int to, Node* node, bool flag1, bool flag2) const;
    /// newEl takes the place of oldEl, which is freed.
    bool replaceElement(Element* oldEl, Element* newEl) const;
    /// fresh, put right beside old to replace it, is written as old was:
    /// at old's place in the page (also before <html>, where leading JSP
    /// directives and beans stand) and, when old's end tag was left out,
    /// without one (fresh of old's kind). Call before old goes.
    void takePlaceOf(Node* fresh, const Node* old) const;
    /// Unwraps: node's children take its place, node is freed.
    bool deleteOnlySpecifiedNode(Node* node, bool flag) const;
    /// Moves first..last (siblings, in order; last null: to the end) right
    /// after ref.
    bool moveNodeAfter(Node* ref, Node* first, Node* last, bool flag) const;
    /// Moves first..last to the end of newParent.
    bool moveNodeParent(Node* newParent, Node* first, Node* last, bool flag) const;
    void deleteNodes(Node* node) const;
    bool deleteAllChild(Element* el, bool flag) const;
    /// The content of el becomes exactly text (a plain text).
    bool setOnlyTextUnderElement(Element* el, const std::wstring& text) const;
    /// A copy of node, not linked. A deep copy keeps the source text of the
    /// node as written.
    Node* copyNode(Node* node, bool deep, Node* unused1 = nullptr, Node* unused2 = nullptr) const;

    // --- The nest of style elements around a selection ---
    /// node (when an element) and its ancestors whose kind is one of kinds,
    /// innermost first.
    int getAllParentElementEx(std::vector<Element*>& result, Node* node, const std::vector<int>& kinds,
                              bool flag) const;
    /// el (new) takes node's content and becomes its only child.
    bool insertUnder(Node* node, Element* el) const;
    /// el (new) takes node's place and encloses it; returns el.
    Element* insertParent(Node* node, Element* el) const;
    Element* insertParent(Node* node, int kind, bool flag) const;
    /// Where an element of the (text-level) kind can go for node: node itself
    /// when it is a text or a text-level element that its parent lets hold
    /// one (the new element encloses it), or an element whose content may be
    /// text-level (the new element goes under it); null when neither.
    Node* getCanContainNode(Node* node, int kind, bool flag1, bool flag2) const;
    /// Unwraps the element of the kind at or above node; false when none.
    bool deleteElement(Node* node, int kind, bool flag) const;
    bool removeElement(Node* node, int kind, bool flag1, bool flag2) const;

    // --- Queries ---
    /// Appends the elements of the kind(s) under root (the document when
    /// null) in document order; returns how many.
    int getElementByTagId(std::vector<Element*>& list, int kind, bool flag, Node* root) const;
    int getElementByTagIdEx(std::vector<Element*>& list, const std::vector<int>& kinds, bool flag,
                            Node* root) const;
    /// The same with the first count of kinds (the kinds as an array and its length).
    int getElementByTagIdEx(std::vector<Element*>& list, const std::vector<int>& kinds, int count, bool flag,
                            Node* root) const;
    /// The elements under root that carry the attribute.
    int getElementByAttributrName(std::vector<Element*>& list, const std::wstring& name, Node* root) const;
    /// Another element of the document whose attribute has this value, or null.
    Element* validateAttribute(const Element* el, const std::wstring& name, const std::wstring& value) const;
    /// The elements in the editor's current selection (each element that
    /// starts inside it), in document order.
    std::vector<Element*> getSelections() const;
    /// The document's type is the EZweb one.
    bool is_ezweb_mode() const;

protected:
    Document* doc_;
};
