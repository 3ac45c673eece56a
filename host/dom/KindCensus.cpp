#include "host/dom/KindCensus.h"

#include "host/dom/HostCharacterData.h"
#include "host/dom/HostNode.h"

namespace host {

void KindCensus::start() {
    listed_.clear();
    ordered_ = true;
    // Room for every kind the model names: a load counts without growing it.
    kinds_.assign(ElementKind::UNKNOWN + 1, Tally{});
    jspComments_ = {};
    touched_.clear();
    broken_ = false;
    counting_ = true;
}

void KindCensus::settle(const NodeCore* document) {
    if (counting_ && !broken_)
        return;
    start();
    for (const NodeCore* c = document->first(); c; c = c->next())
        count(c, +1);
    // The stamp moves whatever was held before: what is reported from here
    // on is what is held now.
    for (Tally& t : kinds_)
        t.reported = t.count > 0, t.touched = false;
    jspComments_.reported = jspComments_.count > 0;
    jspComments_.touched = false;
    touched_.clear();
    ++stamp_;
}

uint64_t KindCensus::stamp(const NodeCore* document) {
    if (!counting_ || broken_) {
        settle(document);
        return stamp_;
    }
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

uint32_t KindCensus::elements(const NodeCore* document, int kind) {
    settle(document);
    return kind >= 0 && static_cast<std::size_t>(kind) < kinds_.size() ? kinds_[static_cast<std::size_t>(kind)].count
                                                                        : 0;
}

uint32_t KindCensus::jspComments(const NodeCore* document) {
    settle(document);
    return jspComments_.count;
}

void KindCensus::count(const NodeCore* root, int sign) {
    dropOrder();
    for (const NodeCore* n = root; n; n = n->nextInTree(root))
        countOne(n, sign);
}

void KindCensus::countParsedOther(const NodeCore* n) {
    if (n->first()) {
        count(n, +1);
        return;
    }
    countOne(n, +1);
    if (!ordered_ || n->type != Node::ELEMENT_NODE || !listed(n->elementKind))
        return;
    // In page order while each one comes last in the page when linked; the
    // parser links at the end, save where it reaches back (a fragment typed
    // in the middle of the page).
    for (const NodeCore* p = n; p; p = p->parent())
        if (p->next()) {
            dropOrder();
            return;
        }
    listed_.push_back(n);
}

void KindCensus::dropOrder() {
    if (!ordered_)
        return;
    ordered_ = false;
    std::vector<const NodeCore*>().swap(listed_);
}

void KindCensus::stop() {
    dropOrder();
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
