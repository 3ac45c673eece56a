#pragma once
// The page being edited. The document owns every node it creates.

#include <string>

#include "platform/dom/CharacterData.h"
#include "platform/dom/Element.h"
#include "platform/dom/Node.h"

class Document : public Node {
public:
    // New nodes outside the tree; null on failure.
    /// A new element of the kind, with its usual tag name and no attributes.
    virtual Element* createDefElement(int kind) = 0;
    /// A new element by tag name (custom tags, unknown tags); the kind
    /// follows from the name and the page's taglib prefixes.
    virtual Element* createElement(const std::wstring& tagName) = 0;
    virtual Comment* createComment(const std::wstring& text) = 0;
    /// A text node holding the plain text (written with references where needed).
    virtual Text* createTextNode(const std::wstring& text) = 0;

    /// Parses source (length characters) and appends the nodes under parent
    /// (the document itself when null). Returns the first new node, or null
    /// when nothing was made. With asFragment, implied HTML/HEAD/BODY are not
    /// added around the nodes.
    virtual Node* createNodes(const wchar_t* source, int length, Node* parent, bool asFragment) = 0;
    /// Unlinks the node if linked and frees it with its subtree.
    virtual void deleteNodes(Node* node) = 0;

    /// The HTML, HEAD and BODY elements (implied ones too); null when the
    /// page has none (a plain XML document, a frameset has no BODY).
    virtual Element* getHTMLElement() const = 0;
    virtual Element* getHEADElement() const = 0;
    virtual Element* getBODYElement() const = 0;
    /// The DOCTYPE declaration, or null.
    virtual DocumentType* getDoctype() const = 0;

    /// Undo recording: while disabled, changes are not added to the undo history.
    virtual void enableRecord(bool enable) = 0;
    virtual bool isRecordEnabled() const = 0;
    /// Puts the host's source cursor on the node.
    virtual void setSourceCursor(Node* node, int offset) = 0;

    /// XHTML: the page is written as well-formed XML.
    virtual bool isWellFormed() const = 0;
    virtual void wellFormed(bool wellFormed) = 0;
};
