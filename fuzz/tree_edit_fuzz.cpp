// Tree edits through the model with the change record on. After each edit:
// the selectors of elements (as the record gives them) match a count of
// their siblings done the slow way, and name exactly their element; the
// kinds stamp moves when the kinds the page holds change. At the end the
// page saves and reads back.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/dom/ChangeRecord.h"
#include "host/dom/HostDocument.h"
#include "host/dom/NodeSource.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"

namespace {

// Prints the failing expression and line, then aborts so the fuzzer records a crash; the do/while
// wrapper makes it act as one statement after an unbraced if.
#define check(ok)                                                                 \
    do {                                                                          \
        if (!(ok)) {                                                              \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #ok); \
            std::abort();                                                         \
        }                                                                         \
    } while (0)

/// Tag names for generated pages and new elements: mixed case, the same
/// name in two cases, non-ASCII names, and names of the structural elements.
const wchar_t* const kNames[] = {
    L"p",  L"P",  L"div", L"DiV", L"span", L"li", L"\u00e9t\u00e9", L"\u00c9t\u00e9", L"\u05d0", L"x-\u4e2d",
    L"td", L"a",  L"b",   L"c:out", L"jsp:text", L"body", L"head", L"html",
};
// generatedPage draws only from the first ten names, so the structural and prefixed names reach
// the tree only through name() in edits.
constexpr std::size_t kPageNames = 10;  // the first ones: ordinary page content

/// Snippets typed as fragments.
const wchar_t* const kFragments[] = {
    L"<p>one</p><P>two</P>",
    L"<div><span>a</span>b<!-- c --></div>",
    L"text <b>bold</b> <%-- jsp --%>",
    L"<li>x<li>y<li>z",
    L"<\u00e9t\u00e9>\u00e9</\u00e9t\u00e9>",
    L"<a href=x>open",
    L"<%= expr %><% code %>",
    L"<c:out value=\"v\"/><jsp:text>t</jsp:text>",
    L"<td>cell</td>",
    L"<!-- a --><!-- b -->",
};

// Encodes each wchar_t by its value alone: one byte below 0x80, two below 0x800, three otherwise.
// For 0x100 the bytes are 0xC4 (0xC0 | 4) and 0x80; for 0x800 they are 0xE0, 0xA0, 0x80.
std::string utf8(const std::wstring& w) {
    std::string out;
    for (wchar_t c : w) {
        auto u = static_cast<uint32_t>(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

/// A page whose BODY holds many children of a few names, with text and
/// comments between them and now and then a child of their own.
std::string generatedPage(FuzzedDataProvider& in) {
    std::string page = "<html><head><meta charset=\"utf-8\"><title>t</title></head><body>\n";
    // At most 120 children keep generated pages well under the 4000-node limit above which
    // checkSelectors skips its slow count.
    int children = in.ConsumeIntegralInRange(0, 120);
    for (int i = 0; i < children; ++i) {
        std::string name = utf8(kNames[in.ConsumeIntegralInRange<std::size_t>(0, kPageNames - 1)]);
        page += "<" + name + ">";
        if (in.ConsumeBool()) {
            std::string inner = utf8(kNames[in.ConsumeIntegralInRange<std::size_t>(0, kPageNames - 1)]);
            page += "<" + inner + ">in</" + inner + ">";
        }
        page += "</" + name + ">";
        // Varies what sits between same-named siblings: a newline text node, an HTML comment, a
        // JSP comment or nothing.
        switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            page += "\n";
            break;
        case 1:
            page += "<!-- c -->";
            break;
        case 2:
            page += "<%-- j --%>";
            break;
        default:
            break;
        }
    }
    page += "</body></html>\n";
    return page;
}

// Folds only A to Z, so names differing in the case of non-ASCII letters stay distinct when
// siblings are counted.
std::wstring lowerAscii(std::wstring s) {
    for (wchar_t& c : s)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return s;
}

class Session {
public:
    Session(FuzzedDataProvider& in, Document& doc)
        : in_(in), doc_(doc), hdoc_(static_cast<host::HostDocument&>(doc)) {}

    void run();

private:
    // ---- the slow way ------------------------------------------------------
    bool inPage(const Node* n) const {
        // Nodes in loose subtrees reach a null parent before the document and answer false.
        for (; n; n = n->getParentNode())
            if (n == &doc_)
                return true;
        return false;
    }

    /// The step of an element among its siblings, by counting them.
    static std::wstring slowStep(const Element* el) {
        std::wstring name = lowerAscii(el->getTagName());
        int index = 0, total = 0;
        for (Node* s = el->getParentNode()->getFirstChild(); s; s = s->getNextSibling()) {
            if (s->getNodeType() != Node::ELEMENT_NODE || lowerAscii(static_cast<Element*>(s)->getTagName()) != name)
                continue;
            ++total;
            if (s == el)
                index = total;
        }
        // index is the 1-based position among siblings of the same folded name, and total is how
        // many there are. With three P or p siblings and el the second, the step is "p:nth(2)"; a
        // name with no same-named sibling stays bare.
        return total > 1 ? name + L":nth(" + std::to_wstring(index) + L")" : name;
    }

    std::wstring slowSelector(const Node* n) const {
        // Null, non-elements and nodes outside the page get an empty selector, which slowDescribe
        // replaces with the tag name.
        if (!n || n->getNodeType() != Node::ELEMENT_NODE || !inPage(n))
            return {};
        const Node* html = doc_.getHTMLElement();
        const Node* head = doc_.getHEADElement();
        const Node* body = doc_.getBODYElement();
        auto structural = [&](const Node* e) -> std::wstring {
            if (e == html)
                return L"html";
            if (e == head)
                return L"head";
            if (e == body)
                return L"body";
            return {};
        };
        if (std::wstring s = structural(n); !s.empty())
            return s;
        std::vector<const Element*> chain;
        const Node* top = n;
        // Climbs until a non-element or a structural element, collecting the path innermost first;
        // chain is never empty because n itself is not structural.
        for (; top->getNodeType() == Node::ELEMENT_NODE && structural(top).empty(); top = top->getParentNode())
            chain.push_back(static_cast<const Element*>(top));
        // The prefix depends on where the climb stopped: "/" at the document, nothing under BODY,
        // otherwise the role and a space, so a lone title under HEAD reads "head title".
        std::wstring out = top == &doc_ ? L"/" : top == body ? L"" : structural(top) + L" ";
        // Under BODY, a first step that reads as a structural element is
        // written after "body ".
        std::wstring first = lowerAscii(chain.back()->getTagName());
        if (top == body && (first == L"html" || first == L"head" || first == L"body"))
            out = L"body ";
        // Walks chain from its back so steps are written outermost first. A lone span inside the
        // second of two divs under BODY gives "div:nth(2) span".
        for (std::size_t i = chain.size(); i-- > 0;) {
            out += slowStep(chain[i]);
            if (i)
                out += L" ";
        }
        return out;
    }

    /// What the record says of a node, the slow way.
    std::wstring slowDescribe(const Node* n) const {
        if (n == &doc_)
            return L"#document";
        if (n->getNodeType() == Node::ELEMENT_NODE) {
            std::wstring s = slowSelector(n);
            return s.empty() ? static_cast<const Element*>(n)->getTagName() : s;
        }
        const Node* p = n->getParentNode();
        if (p && p->getNodeType() == Node::ELEMENT_NODE)
            return n->getNodeName() + L" in " + slowDescribe(p);
        return n->getNodeName();
    }

    // ---- the nodes at hand -------------------------------------------------
    static void collect(Node* root, std::vector<Node*>& out) {
        // Walks root's subtree in tree order, root first, with nextInTree bounded by the root so
        // the walk stops at the subtree's end.
        const host::NodeCore* r = host::core(root);
        for (host::NodeCore* n = const_cast<host::NodeCore*>(r); n; n = n->nextInTree(r))
            out.push_back(n->node());
    }
    /// Every node in the page (the document first) and in the loose
    /// subtrees made or unlinked here.
    std::vector<Node*> pool() {
        std::vector<Node*> out;
        // Loose roots linked somewhere since are reached from there.
        std::erase_if(loose_, [](Node* n) { return n->getParentNode() != nullptr; });
        collect(&doc_, out);
        for (Node* l : loose_)
            collect(l, out);
        return out;
    }
    Node* pick(const std::vector<Node*>& nodes) {
        if (nodes.empty())
            return nullptr;
        // The 16-bit draw is reduced modulo the size: with 5 nodes a draw of 12 picks nodes[2].
        // pool always holds the document, so edit's picks are never null.
        return nodes[in_.ConsumeIntegral<uint16_t>() % nodes.size()];
    }
    /// A child of the parent, or null (standing for "at the end").
    Node* pickChild(Node* parent) {
        std::vector<Node*> kids;
        for (Node* c = parent->getFirstChild(); c; c = c->getNextSibling())
            kids.push_back(c);
        // Draws from 0 to size inclusive; the extra value size stands for the end and yields null.
        std::size_t at = in_.ConsumeIntegralInRange<std::size_t>(0, kids.size());
        return at < kids.size() ? kids[at] : nullptr;
    }
    std::wstring name() {
        // One draw in eight builds a raw name from up to 8 bytes, each widened to one wchar_t, so
        // odd and invalid names reach createElement too.
        if (in_.ConsumeIntegralInRange(0, 7) == 0) {
            std::string s = in_.ConsumeRandomLengthString(8);
            std::wstring w;
            for (unsigned char c : s)
                w += static_cast<wchar_t>(c);
            return w;
        }
        return kNames[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kNames) - 1)];
    }
    std::wstring text() {
        std::string s = in_.ConsumeRandomLengthString(12);
        // Decoded the way the document decodes its own bytes, so the text matches the page's
        // encoding.
        return hdoc_.decode(s);
    }

    // ---- edits -------------------------------------------------------------
    std::size_t changeCount() const { return host::documentChanges(doc_).size(); }

    /// Links the child through one of the three calls; checks what the
    /// record says of it.
    void linkOne(Node* parent, Node* child, Node* ref, int how) {
        std::size_t before = changeCount();
        Node* done = how == 0 ? parent->insertBefore(child, ref)
                     : how == 1 ? parent->insertAfter(child, ref)
                                : parent->appendChild(child);
        // When nothing was linked or no record entry was added, nothing is checked. Otherwise the
        // last entry must describe child and parent as they stand after the link.
        if (!done || changeCount() == before)
            return;
        check(done == child && child->getParentNode() == parent);
        const host::DocumentChange& c = host::documentChanges(doc_).back();
        check(c.kind == host::DocumentChange::InsertNode);
        check(c.node == slowDescribe(child));
        check(c.newValue == slowDescribe(parent));
    }

    void unlinkOne(Node* parent, Node* child) {
        // Taken before removal, because afterwards the child is outside the page and its selector
        // would be empty.
        std::wstring was = slowDescribe(child);
        std::wstring from = slowDescribe(parent);
        std::size_t before = changeCount();
        Node* done = parent->removeChild(child);
        if (!done)
            return;
        check(done == child && !child->getParentNode());
        check(changeCount() == before + 1);
        const host::DocumentChange& c = host::documentChanges(doc_).back();
        check(c.kind == host::DocumentChange::RemoveNode);
        check(c.node == was);
        check(c.oldValue == from);
        // The removed child becomes a loose root, so later edits can pick it and its subtree
        // again.
        loose_.push_back(child);
    }

    void typeFragment(Node* parent) {
        std::wstring src = kFragments[in_.ConsumeIntegralInRange<std::size_t>(0, std::size(kFragments) - 1)];
        if (in_.ConsumeBool())
            src += text();
        bool asFragment = in_.ConsumeBool();
        // The old last child marks where the new nodes begin: from its next sibling, or from the
        // first child when the parent was empty.
        Node* last = parent->getLastChild();
        std::size_t before = changeCount();
        Node* first = doc_.createNodes(src.c_str(), static_cast<int>(src.size()), parent == &doc_ ? nullptr : parent,
                                       asFragment);
        if (!first)
            return;
        // One entry per node linked under the parent, each as it now stands.
        const auto& changes = host::documentChanges(doc_);
        std::size_t i = before;
        for (Node* n = last ? last->getNextSibling() : parent->getFirstChild(); n; n = n->getNextSibling(), ++i) {
            check(i < changes.size());
            check(changes[i].kind == host::DocumentChange::InsertNode);
            check(changes[i].node == slowDescribe(n));
        }
        // The record must hold exactly one new entry per new child, with none left over.
        check(i == changes.size());
    }

    /// Moves a run of siblings under another parent, one by one, keeping
    /// their order.
    void moveRun(const std::vector<Node*>& nodes) {
        Node* from = pick(nodes);
        Node* to = pick(nodes);
        if (!from || !to)
            return;
        std::vector<Node*> run;
        Node* start = pickChild(from);
        // A run of up to 40 siblings from a drawn child; a null start gives an empty run.
        std::size_t length = in_.ConsumeIntegralInRange<std::size_t>(1, 40);
        for (Node* n = start; n && run.size() < length; n = n->getNextSibling())
            run.push_back(n);
        Node* ref = pickChild(to);
        bool after = in_.ConsumeBool();
        Node* at = ref;
        for (Node* n : run) {
            // The reference node is skipped because it cannot be placed relative to itself.
            if (n == ref)
                continue;
            if (after && at) {
                linkOne(to, n, at, 1);
                // Each moved node becomes the new anchor, so the run keeps its order behind ref; a
                // failed link leaves the anchor where it was.
                if (n->getParentNode() == to)
                    at = n;
            } else {
                // Every node goes before the same ref, which also keeps the run's order; a null
                // ref stands for the end.
                linkOne(to, n, ref, 0);
            }
        }
    }

    void edit() {
        std::vector<Node*> nodes = pool();
        // Thirteen cases: 0 to 2 make loose nodes, 3 to 5 link, 6 unlinks, 7 deletes, 8 types a
        // fragment, 9 sets an attribute, 10 moves a run, 11 sets a comment's JSP form, 12 clears
        // the record.
        switch (in_.ConsumeIntegralInRange(0, 12)) {
        case 0:
            if (Element* el = doc_.createElement(name()))
                loose_.push_back(el);
            return;
        case 1:
            loose_.push_back(doc_.createTextNode(text()));
            return;
        case 2: {
            Comment* c = doc_.createComment(text());
            c->setJSPFormat(in_.ConsumeBool());
            loose_.push_back(c);
            return;
        }
        case 3:
        case 4:
        case 5: {
            Node* parent = pick(nodes);
            Node* child = pick(nodes);
            Node* ref = pickChild(parent);
            // Parent and child are drawn freely from the pool, which may give the document, an
            // ancestor of the parent, or the same node for both. linkOne checks nothing when the
            // model links nothing.
            linkOne(parent, child, ref, in_.ConsumeIntegralInRange(0, 2));
            return;
        }
        case 6: {
            Node* parent = pick(nodes);
            if (Node* child = pickChild(parent))
                unlinkOne(parent, child);
            return;
        }
        case 7: {
            Node* gone = pick(nodes);
            // The document is never deleted. A deleted loose root is also taken out of loose_, so
            // pool no longer reaches it.
            if (gone == &doc_)
                return;
            std::erase(loose_, gone);
            doc_.deleteNodes(gone);
            return;
        }
        case 8:
            typeFragment(pick(nodes));
            return;
        case 9: {
            Node* n = pick(nodes);
            if (n->getNodeType() != Node::ELEMENT_NODE)
                return;
            std::wstring attr = in_.ConsumeBool() ? L"class" : name();
            static_cast<Element*>(n)->setAttribute(attr, text());
            return;
        }
        case 10:
            moveRun(nodes);
            return;
        case 11: {
            Node* n = pick(nodes);
            if (n->getNodeType() == Node::COMMENT_NODE)
                static_cast<Comment*>(n)->setJSPFormat(in_.ConsumeBool());
            return;
        }
        default:
            // Emptying the record checks that later edits are still recorded correctly from an
            // empty start.
            host::clearDocumentChanges(doc_);
            return;
        }
    }

    // ---- invariants ----------------------------------------------------------
    void checkSelectors() {
        std::vector<Node*> nodes;
        collect(&doc_, nodes);
        if (nodes.size() > 4000)
            return;  // the slow count is quadratic
        std::vector<Node*> elements;
        for (Node* n : nodes) {
            if (n->getNodeType() != Node::ELEMENT_NODE)
                continue;
            // Every element reached from the document must report an ancestor document, and its
            // fast selector must equal the slow one.
            check(n->hasAncestorDocument());
            check(host::selectorOf(n) == slowSelector(n));
            elements.push_back(n);
        }
        host::forEachNodeWithSelector(doc_, [&](const Node* n, const std::wstring& sel) {
            if (n->getNodeType() == Node::ELEMENT_NODE)
                check(sel == slowSelector(n));
        });
        for (int i = 0; i < 3 && !elements.empty(); ++i) {
            Node* el = pick(elements);
            std::vector<Element*> found = host::selectElements(doc_, slowSelector(el));
            // A selector must select exactly its own element; three drawn elements per round keep
            // the cost down.
            check(found.size() == 1 && found[0] == el);
        }
    }

    /// The kinds held and whether a JSP comment is among them, by a walk.
    std::set<int> kindsHeld() {
        std::vector<Node*> nodes;
        collect(&doc_, nodes);
        // Element IDs, plus -1 when any JSP-format comment exists; the set records which kinds are
        // present, not how many.
        std::set<int> kinds;
        for (Node* n : nodes) {
            if (n->getNodeType() == Node::ELEMENT_NODE)
                kinds.insert(static_cast<Element*>(n)->getElementID());
            else if (n->getNodeType() == Node::COMMENT_NODE && static_cast<Comment*>(n)->isJSPFormat())
                kinds.insert(-1);
        }
        return kinds;
    }

    void checkCensus() {
        std::set<int> now = kindsHeld();
        uint64_t stamp = hdoc_.kindsStamp();
        // Only a change in the set of kinds requires a new stamp; a stamp that moves without one
        // is allowed.
        if (now != kinds_)
            check(stamp != stamp_);
        kinds_ = std::move(now);
        stamp_ = stamp;
    }

    FuzzedDataProvider& in_;
    Document& doc_;
    host::HostDocument& hdoc_;
    std::vector<Node*> loose_;  ///< roots of subtrees outside the page
    std::set<int> kinds_;
    uint64_t stamp_ = 0;
};

void Session::run() {
    // The record is switched on before the baseline is taken, so every edit's entries can be
    // checked.
    doc_.enableRecord(true);
    check(doc_.isRecordEnabled());
    kinds_ = kindsHeld();
    stamp_ = hdoc_.kindsStamp();
    checkSelectors();
    // At most 64 edits, stopping early when the input runs out, each followed by both invariant
    // checks.
    for (int i = 0; i < 64 && in_.remaining_bytes() > 0; ++i) {
        edit();
        checkSelectors();
        checkCensus();
    }
    // The edited tree must save to bytes that parse and save back unchanged.
    std::string saved = host::savePage(doc_);
    auto again = host::parsePage(saved);
    check(host::savePage(*again) == saved);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    // One bool picks either a generated page rich in same-named siblings or up to 4000 raw bytes.
    std::string page = in.ConsumeBool() ? generatedPage(in) : in.ConsumeRandomLengthString(4000);
    auto doc = host::parsePage(page);
    Session(in, *doc).run();
    return 0;
}
