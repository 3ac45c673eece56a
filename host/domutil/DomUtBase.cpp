/*
 * Implements the generic document utility over the editor's DOM: creating nodes, editing
 * attributes, moving, replacing, unwrapping, deleting and copying nodes, and querying elements by
 * kind, by attribute and within the current selection. Copies and retagged elements are made by
 * parsing source text again in a scratch container, so the page's written form survives; a copy
 * node by node is the fallback. Queries by kind and by attribute over the whole page are cached in
 * process-wide tables that are tied to the document version and emptied when it changes. Host
 * documents are walked through their node cores, other DOMs through Node.
 */
#include "platform/domutil/DomUtBase.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <cwctype>

#include "host/doctypes/KindNames.h"
#include "host/domutil/DocumentContext.h"
#include "host/domutil/DomHelpers.h"
#include "host/dom/HostDocument.h"
#include "host/dom/HostElement.h"
#include "host/dom/NodeSource.h"
#include "host/domutil/TextPoint.h"
#include "platform/dom/DocumentVersion.h"
#include "platform/domutil/eDom.h"
#include "toolkit/CString.h"

using host::du::asElement;

// --- Creating and writing ---

bool DomUtBase::getSource(std::wstring& out, const Node* node, bool, bool) const {
    // out is assigned before the null check, so it is overwritten even when false is returned.
    // Both flags are ignored.
    out = host::sourceOf(node);
    return node != nullptr;
}

Element* DomUtBase::createElementbyId(int kind) const { return doc_ ? doc_->createDefElement(kind) : nullptr; }

// Blank text removes the attribute. Otherwise the value is trimmed and a trailing px in any case
// is dropped: " 12PX " stores "12". A lone "px" is kept, since stripping needs more than two
// characters. A value such as "50%" is refused unless unit is 1.
bool DomUtBase::setIntAttrValue(Element* el, const std::wstring& name, const std::wstring& text, int unit) const {
    if (!el)
        return false;
    auto begin = text.find_first_not_of(L" \t\r\n");
    if (begin == std::wstring::npos)
        return Zelopp::eDom::RemoveAttr(el, name);
    std::wstring value = text.substr(begin, text.find_last_not_of(L" \t\r\n") - begin + 1);
    if (value.size() > 2 && host::du::iequals(value.substr(value.size() - 2), L"px"))
        value.erase(value.size() - 2);
    if (value.back() == L'%' && unit != 1)
        return false;
    return Zelopp::eDom::SetAttrValue(el, name, value);
}

Text* DomUtBase::createTextNodeUt(const std::wstring& text, bool) const {
    return doc_ ? doc_->createTextNode(text) : nullptr;
}

// No document, a null source or a length of zero or less gives null without parsing.
Node* DomUtBase::createNodesUt(const wchar_t* source, int length, Node* parent) const {
    if (!doc_ || !source || length <= 0)
        return nullptr;
    return doc_->createNodes(source, length, parent, true);
}

// Descends one level only when node is of the given kind. Otherwise node itself is returned, null
// included.
Node* DomUtBase::getElementFirstNode(Node* node, int kind) {
    return host::du::isKind(node, kind) ? node->getFirstChild() : node;
}

// --- Tree editing ---

bool DomUtBase::needP(Node* container, Node* node, bool) const {
    // True only when the container's tag is block-only in the document's type table and node is
    // non-blank text or an inline element. For example, text "hi" directly in such a container
    // gives true, and a lone newline gives false.
    Element* box = asElement(container);
    if (!box || !node)
        return false;
    auto tag = host::htmlTagName(box->getElementID());
    if (tag.empty() || !host::docTypeTableFor(doc_).isBlockOnly(tag))
        return false;
    if (host::du::isTextLike(node))
        return !host::du::isBlankText(node);
    Element* el = asElement(node);
    return el && host::isInlineKind(el->getElementID());
}

// If the element overload fails, the element just made is freed, so nothing is left unlinked.
Element* DomUtBase::insertElement(Node* node, int offset, int flags, int kind, bool flag1, bool flag2) const {
    Element* el = createElementbyId(kind);
    if (!el)
        return nullptr;
    if (insertElement(node, offset, flags, el, flag1, flag2))
        return el;
    doc_->deleteNodes(el);
    return nullptr;
}

Element* DomUtBase::insertElement(Node* node, int offset, int, Element* el, bool, bool) const {
    return insertNodeAt(node, offset, el) ? el : nullptr;
}

// A null result from linkAt at the resolved point counts as failure.
bool DomUtBase::insertNodeAt(Node* node, int offset, Node* newNode) const {
    if (!node || !newNode)
        return false;
    return host::du::linkAt(host::du::resolvePoint(node, offset), newNode) != nullptr;
}

namespace {

/// The start tag source with its name replaced ("<sup id=s1>", "sub" gives
/// "<sub id=s1>"); empty when the source does not begin with the name.
std::wstring retaggedStart(const std::wstring& start, const std::wstring& oldName, const std::wstring& newName) {
    // Needs '<', the old name and at least one more character, and the name must end at '>', '/'
    // or white space. So "<supx>" with the old name sup gives empty.
    if (start.size() < oldName.size() + 2 || start[0] != L'<')
        return {};
    if (!zel::equalsNoCase(std::wstring_view(start).substr(1, oldName.size()), oldName))
        return {};
    wchar_t after = start[1 + oldName.size()];
    if (after != L'>' && after != L'/' && !std::iswspace(after))
        return {};
    return L"<" + newName + start.substr(1 + oldName.size());
}

/// old as a new element named like fresh with old's start tag as written:
/// unlinked and empty; null when the tag cannot be read back as one.
Element* retaggedCopy(const DomUtBase& util, Document& doc, Element* old, Element* fresh) {
    // Parsed in a scratch copy of the parent, so the tag is read in the
    // context it goes into.
    std::wstring source = retaggedStart(old->getStartSource(), old->getTagName(), fresh->getTagName());
    // The scratch container is a shallow copy of old's parent. An empty retag, or an old element
    // with no parent, ends here.
    Node* scratch = source.empty() ? nullptr : util.copyNode(old->getParentNode(), false);
    if (!scratch)
        return nullptr;
    Node* made = doc.createNodes(source.c_str(), static_cast<int>(source.size()), scratch, true);
    // Accepted only when the parse yields exactly one element of the new kind with no children.
    // Anything else is dropped along with the scratch container.
    Element* el = made && !made->getNextSibling() ? asElement(made) : nullptr;
    if (el && el->getElementID() == fresh->getElementID() && !el->hasChildNodes())
        scratch->removeChild(el);
    else
        el = nullptr;
    doc.deleteNodes(scratch);
    return el;
}

}  // namespace

Element* DomUtBase::replaceTag(int from, int to, Node* node, bool, bool) const {
    Element* old = isTagExist(from, node, true);
    Node* parent = old ? old->getParentNode() : nullptr;
    // An element with no parent cannot be swapped in place, so it is refused.
    if (!parent)
        return nullptr;
    Element* el = createElementbyId(to);
    if (!el)
        return nullptr;
    // The attributes stay as they were written (quotes, case, spacing); a
    // start tag that cannot be read again has them copied one by one.
    if (Element* same = retaggedCopy(*this, *doc_, old, el)) {
        // The freshly made element served only to give the new tag name and kind, and is freed.
        doc_->deleteNodes(el);
        el = same;
    } else {
        for (Attr* a : old->getAttrNodes()) {
            if (a->hasValue())
                el->setAttribute(a->getName(), a->getValue());
            else
                el->setAttributeNameOnly(a->getName());
        }
    }
    // The dynamic flag is carried over but never cleared: a new element already dynamic stays so.
    if (old->isDynamicElement() && !el->isDynamicElement())
        el->setDynamicElement(true);
    // The new element goes in before old, and old's children then move across in order. This
    // leaves old empty when it is freed.
    parent->insertBefore(el, old);
    while (Node* child = old->getFirstChild())
        el->appendChild(child);
    doc_->deleteNodes(old);
    return el;
}

bool DomUtBase::replaceElement(Element* oldEl, Element* newEl) const {
    Node* parent = oldEl ? oldEl->getParentNode() : nullptr;
    if (!parent || !newEl || oldEl == newEl)
        return false;
    // newEl is linked before oldEl is freed, so a failed insert leaves the tree as it was. oldEl's
    // children are not moved to newEl.
    if (!parent->insertBefore(newEl, oldEl))
        return false;
    doc_->deleteNodes(oldEl);
    return true;
}

void DomUtBase::takePlaceOf(Node* fresh, const Node* old) const {
    if (!fresh || !old)
        return;
    // Only a host document hands over the old node's place. With other documents that step is
    // skipped, but the end-tag choice is still copied between elements.
    if (auto* d = dynamic_cast<host::HostDocument*>(doc_))
        d->handOverPlace(host::core(fresh), host::core(old));
    if (fresh->getNodeType() == Node::ELEMENT_NODE && old->getNodeType() == Node::ELEMENT_NODE)
        host::keepEndTagChoice(static_cast<Element*>(fresh), static_cast<const Element*>(old));
}

bool DomUtBase::deleteOnlySpecifiedNode(Node* node, bool) const {
    Node* parent = node ? node->getParentNode() : nullptr;
    if (!parent)
        return false;
    // Children move out in order before node. For example, <b>x<i>y</i></b> leaves x<i>y</i> where
    // the b stood.
    while (Node* child = node->getFirstChild())
        parent->insertBefore(child, node);
    doc_->deleteNodes(node);
    return true;
}

namespace {

// first..last as a list of siblings (last null or not among them: to the end).
std::vector<Node*> siblingRun(Node* first, Node* last) {
    std::vector<Node*> run;
    for (Node* n = first; n; n = n->getNextSibling()) {
        run.push_back(n);
        if (n == last)
            break;
    }
    return run;
}

}  // namespace

bool DomUtBase::moveNodeAfter(Node* ref, Node* first, Node* last, bool) const {
    Node* parent = ref ? ref->getParentNode() : nullptr;
    if (!parent || !first)
        return false;
    Node* anchor = ref;
    // Each moved node becomes the anchor for the next, so the run keeps its order after ref.
    // Meeting ref itself stops the move, and nodes moved before it stay where they went.
    for (Node* n : siblingRun(first, last)) {
        if (n == ref || !parent->insertAfter(n, anchor))
            return false;
        anchor = n;
    }
    return true;
}

bool DomUtBase::moveNodeParent(Node* newParent, Node* first, Node* last, bool) const {
    if (!newParent || !first)
        return false;
    // Appended in order at the end of newParent. A failure stops the loop, and earlier nodes stay
    // moved.
    for (Node* n : siblingRun(first, last))
        if (!newParent->appendChild(n))
            return false;
    return true;
}

void DomUtBase::deleteNodes(Node* node) const {
    if (node && doc_)
        doc_->deleteNodes(node);
}

// True only when at least one child went; an empty or null element gives false.
bool DomUtBase::deleteAllChild(Element* el, bool) const { return host::du::deleteChildren(el) > 0; }

bool DomUtBase::setOnlyTextUnderElement(Element* el, const std::wstring& text) const {
    if (!el)
        return false;
    // False when nothing would change: the only child is already a text node with exactly this
    // text, or the element is empty and the text is empty.
    Node* only = el->getFirstChild();
    if (only && !only->getNextSibling() && only->getNodeType() == Node::TEXT_NODE &&
        static_cast<Text*>(only)->getText() == text)
        return false;
    if (!only && text.empty())
        return false;
    host::du::deleteChildren(el);
    if (text.empty())
        return true;
    if (Text* t = doc_->createTextNode(text))
        el->appendChild(t);
    return true;
}

namespace {

// Elements keep their name, attributes (valueless ones stay valueless), dynamic flag and JSP
// script data. Text and CDATA both become text nodes with the same data. Comments keep their data
// and JSP format. Other node types give null.
Node* shallowCopy(Document* doc, Node* node) {
    switch (node->getNodeType()) {
    case Node::ELEMENT_NODE: {
        auto* old = static_cast<Element*>(node);
        Element* el = doc->createElement(old->getTagName());
        if (!el)
            return nullptr;
        for (Attr* a : old->getAttrNodes()) {
            if (a->hasValue())
                el->setAttribute(a->getName(), a->getValue());
            else
                el->setAttributeNameOnly(a->getName());
        }
        if (old->isDynamicElement())
            el->setDynamicElement(true);
        if (auto script = old->getJSPScriptData(); !script.empty())
            el->setJSPScriptData(script);
        return el;
    }
    case Node::TEXT_NODE:
    case Node::CDATA_SECTION_NODE: {
        Text* t = doc->createTextNode(L"");
        if (t)
            t->setData(static_cast<Text*>(node)->getData());
        return t;
    }
    case Node::COMMENT_NODE: {
        auto* old = static_cast<Comment*>(node);
        Comment* c = doc->createComment(old->getData());
        if (c && old->isJSPFormat())
            c->setJSPFormat(true);
        return c;
    }
    default:
        return nullptr;
    }
}

// Children that give null are skipped, so the copy can have fewer children than node.
Node* structuralCopy(Document* doc, Node* node) {
    Node* copy = shallowCopy(doc, node);
    if (!copy)
        return nullptr;
    for (Node* child = node->getFirstChild(); child; child = child->getNextSibling())
        if (Node* c = structuralCopy(doc, child))
            copy->appendChild(c);
    return copy;
}

}  // namespace

Node* DomUtBase::copyNode(Node* node, bool deep, Node*, Node*) const {
    if (!node || !doc_)
        return nullptr;
    // Shallow copies and deep copies of non-elements never parse again: they use shallowCopy or
    // structuralCopy directly.
    if (!deep || node->getNodeType() != Node::ELEMENT_NODE)
        return deep ? structuralCopy(doc_, node) : shallowCopy(doc_, node);
    // Parse the node's own source in a scratch container of its parent's
    // kind, so that the copy keeps the text of the page as written.
    Element* parent = asElement(node->getParentNode());
    // Without an element parent, a default element of kind 28 serves as the scratch container.
    Element* box = parent ? static_cast<Element*>(shallowCopy(doc_, parent)) : doc_->createDefElement(28);
    if (box) {
        std::wstring source = host::sourceOf(node);
        Node* first = createNodesUt(source.c_str(), static_cast<int>(source.size()), box);
        // The parsed node is used only when it is the box's single child and an element of the
        // same kind as node. Otherwise the copy falls back to structuralCopy.
        bool single = first && first == box->getFirstChild() && !first->getNextSibling();
        Element* copy = single ? asElement(first) : nullptr;
        if (copy && copy->getElementID() == static_cast<Element*>(node)->getElementID()) {
            if (static_cast<Element*>(node)->isDynamicElement())
                copy->setDynamicElement(true);
            // The copy is unlinked before the box is freed, so it survives the delete.
            box->removeChild(copy);
            doc_->deleteNodes(box);
            return copy;
        }
        doc_->deleteNodes(box);
    }
    return structuralCopy(doc_, node);
}

// --- Queries ---

int DomUtBase::getElementByTagId(std::vector<Element*>& list, int kind, bool flag, Node* root) const {
    // Passes the one kind on as a list, so it shares the cache of the list form.
    return getElementByTagIdEx(list, {kind}, flag, root);
}

namespace {

// The elements of some kinds over the whole page, kept like the attribute
// scans below: the dialogs of forms, tables and frames ask again each time.
struct KindScans {
    // A version of 0 means no cached answers. Keys are the kind lists as given, so {5, 7} and {7,
    // 5} are separate entries.
    std::uint64_t version = 0;
    std::map<std::vector<int>, std::vector<Element*>> byKinds;
};

KindScans& kindScans() {
    static KindScans scans;
    return scans;
}

/// The elements of the kinds under root (the document when null), in
/// document order. Over the whole of one of our pages the census tells how
/// many there are: none costs no walk, and the walk ends at the last one;
/// the kinds it keeps in order since the load cost no walk at all.
std::vector<Element*> elementsOfKinds(Document* doc, Node* root, const std::vector<int>& kinds) {
    std::vector<Element*> found;
    Node* from = root ? root : doc;
    // A null core means the nodes are not the host's, so the public walk is used and every
    // descendant is checked.
    const host::NodeCore* top = host::core(from);
    if (!top) {
        host::du::forEachDescendant(from, [&](Node* n) {
            Element* e = asElement(n);
            if (e && std::find(kinds.begin(), kinds.end(), e->getElementID()) != kinds.end())
                found.push_back(e);
            return true;
        });
        return found;
    }
    // SIZE_MAX lets a walk under a subtree run to its end. Over a whole host document it becomes
    // the total count, so the walk stops at the last match.
    std::size_t wanted = SIZE_MAX;
    if (top->type == Node::DOCUMENT_NODE) {
        auto* whole = static_cast<const host::HostDocument*>(top);
        wanted = 0;
        // Repeated kinds are counted once: kinds {5, 7, 5} add the counts of 5 and 7 only.
        for (std::size_t i = 0; i < kinds.size(); ++i)
            if (std::find(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(i), kinds[i]) ==
                kinds.begin() + static_cast<std::ptrdiff_t>(i))
                wanted += whole->kindCount(kinds[i]);
        found.reserve(wanted);
        // Kinds the page keeps in order since the load are read from there.
        const auto* listed = whole->listedInOrder();
        // The ordered list is used only when every requested kind is one the census lists, since
        // any other kind would be absent from it.
        if (listed && std::all_of(kinds.begin(), kinds.end(), host::KindCensus::listed)) {
            for (const host::NodeCore* n : *listed)
                if (std::find(kinds.begin(), kinds.end(), n->elementKind) != kinds.end())
                    found.push_back(static_cast<host::HostElement*>(const_cast<host::NodeCore*>(n)));
            return found;
        }
    }
    const host::HostDocument* page = top->doc();
    // Walks the host's cores in tree order under top, bounded by top, without calls through Node.
    for (const host::NodeCore* n = top->first(); n && found.size() < wanted; n = page->nextInTree(n, top)) {
        if (n->type == Node::ELEMENT_NODE && std::find(kinds.begin(), kinds.end(), n->elementKind) != kinds.end())
            found.push_back(static_cast<host::HostElement*>(const_cast<host::NodeCore*>(n)));
    }
    return found;
}

}  // namespace

int DomUtBase::getElementByTagIdEx(std::vector<Element*>& list, const std::vector<int>& kinds, bool,
                                   Node* root) const {
    // Only queries over the whole document (null root) with a nonzero version use the cache. A new
    // version empties it first.
    std::uint64_t version = root ? 0 : documentVersion(doc_);
    KindScans& scans = kindScans();
    if (version != 0 && scans.version != version) {
        scans.byKinds.clear();
        scans.version = version;
    }
    if (version != 0) {
        if (auto it = scans.byKinds.find(kinds); it != scans.byKinds.end()) {
            // Results are appended to list rather than replacing it. The count covers only this
            // call's elements.
            list.insert(list.end(), it->second.begin(), it->second.end());
            return static_cast<int>(it->second.size());
        }
    }
    std::vector<Element*> found = elementsOfKinds(doc_, root, kinds);
    list.insert(list.end(), found.begin(), found.end());
    int count = static_cast<int>(found.size());
    if (version != 0)
        scans.byKinds[kinds] = std::move(found);
    return count;
}

int DomUtBase::getElementByTagIdEx(std::vector<Element*>& list, const std::vector<int>& kinds, int count, bool flag,
                                   Node* root) const {
    // count is clamped to the list size: count 5 with three kinds uses all three, and -1 uses
    // none, which finds nothing.
    auto end = kinds.begin() + std::clamp(count, 0, static_cast<int>(kinds.size()));
    return getElementByTagIdEx(list, std::vector<int>(kinds.begin(), end), flag, root);
}

namespace {

// The elements with an attribute, gathered over the whole page: every
// dialog asks for the same few (ID, NAME, HREF...) and the answer stays good
// until the page changes. Versions differ between documents, so one page's
// answer never serves another.
struct AttributeScans {
    std::uint64_t version = 0;
    std::map<std::wstring, std::vector<Element*>> byName;
};

AttributeScans& attributeScans() {
    static AttributeScans scans;
    return scans;
}

}  // namespace

int DomUtBase::getElementByAttributrName(std::vector<Element*>& list, const std::wstring& name, Node* root) const {
    std::uint64_t version = root ? 0 : documentVersion(doc_);
    AttributeScans& scans = attributeScans();
    if (version != 0 && scans.version != version) {
        scans.byName.clear();
        scans.version = version;
    }
    // The cache key is the name in upper case, so NAME and name share one entry.
    std::wstring key = host::du::toUpper(name);
    if (version != 0) {
        if (auto it = scans.byName.find(key); it != scans.byName.end()) {
            list.insert(list.end(), it->second.begin(), it->second.end());
            return static_cast<int>(it->second.size());
        }
    }
    std::vector<Element*> found;
    // The name is encoded once for the whole page, and each start tag is
    // read where it lies.
    auto* hostDoc = dynamic_cast<host::HostDocument*>(doc_);
    // Unmappable characters become question marks in the encoded name that each start tag is
    // checked against.
    std::string bytes = hostDoc ? hostDoc->encode(name, host::Encoding::Unmappable::Question) : std::string();
    Node* from = root ? root : doc_;
    const host::NodeCore* top = hostDoc ? host::core(from) : nullptr;
    // Cores are walked only when the root belongs to this very host document. Otherwise the public
    // walk below is used.
    if (top && top->doc() == hostDoc) {
        // Our own nodes: walked without a call through Node per node.
        for (const host::NodeCore* n = top->first(); n; n = hostDoc->nextInTree(n, top)) {
            if (n->type != Node::ELEMENT_NODE)
                continue;
            auto* he = static_cast<host::HostElement*>(const_cast<host::NodeCore*>(n));
            if (he->hasAttrBytes(bytes))
                found.push_back(he);
        }
    } else {
        host::du::forEachDescendant(from, [&](Node* n) {
            Element* e = asElement(n);
            if (!e)
                return true;
            auto* he = hostDoc ? dynamic_cast<host::HostElement*>(e) : nullptr;
            // Host elements still match on the encoded bytes; other elements fall back to looking
            // up the attribute node by name.
            if (he ? he->hasAttrBytes(bytes) : e->getAttributeNode(name) != nullptr)
                found.push_back(e);
            return true;
        });
    }
    list.insert(list.end(), found.begin(), found.end());
    int count = static_cast<int>(found.size());
    if (version != 0)
        scans.byName[key] = std::move(found);
    return count;
}

// Walks the whole document and stops at the first other element with the attribute and exactly
// this value, compared with case. Null means the value is unique.
Element* DomUtBase::validateAttribute(const Element* el, const std::wstring& name, const std::wstring& value) const {
    Element* other = nullptr;
    host::du::forEachDescendant(doc_, [&](Node* n) {
        Element* e = asElement(n);
        if (e && e != el && e->getAttributeNode(name) && e->getAttribute(name) == value)
            other = e;
        return other == nullptr;
    });
    return other;
}

namespace {

// The node that follows n's subtree in document order, or null.
Node* nextAfterSubtree(Node* n) {
    // Climbs until some ancestor has a next sibling. For the last child of BODY's last child, this
    // returns BODY's next sibling.
    for (; n; n = n->getParentNode())
        if (Node* next = n->getNextSibling())
            return next;
    return nullptr;
}

// The node at a boundary point: the child at the offset of an element, the
// text itself; for an offset past the last child, what follows the element.
Node* nodeAtPoint(Node* container, int offset) {
    // Text and other non-containers are their own point. For containers, offset counts child
    // nodes, so offset 2 is the third child.
    int type = container->getNodeType();
    if (type != Node::ELEMENT_NODE && type != Node::DOCUMENT_NODE)
        return container;
    Node* child = container->getFirstChild();
    for (int i = 0; child && i < offset; ++i)
        child = child->getNextSibling();
    return child ? child : nextAfterSubtree(container);
}

}  // namespace

std::vector<Element*> DomUtBase::getSelections() const {
    std::vector<Element*> out;
    dom::Range sel = host::getSelection(doc_);
    // No selection, or a collapsed one, gives an empty list.
    if (sel.isNull() || sel.isCollapsed())
        return out;
    Node* from = nodeAtPoint(sel.getStartContainer(), sel.getStartOffset());
    Node* end = sel.getEndContainer();
    bool endIsText = end->getNodeType() != Node::ELEMENT_NODE && end->getNodeType() != Node::DOCUMENT_NODE;
    // For a text end the walk stops after the text's subtree. For an element end it stops at the
    // node at the end offset, which is left out.
    Node* stop = endIsText ? nextAfterSubtree(end) : nodeAtPoint(end, sel.getEndOffset());
    bool inside = false;
    host::du::forEachDescendant(doc_, [&](Node* n) {
        if (n == stop)
            return false;
        // Once the start node is met, every later element is collected until stop. Ancestors of
        // the start are visited earlier and are not included.
        inside = inside || n == from;
        if (inside)
            if (Element* el = asElement(n))
                out.push_back(el);
        return true;
    });
    return out;
}

bool DomUtBase::is_ezweb_mode() const {
    // False when no utility is registered for the document.
    const CHisHTMLDocUtil* util = host::getDocUtil(doc_);
    return util && util->isEzwebDocType();
}
