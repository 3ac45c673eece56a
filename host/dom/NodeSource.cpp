/*
 * Turns nodes back into their source bytes, as saving writes them. writeTree walks a subtree
 * without recursion. Elements write their start and end tags through their own writers, and every
 * other node writes its stored slice. writeDocument first writes the document's prologue list in
 * its recorded order. It then walks the tree and skips what the prologue already wrote, so content
 * that stood before the HTML and HEAD start tags keeps its place. The public helpers choose a
 * document or node walk, decode through the page's encoding, and give offsets and short labels for
 * messages.
 */
#include "host/dom/NodeSource.h"

#include "host/dom/HostDocument.h"
#include "host/dom/Selector.h"

namespace host {

namespace {

/// Writes the subtree at root. With `prologueElsewhere`, nodes written in
/// the prologue are left out of their tree place.
void writeTree(const NodeCore* root, std::string& out, bool prologueElsewhere) {
    // The walk keeps only the current node: it descends to first children and climbs back through
    // parents, so nesting depth costs no stack.
    const NodeCore* n = root;
    for (;;) {
        bool descended = false;
        // A node still marked kPrologue was written by writeDocument's prologue pass, so it and
        // its whole subtree are skipped here (descended stays false). The root itself is never
        // skipped this way.
        if (!(prologueElsewhere && n != root && n->has(kPrologue))) {
            if (n->type == Node::ELEMENT_NODE) {
                auto* el = static_cast<const HostElement*>(n);
                // An element whose start tag went into the prologue (kStartInPrologue) still
                // writes its children and end tag in its tree place.
                if (!(prologueElsewhere && n->has(kStartInPrologue)))
                    el->writeStart(out);
                if (n->first()) {
                    n = n->first();
                    descended = true;
                } else {
                    // A childless element closes at once; an element with children gets its end
                    // tag later, when the climb below leaves it.
                    el->writeEnd(out);
                }
            } else if (n->type == Node::DOCUMENT_NODE) {
                if (n->first()) {
                    n = n->first();
                    descended = true;
                }
            } else {
                // Text, comments, CDATA, directives' leaves and other non-element nodes write
                // their stored slice unchanged.
                out += n->slice();
            }
        }
        if (descended)
            continue;
        // After a leaf or a finished subtree: stop at the root, else take the next sibling, else
        // climb to the parent and close it. Checking the root before next() keeps the walk from
        // running on into the root's own siblings.
        for (;;) {
            if (n == root)
                return;
            if (n->next()) {
                n = n->next();
                break;
            }
            n = n->parent();
            // Climbing into the document node writes nothing, because only elements have end tags.
            if (n->type == Node::ELEMENT_NODE)
                static_cast<const HostElement*>(n)->writeEnd(out);
        }
    }
}

}  // namespace

void writeNode(const NodeCore* root, std::string& out) { writeTree(root, out, false); }

void writeDocument(const HostDocument& doc, std::string& out) {
    // An unedited page writes about as many bytes as it was loaded from, so the original size is a
    // good reservation.
    out.reserve(out.size() + doc.original().size());
    // What stood in the page before the start tags of HTML and HEAD comes
    // first, in its own order (leading JSP directives live under HEAD).
    for (const auto& e : doc.prologue()) {
        // Entries marked startOnly write just the start tag, and only while the element still has
        // kStartInPrologue. Other entries write their whole subtree while still marked kPrologue.
        // An entry whose mark has since been cleared is skipped here, and the tree walk below
        // writes it in place.
        if (e.startOnly) {
            if (e.node->has(kStartInPrologue))
                static_cast<const HostElement*>(e.node)->writeStart(out);
        } else if (e.node->has(kPrologue)) {
            writeTree(e.node, out, false);
        }
    }
    // The tree walk with prologueElsewhere set leaves out every prologue node written above.
    writeTree(&doc, out, true);
}

// Returns an empty string when core() gives nothing for the node. A document node writes the whole
// page with its prologue; any other node writes only its own subtree.
std::string sourceBytesOf(const Node* node) {
    const NodeCore* c = core(node);
    if (!c)
        return {};
    std::string out;
    if (c->type == Node::DOCUMENT_NODE)
        writeDocument(*static_cast<const HostDocument*>(c), out);
    else
        writeNode(c, out);
    return out;
}

std::wstring sourceOf(const Node* node) {
    const NodeCore* c = core(node);
    // The bytes are decoded through the owning document's encoding, so the text matches what the
    // page holds.
    return c ? c->doc()->decode(sourceBytesOf(node)) : std::wstring();
}

std::optional<std::size_t> sourceOffset(const Node* node) {
    const NodeCore* c = core(node);
    // Only nodes sliced from the page as loaded have an offset. The document itself, nodes parsed
    // from the extra store (kFromExtra), generated nodes and implied elements have none.
    if (!c || c->type == Node::DOCUMENT_NODE || c->has(kFromExtra) || c->has(kGenerated) || c->has(kImplied))
        return std::nullopt;
    return c->off;
}

// Elements use their selector, or their tag name when selectorOf gives nothing. Any other node
// gives its node name, followed by " in " and a description of its parent element, e.g. "#text in
// body table td".
std::wstring describeNode(const NodeCore* n) {
    if (!n)
        return L"(none)";
    switch (n->type) {
    case Node::ELEMENT_NODE: {
        std::wstring s = selectorOf(n->node());
        return s.empty() ? static_cast<const HostElement*>(n)->getTagName() : s;
    }
    case Node::DOCUMENT_NODE:
        return L"#document";
    default: {
        std::wstring name = n->node()->getNodeName();
        if (n->parent() && n->parent()->type == Node::ELEMENT_NODE)
            return name + L" in " + describeNode(n->parent());
        return name;
    }
    }
}

}  // namespace host
