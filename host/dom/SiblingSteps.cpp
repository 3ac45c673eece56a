#include "host/dom/SiblingSteps.h"

#include <vector>

#include "host/dom/HostElement.h"

namespace host {

namespace {

/// Parents with fewer children are counted afresh each time: a pass over
/// them costs less than keeping their steps.
constexpr std::size_t kKeepFrom = 32;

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

SiblingSteps::SiblingSteps() = default;
SiblingSteps::~SiblingSteps() = default;

SiblingSteps::Step SiblingSteps::of(const NodeCore* el) {
    NodeCore* parent = el->parent();
    if (parent->has(kStepsKept) || childCount(parent, kKeepFrom) >= kKeepFrom) {
        const Kept& kept = keep(parent);
        if (auto it = kept.find(el); it != kept.end())
            return it->second;
    }
    std::wstring name = stepName(el);
    Step step;
    for (const NodeCore* s = parent->first(); s; s = s->next()) {
        if (s->type != Node::ELEMENT_NODE || stepName(s) != name)
            continue;
        ++step.total;
        if (s == el)
            step.index = step.total;
    }
    return step;
}

const SiblingSteps::Kept& SiblingSteps::keep(NodeCore* parent) {
    auto& slot = kept_[parent];
    if (slot)
        return *slot;
    std::unordered_map<std::wstring, std::vector<const NodeCore*>> byName;
    for (const NodeCore* c = parent->first(); c; c = c->next())
        if (c->type == Node::ELEMENT_NODE)
            byName[stepName(c)].push_back(c);
    slot = std::make_unique<Kept>();
    for (const auto& [name, group] : byName)
        for (std::size_t i = 0; i < group.size(); ++i)
            slot->emplace(group[i], Step{static_cast<uint32_t>(i + 1), static_cast<uint32_t>(group.size())});
    parent->set(kStepsKept);
    return *slot;
}

void SiblingSteps::drop(NodeCore* parent) {
    kept_.erase(parent);
    parent->set(kStepsKept, false);
}

}  // namespace host
