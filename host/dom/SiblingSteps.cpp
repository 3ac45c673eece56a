#include "host/dom/SiblingSteps.h"

#include <algorithm>
#include <cstdint>

#include "host/dom/HostDocument.h"

namespace host {

namespace {

/// Parents with fewer children are counted afresh each time: a pass over
/// them costs less than keeping their places.
constexpr std::size_t kKeepFrom = 32;
/// The room left between the orders of neighbouring children when they are
/// first kept, and after the last child.
constexpr uint64_t kGap = uint64_t(1) << 32;
/// When children linked at one spot leave no room there, the children after
/// it are spread until this much room per child is found.
constexpr uint64_t kRoom = uint64_t(1) << 16;

std::size_t childCount(const NodeCore* parent, std::size_t enough) {
    std::size_t n = 0;
    for (const NodeCore* c = parent->first(); c && n < enough; c = c->next())
        ++n;
    return n;
}

}  // namespace

std::wstring stepName(const NodeCore* el) {
    std::wstring s = static_cast<const HostElement*>(el)->getTagName();
    for (wchar_t& c : s)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return s;
}

void SiblingSteps::stepKey(const NodeCore* el, std::string& out) const {
    // An ASCII step name is its own key; any other is marked and spelt by
    // its characters' values.
    out = static_cast<const HostElement*>(el)->tagNameBytes();
    bool ascii = el->doc()->encoding().keepsAscii();
    for (std::size_t i = 0; ascii && i < out.size(); ++i)
        ascii = static_cast<unsigned char>(out[i]) < 0x80;
    if (!ascii) {
        std::wstring name = stepName(el);
        out.clear();
        bool plain = true;
        for (wchar_t c : name)
            plain = plain && static_cast<uint32_t>(c) < 0x80;
        if (plain) {
            out.assign(name.begin(), name.end());
            return;
        }
        out.push_back('\x80');
        out.append(reinterpret_cast<const char*>(name.data()), name.size() * sizeof(wchar_t));
        return;
    }
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

SiblingSteps::SiblingSteps() = default;
SiblingSteps::~SiblingSteps() = default;

SiblingSteps::Step SiblingSteps::of(const NodeCore* el) {
    NodeCore* parent = el->parent();
    if (parent->has(kStepsKept) || childCount(parent, kKeepFrom) >= kKeepFrom) {
        Kept& kept = keep(parent);
        if (auto it = kept.places.find(el); it != kept.places.end() && it->second.group) {
            const auto& orders = it->second.group->orders;
            auto at = std::lower_bound(orders.begin(), orders.end(), it->second.order);
            return {static_cast<uint32_t>(at - orders.begin() + 1), static_cast<uint32_t>(orders.size())};
        }
    }
    stepKey(el, key_);
    Step step;
    for (const NodeCore* s = parent->first(); s; s = s->next()) {
        if (s->type != Node::ELEMENT_NODE)
            continue;
        stepKey(s, otherKey_);
        if (otherKey_ != key_)
            continue;
        ++step.total;
        if (s == el)
            step.index = step.total;
    }
    return step;
}

SiblingSteps::Kept& SiblingSteps::keep(NodeCore* parent) {
    auto& slot = kept_[parent];
    if (slot)
        return *slot;
    slot = std::make_unique<Kept>();
    slot->places.reserve(childCount(parent, SIZE_MAX));
    uint64_t order = 0;
    for (const NodeCore* c = parent->first(); c; c = c->next()) {
        order += kGap;
        Group* group = nullptr;
        if (c->type == Node::ELEMENT_NODE) {
            stepKey(c, key_);
            group = &slot->groups[key_];
            group->orders.push_back(order);
        }
        slot->places.emplace(c, Place{order, group});
    }
    parent->set(kStepsKept);
    return *slot;
}

void SiblingSteps::add(NodeCore* parent, const NodeCore* child) {
    auto found = kept_.find(parent);
    if (found == kept_.end())
        return drop(parent);
    Kept& kept = *found->second;
    const NodeCore* prev = child->prevSibling();
    const NodeCore* next = child->next();
    auto before = prev ? kept.places.find(prev) : kept.places.end();
    auto after = next ? kept.places.find(next) : kept.places.end();
    if ((prev && before == kept.places.end()) || (next && after == kept.places.end()))
        return drop(parent);
    uint64_t low = prev ? before->second.order : 0;
    uint64_t high = next ? after->second.order : low + 2 * kGap;
    if (high - low < 2)
        high = spread(kept, low, next);
    if (high - low < 2)
        return drop(parent);  // counted afresh when next asked
    Place place{low + (high - low) / 2, nullptr};
    if (child->type == Node::ELEMENT_NODE) {
        stepKey(child, key_);
        place.group = &kept.groups[key_];
        auto& orders = place.group->orders;
        orders.insert(std::lower_bound(orders.begin(), orders.end(), place.order), place.order);
    }
    kept.places.emplace(child, place);
}

uint64_t SiblingSteps::spread(Kept& kept, uint64_t low, const NodeCore* from) {
    // The run of children from `from` on that are crowded after `low`.
    std::vector<Place*> run;
    uint64_t end = 0;
    for (const NodeCore* n = from; n; n = n->next()) {
        auto it = kept.places.find(n);
        if (it == kept.places.end())
            return low;
        if (it->second.order - low >= (run.size() + 2) * kRoom) {
            end = it->second.order;
            break;
        }
        run.push_back(&it->second);
    }
    uint64_t step = end ? (end - low) / (run.size() + 2) : kGap;
    // The new child goes at low + step, the run after it. From the last back,
    // each order grows past the old ones before it and stays below the next
    // one after: every group stays sorted while its orders are rewritten.
    for (std::size_t i = run.size(); i-- > 0;) {
        Place& place = *run[i];
        uint64_t now = low + step * (i + 2);
        if (place.group) {
            auto& orders = place.group->orders;
            auto at = std::lower_bound(orders.begin(), orders.end(), place.order);
            if (at == orders.end() || *at != place.order)
                return low;  // the caller drops what is kept
            *at = now;
        }
        place.order = now;
    }
    return low + 2 * step;
}

void SiblingSteps::remove(NodeCore* parent, const NodeCore* child) {
    auto found = kept_.find(parent);
    if (found == kept_.end())
        return drop(parent);
    Kept& kept = *found->second;
    auto it = kept.places.find(child);
    if (it == kept.places.end())
        return drop(parent);
    if (Group* group = it->second.group) {
        auto& orders = group->orders;
        auto at = std::lower_bound(orders.begin(), orders.end(), it->second.order);
        if (at == orders.end() || *at != it->second.order)
            return drop(parent);
        orders.erase(at);
    }
    kept.places.erase(it);
}

void SiblingSteps::drop(NodeCore* parent) {
    kept_.erase(parent);
    parent->set(kStepsKept, false);
}

}  // namespace host
