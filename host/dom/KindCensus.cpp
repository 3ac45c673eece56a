#include "host/dom/KindCensus.h"

#include "host/dom/HostCharacterData.h"
#include "host/dom/HostNode.h"

namespace host {

uint64_t KindCensus::stamp(const NodeCore* document) {
    if (counting_ && !broken_) {
        // A subtree moved within the page leaves and comes back: only what
        // differs from the last answer counts.
        bool changed = false;
        for (uint32_t slot : touched_)
            changed = differs(slot) || changed;
        touched_.clear();
        if (changed)
            ++stamp_;
        return stamp_;
    }
    kinds_.clear();
    jspComments_ = {};
    touched_.clear();
    broken_ = false;
    counting_ = true;
    for (const NodeCore* c = document->first(); c; c = c->next())
        count(c, +1);
    for (uint32_t slot : touched_)
        differs(slot);
    touched_.clear();
    return ++stamp_;
}

void KindCensus::count(const NodeCore* root, int sign) {
    for (const NodeCore* n = root; n; n = n->nextInTree(root))
        countOne(n, sign);
}

void KindCensus::stop() {
    counting_ = false;
    touched_.clear();
}

void KindCensus::countOne(const NodeCore* n, int sign) {
    if (n->type == Node::ELEMENT_NODE) {
        if (n->elementKind >= kinds_.size())
            kinds_.resize(n->elementKind + 1u);
        add(n->elementKind, sign);
    } else if (n->type == Node::COMMENT_NODE && n->syntax == kJspComment) {
        add(kJspCommentSlot, sign);
    }
}

void KindCensus::add(uint32_t slot, int sign) {
    Tally& t = tally(slot);
    if (sign < 0 && t.count == 0) {
        broken_ = true;
        return;
    }
    t.count = sign < 0 ? t.count - 1 : t.count + 1;
    if ((t.count == 0 || (sign > 0 && t.count == 1)) && !t.touched) {
        t.touched = true;
        touched_.push_back(slot);
    }
}

bool KindCensus::differs(uint32_t slot) {
    Tally& t = tally(slot);
    t.touched = false;
    bool held = t.count > 0;
    if (held == t.reported)
        return false;
    t.reported = held;
    return true;
}

}  // namespace host
