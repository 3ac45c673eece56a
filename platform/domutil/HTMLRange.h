#pragma once
// The selection handed to books and logical pages: the target node (what the
// dialog edits) and where it stands (the enclosing element, or, for a new
// node that is not linked yet, the point where it is going to be inserted).

#include "platform/dom/CharacterData.h"
#include "platform/dom/Element.h"
#include "platform/dom/Range.h"

namespace eAttr {

class HTMLRange {
public:
    HTMLRange() = default;
    /// target: a range whose start container is the target node (dom::Range(n, 0)
    /// designates n); where: the insertion point or selection around it.
    HTMLRange(const dom::Range& target, const dom::Range& where, int flags)
        : target_(target), where_(where), flags_(flags) {}

    const dom::Range& getTargetRange() const { return target_; }
    const dom::Range& getWhereRange() const { return where_; }
    int getFlags() const { return flags_; }

    /// The designated node, or null.
    Node* getTargetNode() const { return target_.getStartContainer(); }
    /// The designated node when it is of that kind, else null.
    Element* getTargetElement() const { return as<Element>(Node::ELEMENT_NODE); }
    Comment* getTargetComment() const { return as<Comment>(Node::COMMENT_NODE); }
    ProcessingInstruction* getTargetProcessingInstruction() const {
        return as<ProcessingInstruction>(Node::PROCESSING_INSTRUCTION_NODE);
    }

    /// The enclosing element: the parent element of a linked target; for a
    /// target that is not linked (a new element), the element at the second
    /// range's start (or the parent element of the text there). Null at the top.
    Element* getParentElement() const {
        Node* target = getTargetNode();
        if (target && target->hasAncestorDocument())
            return elementOrParent(target->getParentNode());
        return elementOrParent(where_.getStartContainer());
    }

private:
    template <class T>
    T* as(int type) const {
        Node* n = getTargetNode();
        return n && n->getNodeType() == type ? static_cast<T*>(n) : nullptr;
    }
    static Element* elementOrParent(Node* n) {
        for (; n; n = n->getParentNode())
            if (n->getNodeType() == Node::ELEMENT_NODE)
                return static_cast<Element*>(n);
        return nullptr;
    }

    dom::Range target_;
    dom::Range where_;
    int flags_ = 0;
};

}  // namespace eAttr
