/*
 * Editing operations of DomUtil on the current selection and on the document head. The selection
 * is read with host::getSelection. deleteSelection and the wrapping path of insertTag2Selection
 * write the result back with host::setSelection, so the caret or selection lands on the changed
 * content. Past their simple cases, both turn the selection ends into child points with
 * resolveSelection and work on the children of the two ends' common ancestor. listCheck strips
 * attributes the document type does not allow on a list and its items. writeHtmlToHead parses text
 * into a detached HEAD, checks it and only then replaces the real head's children.
 */
#include "platform/domutil/DomUtil.h"

#include <vector>

#include "host/doctypes/KindNames.h"
#include "host/domutil/DocumentContext.h"
#include "host/domutil/DomHelpers.h"
#include "host/domutil/TextPoint.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"

using host::du::ChildPoint;

namespace {

// Text and CDATA nodes both hold the character data that a selection offset counts into.
bool isTextNode(const Node* n) {
    return n && (n->getNodeType() == Node::TEXT_NODE || n->getNodeType() == Node::CDATA_SECTION_NODE);
}

// The selection's two ends as child points, the end resolved first so that
// splitting the start text cannot move it.
struct Ends {
    ChildPoint start;
    ChildPoint end;
};

Ends resolveSelection(const dom::Range& sel) {
    Ends ends;
    ends.end = host::du::resolvePoint(sel.getEndContainer(), sel.getEndOffset());
    ends.start = host::du::resolvePoint(sel.getStartContainer(), sel.getStartOffset());
    return ends;
}

}  // namespace

// Removes the selected content and returns the node the caret ends in, with offset set to the
// caret's offset in it. Returns null with offset 0 when there is no selection or no common
// ancestor. The three flags are unused, and a collapsed selection deletes nothing and only reports
// its start.
Node* DomUtil::deleteSelection(int& offset, bool, bool, bool) {
    dom::Range sel = host::getSelection(doc_);
    offset = 0;
    if (sel.isNull())
        return nullptr;
    Node* startNode = sel.getStartContainer();
    if (sel.isCollapsed()) {
        offset = sel.getStartOffset();
        return startNode;
    }
    // Inside one text: cut the characters out of it.
    if (startNode == sel.getEndContainer() && isTextNode(startNode)) {
        auto* text = static_cast<Text*>(startNode);
        std::wstring data = text->getData();
        // Both offsets go through snapTextOffset before cutting. A range that snaps to nothing
        // leaves the text unchanged but still moves the caret to from.
        int from = host::du::snapTextOffset(data, sel.getStartOffset());
        int to = host::du::snapTextOffset(data, sel.getEndOffset());
        if (to > from)
            text->setData(data.substr(0, from) + data.substr(to));
        offset = from;
        host::setSelection(doc_, dom::Range(text, from));
        return text;
    }
    Ends ends = resolveSelection(sel);
    Node* ps = ends.start.parent;
    Node* pe = ends.end.parent;
    Node* top = ps && pe ? host::du::commonAncestor(ps, pe) : nullptr;
    // A point that does not resolve, or two ends with no shared ancestor, stops here with nothing
    // deleted.
    if (!top)
        return nullptr;

    // Everything between the two points: what follows the start inside the
    // elements it lies in, the whole children of the common ancestor between
    // them, and what precedes the end inside its elements.
    std::vector<Node*> doomed;
    Node* from = ends.start.before;
    // Start side: the rest of the start parent from the start point, then every later sibling of
    // each ancestor below top. The top-level run then begins after the child of top that holds the
    // start.
    if (ps != top) {
        for (Node* n = ends.start.before; n; n = n->getNextSibling())
            doomed.push_back(n);
        for (Node* a = ps; a->getParentNode() != top; a = a->getParentNode())
            for (Node* n = a->getNextSibling(); n; n = n->getNextSibling())
                doomed.push_back(n);
        from = host::du::childOfAncestor(top, ps)->getNextSibling();
    }
    Node* to = ends.end.before;
    // End side mirrors it: what comes before the end point in its parent, and the earlier siblings
    // of each ancestor below top. The top-level run stops at the child of top that holds the end.
    if (pe != top) {
        for (Node* n = pe->getFirstChild(); n && n != ends.end.before; n = n->getNextSibling())
            doomed.push_back(n);
        for (Node* a = pe; a->getParentNode() != top; a = a->getParentNode())
            for (Node* n = a->getParentNode()->getFirstChild(); n && n != a; n = n->getNextSibling())
                doomed.push_back(n);
        to = host::du::childOfAncestor(top, pe);
    }
    // Example: with top's children A, B and C, the start inside A and the end inside C, this takes
    // only B whole. The parts of A and C come from the two loops above.
    for (Node* n = from; n && n != to; n = n->getNextSibling())
        doomed.push_back(n);

    // Where the selection stood: in the start text when it began inside one,
    // else after the node before the start point.
    Node* at = ps;
    int atOffset = 0;
    // The node just before the start point, worked out before anything is deleted.
    Node* before = ends.start.before ? ends.start.before->getPreviousSibling() : ps->getLastChild();
    // When the start lay inside a text split at the start point, that text is the node before the
    // point, and the caret goes to its end.
    if (isTextNode(startNode) && before == startNode) {
        at = startNode;
        atOffset = static_cast<int>(static_cast<Text*>(startNode)->getData().size());
    }
    for (Node* n : doomed)
        doc_->deleteNodes(n);
    // Otherwise the offset is a child index in ps, taken after the deletion: one past before, or 0
    // when the start was at the front. Example: if before is now the second child, the offset is
    // 2.
    if (at == ps)
        atOffset = before ? host::du::childIndex(before) + 1 : 0;
    offset = atOffset;
    host::setSelection(doc_, dom::Range(at, atOffset));
    return at;
}

// Wraps the selected content in el, which must not already be in a document, and selects el's
// whole content; the flag is unused. A collapsed selection inserts el at the caret instead.
bool DomUtil::insertTag2Selection(Element* el, bool) {
    dom::Range sel = host::getSelection(doc_);
    if (!el || sel.isNull() || el->hasAncestorDocument())
        return false;
    if (sel.isCollapsed())
        return insertTag(el, true, false, sel.getStartContainer(), sel.getStartOffset());
    Ends ends = resolveSelection(sel);
    Node* ps = ends.start.parent;
    Node* pe = ends.end.parent;
    Node* top = ps && pe ? host::du::commonAncestor(ps, pe) : nullptr;
    // Wrapping needs an element as the common ancestor, since el becomes one of its children.
    if (!top || top->getNodeType() != Node::ELEMENT_NODE)
        return false;
    // The run of top's children to wrap, widened to whole children of top.
    Node* first = ps == top ? ends.start.before : host::du::childOfAncestor(top, ps);
    Node* last = nullptr;
    if (pe == top)
        last = ends.end.before ? ends.end.before->getPreviousSibling() : top->getLastChild();
    else
        last = host::du::childOfAncestor(top, pe);
    // There is nothing to wrap when either end is missing, when the start sits at the end point,
    // or when the end comes before the start among top's children. In that case el is linked in at
    // the start point.
    bool empty = !first || !last || first == ends.end.before ||
                 (pe == top && host::du::childIndex(last) < host::du::childIndex(first));
    if (empty)
        return host::du::linkAt({top, first}, el) != nullptr;
    // Example: with top's children A, B, C, D and the selection from before B to before D, first
    // is B and last is C. el goes before B and takes B and C, and the selection becomes el from 0
    // to 2.
    if (!top->insertBefore(el, first))
        return false;
    for (Node* n = first; n;) {
        // next is read before the move, because appendChild takes n out of top's sibling chain.
        Node* next = n == last ? nullptr : n->getNextSibling();
        el->appendChild(n);
        n = next;
    }
    int count = 0;
    for (Node* n = el->getFirstChild(); n; n = n->getNextSibling())
        ++count;
    host::setSelection(doc_, dom::Range(el, 0, el, count));
    return true;
}

// The two flags are dropped and the insert goes through insertNodeAt.
bool DomUtil::insertTag(Element* el, bool, bool, Node* node, int offset) {
    return insertNodeAt(node, offset, el);
}

// The extra arguments are dropped and the insert goes through insertNodeAt.
bool DomUtil::insertNode(Node* node, int offset, int, Node* newNode, bool, bool) {
    return insertNodeAt(node, offset, newNode);
}

// Returns true when any attribute was removed from the list or its LI children. kind is the list
// kind being applied. Its tag must be known and defined in the document's type table, otherwise
// nothing changes.
bool DomUtil::listCheck(Element* list, int kind) {
    if (!list)
        return false;
    const auto& table = host::docTypeTableFor(doc_);
    auto listTag = host::htmlTagName(kind);
    bool changed = false;
    // Removes from el each attribute the table does not define for tag, and each one whose
    // non-empty value the table does not define.
    auto prune = [&](Element* el, std::wstring_view tag) {
        for (Attr* a : el->getAttrNodes()) {
            std::wstring name = a->getName();
            // Values the new kind does not take (an OL numbering on a UL item).
            bool keep = table.definesAttr(tag, name) &&
                        (!a->hasValue() || a->getValue().empty() || table.definesValue(tag, name, a->getValue()));
            if (!keep) {
                el->removeAttribute(name);
                changed = true;
            }
        }
    };
    if (listTag.empty() || !table.definesTag(listTag))
        return false;
    prune(list, listTag);
    // LI TYPE values depend on the list: disc/square/circle under UL, 1/a/i under OL.
    static const std::wstring_view kBulletTypes[] = {L"disc", L"square", L"circle"};
    for (Node* n = list->getFirstChild(); n; n = n->getNextSibling()) {
        Element* item = host::du::asElement(n);
        if (!item || item->getElementID() != ElementKind::LI)
            continue;
        prune(item, L"LI");
        auto type = item->getAttribute(L"TYPE");
        if (type.empty())
            continue;
        bool bullet = false;
        for (auto b : kBulletTypes)
            bullet = bullet || host::du::iequals(type, b);
        // Under OL a TYPE fits only when it is not a bullet name. Under any other kind it fits
        // only when it is one, compared case-insensitively.
        bool fits = kind == ElementKind::OL ? !bullet : bullet;
        if (!fits) {
            item->removeAttribute(L"TYPE");
            changed = true;
        }
    }
    return changed;
}

namespace {

/// Whether node may stand in a HEAD: the head's own elements, scripts and
/// objects, server-side and other non-HTML constructs, comments and white
/// space.
bool fitsInHead(const Node* node) {
    using namespace ElementKind;
    // Text fits only when it is all spaces, tabs and line breaks. Node types other than text and
    // element, such as comments, always fit.
    switch (node->getNodeType()) {
    case Node::TEXT_NODE: {
        std::wstring data = static_cast<const CharacterData*>(node)->getData();
        return data.find_first_not_of(L" \t\r\n") == std::wstring::npos;
    }
    case Node::ELEMENT_NODE: {
        int kind = static_cast<const Element*>(node)->getElementID();
        static const int kHeadKinds[] = {TITLE, BASE, META, LINK, STYLE, SCRIPT, NOSCRIPT, OBJECT, ISINDEX};
        for (int k : kHeadKinds)
            if (k == kind)
                return true;
        // Kinds of no HTML element (JSP, SSI, custom and unknown tags).
        return kind <= 0 || kind > RUBY;
    }
    default:
        return true;
    }
}

}  // namespace

// Joins the eDom source of each head child in order. The result is empty when there is no document
// or no head.
std::wstring DomUtil::readHtmlFromHead() const {
    Element* head = doc_ ? doc_->getHEADElement() : nullptr;
    std::wstring out;
    for (Node* n = head ? head->getFirstChild() : nullptr; n; n = n->getNextSibling())
        out += Zelopp::eDom::CGetSource(n);
    return out;
}

// Returns a message for the user, or an empty string on success; the flag is unused.
std::wstring DomUtil::writeHtmlToHead(const std::wstring& text, bool) {
    Element* head = doc_ ? doc_->getHEADElement() : nullptr;
    if (!head)
        return L"ページにヘッダー (HEAD) がありません。";
    // The text is parsed into a detached HEAD first, so a rejected text leaves the real head
    // untouched.
    Element* scratch = createElementbyId(ElementKind::HEAD);
    if (!scratch)
        return L"ヘッダーを読み込めません。";
    Node* first = text.empty() ? nullptr : createNodesUt(text.c_str(), static_cast<int>(text.size()), scratch);
    // An empty text skips parsing and so clears the head.
    if (!text.empty() && !first) {
        deleteNodes(scratch);
        return L"ヘッダーを読み込めません。";
    }
    // Only the top-level parsed nodes are checked. The first one that does not fit aborts the
    // write, and the message names its tag, or says it is text.
    for (Node* n = scratch->getFirstChild(); n; n = n->getNextSibling()) {
        if (fitsInHead(n))
            continue;
        std::wstring what = n->getNodeType() == Node::ELEMENT_NODE
                                ? L"<" + static_cast<Element*>(n)->getTagName() + L">"
                                : std::wstring(L"テキスト");
        deleteNodes(scratch);
        return L"ヘッダーに置けないもの (" + what + L") が含まれています。";
    }
    // The real head is emptied only after every node has passed. The parsed run then moves over
    // whole and the scratch element is discarded.
    deleteAllChild(head, false);
    if (Node* from = scratch->getFirstChild())
        moveNodeParent(head, from, scratch->getLastChild(), false);
    deleteNodes(scratch);
    return std::wstring();
}
