#pragma once
// DomUtil: the editing operations on the editor's selection of a document
// (delete it, wrap it in an element, insert at a point) and list checks.
// The selection is the host's current selection of the document.

#include "platform/domutil/DomUtBase.h"

class CCSSDataManager;

class DomUtil : public DomUtBase {
public:
    /// Neither is owned; cssData may be null.
    DomUtil(Document* doc, CCSSDataManager* cssData) : DomUtBase(doc), cssData_(cssData) {}

    /// Deletes the selected content. Returns the node and sets offset to
    /// where the selection stood (the selection itself when it is empty);
    /// null without a selection.
    Node* deleteSelection(int& offset, bool flag1, bool flag2, bool flag3);
    Node* deleteSelection(int* offset, bool flag1, bool flag2, bool flag3) {
        int dummy = 0;
        return deleteSelection(offset ? *offset : dummy, flag1, flag2, flag3);
    }
    /// el (new, not linked) encloses the selection. A selection that starts
    /// or ends inside an element it does not wholly cover is widened to
    /// cover that element. An empty selection gets el inserted at the caret.
    bool insertTag2Selection(Element* el, bool flag);
    /// Inserts el at the point (node, offset).
    bool insertTag(Element* el, bool flag1, bool flag2, Node* node, int offset);
    bool insertNode(Node* node, int offset, int flags, Node* newNode, bool flag1, bool flag2);
    /// After a list changed kind: removes the attributes of the list and its
    /// items that the document type does not define for the new kind.
    bool listCheck(Element* list, int kind);

    CCSSDataManager* getCssData() const { return cssData_; }

private:
    CCSSDataManager* cssData_;
};
