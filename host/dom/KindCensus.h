#pragma once
// Which kinds of elements a page holds, kept as the page changes.
//
// Some answers depend on what the whole page holds (does it hold any JSP?
// how many forms?), and finding out reads every node. The census counts the
// elements of each kind, and the JSP comments, linked under the document:
// the parser counts each node as it links it, and from then on each link
// and unlink counts what it moves, so asking costs what the last change
// touched, never a walk of the page.

#include <cstdint>
#include <vector>

#include "host/dom/HostNode.h"
#include "platform/dom/ElementKind.h"

namespace host {

class KindCensus {
public:
    /// A number that changes when the kinds of elements under the document,
    /// or whether a JSP comment is among them, differ from the last call.
    uint64_t stamp(const NodeCore* document);
    /// How many elements of the kind are under the document.
    uint32_t elements(const NodeCore* document, int kind);
    /// How many JSP comments are under the document.
    uint32_t jspComments(const NodeCore* document);
    /// Whether counts are kept.
    bool counting() const { return counting_; }
    /// Starts counting a document that holds nothing yet.
    void start();
    /// Counts a subtree linked under the document in (+1) or out (-1).
    void count(const NodeCore* root, int sign);
    /// Counts a node the parser has just linked under the document: every
    /// node of a load comes here, so the common ones are counted inline.
    void countParsed(const NodeCore* n) {
        if (n->type == Node::TEXT_NODE && !n->first())
            return;
        if (n->type == Node::ELEMENT_NODE && !n->first() && n->elementKind < kinds_.size() && !listed(n->elementKind)) {
            Tally& t = kinds_[n->elementKind];
            if (++t.count == 1 && !t.touched) {
                t.touched = true;
                touched_.push_back(n->elementKind);
            }
            return;
        }
        countParsedOther(n);
    }

    /// Kinds also kept in page order from the load: few on a page, and
    /// dialogs ask for every one of them across the page.
    static bool listed(int kind) {
        switch (kind) {
        case ElementKind::FORM:
        case ElementKind::FRAMESET:
        case ElementKind::FRAME:
        case ElementKind::IFRAME:
        case ElementKind::STYLE:
        case ElementKind::LINK:
            return true;
        default:
            return false;
        }
    }
    /// The elements of the listed kinds in page order while that is known:
    /// from the load until the tree changes other than at the page's end.
    /// Null when not known.
    const std::vector<const NodeCore*>* listedInOrder() const { return ordered_ ? &listed_ : nullptr; }
    /// The order of the listed elements is no longer known.
    void dropOrder();
    /// Stops counting; the next question counts the page again.
    void stop();

private:
    struct Tally {
        uint32_t count = 0;
        bool reported = false;  ///< held at the last stamp
        bool touched = false;   ///< in touched_
    };
    static constexpr uint32_t kJspCommentSlot = UINT32_MAX;
    Tally& tally(uint32_t slot) { return slot == kJspCommentSlot ? jspComments_ : kinds_[slot]; }
    /// Counts the page again when its counts are not kept (stopped, or a
    /// count went wrong); the stamp moves then.
    void settle(const NodeCore* document);
    void countParsedOther(const NodeCore* n);
    void countOne(const NodeCore* n, int sign);
    void add(uint32_t slot, int sign);
    /// Whether the slot's presence differs from the last stamp; now reported.
    bool differs(uint32_t slot);

    std::vector<Tally> kinds_;  // elements by ElementKind
    Tally jspComments_;
    std::vector<uint32_t> touched_;  // slots that reached or left zero since the last stamp
    std::vector<const NodeCore*> listed_;  // listed kinds in page order, while ordered_
    bool ordered_ = false;
    bool counting_ = false;
    bool broken_ = false;  // a count went below zero: count again
    uint64_t stamp_ = 0;
};

}  // namespace host
