#pragma once
// DomUtBaseCore: element helpers of the document utilities that need no
// document of their own. Writers report whether they changed anything.

#include <string>

#include "platform/dom/Element.h"

class DomUtBaseCore {
public:
    virtual ~DomUtBaseCore() = default;

    /// Sets a non-empty value, removes the attribute for an empty one.
    static bool setOrRemoveAttr(Element* el, const std::wstring& name, const std::wstring& value);
    /// flag set: the attribute as a name alone (kept when already present);
    /// flag clear: removed.
    static bool setOrRemoveBoolAttr(Element* el, const std::wstring& name, bool flag);
    static bool hasAttributes(const Element* el);
    /// Whether el carries an attribute other than name.
    static bool isOtherAttributeExist(const Element* el, const std::wstring& name);

    /// The nearest element of the kind at node (when includeSelf) or above it.
    static Element* isTagExist(int kind, const Node* node, bool includeSelf);
    /// Whether the element's tag can carry the attribute in some document
    /// type we know (the document's own type is CHisHTMLDocUtil's question).
    /// Tags that are no HTML can carry any attribute.
    static bool isAttributeDefined(const Element* el, const std::wstring& name);
    /// The start tag as written; with make, one made from the tag name and
    /// the attributes when the tag is implied.
    static std::wstring getTagString(const Element* el, bool make);

    /// Links newNode right after ref (under ref's parent); returns newNode,
    /// or null when it could not be linked.
    static Node* insertAfterUt(Node* newNode, Node* ref, Node* unused, bool flag);
    /// Links newNode as the first child of parent.
    static Node* insertFirstUt(Node* newNode, Node* parent, bool flag);
};
