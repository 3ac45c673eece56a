#pragma once
// Where an element stands among its siblings of the same name, as a
// selector step names it ("tr:nth(2)").
//
// Counting the siblings takes a pass over the parent's children, and every
// change recorded in a page describes its node by such steps. Under a parent
// with many children (the BODY of a long page) the places of the children
// are kept instead, and follow each child linked or unlinked there: a change
// then costs what it touches, not a pass over the page.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/dom/HostNode.h"

namespace host {

/// The name of an element in a step: its tag name in lower case.
std::wstring stepName(const NodeCore* el);

class SiblingSteps {
public:
    struct Step {
        uint32_t index = 0;  ///< among the siblings of the same name, from 1
        uint32_t total = 0;  ///< siblings of that name, the element included
    };

    SiblingSteps();
    ~SiblingSteps();

    /// The step of an element that has a parent.
    Step of(const NodeCore* el);

    // Every change of a parent's children and every parent freed is told
    // here, so that nothing kept outlives or misplaces a node.
    /// The child has just been linked under the parent.
    void linked(NodeCore* parent, const NodeCore* child) {
        if (parent->has(kStepsKept))
            add(parent, child);
    }
    /// The child is about to be unlinked from the parent.
    void unlinking(NodeCore* parent, const NodeCore* child) {
        if (parent->has(kStepsKept))
            remove(parent, child);
    }
    /// The node is about to be freed.
    void forget(NodeCore* parent) {
        if (parent->has(kStepsKept))
            drop(parent);
    }

private:
    /// The siblings of one step name: their orders, ascending.
    struct Group {
        std::vector<uint64_t> orders;
    };
    /// A child's place: an order that grows along the children, and the
    /// group of its name (null for a child that is not an element).
    struct Place {
        uint64_t order;
        Group* group;
    };
    struct Kept {
        std::unordered_map<const NodeCore*, Place> places;
        std::unordered_map<std::string, Group> groups;  // by step key
    };

    Kept& keep(NodeCore* parent);
    void add(NodeCore* parent, const NodeCore* child);
    void remove(NodeCore* parent, const NodeCore* child);
    /// Spreads the orders of `from` and the crowded siblings after it to
    /// make room after `low`; returns from's new order (low when it cannot).
    uint64_t spread(Kept& kept, uint64_t low, const NodeCore* from);
    void drop(NodeCore* parent);
    /// The step name as bytes that are equal exactly when step names are.
    void stepKey(const NodeCore* el, std::string& out) const;

    std::unordered_map<const NodeCore*, std::unique_ptr<Kept>> kept_;
    std::string key_, otherKey_;  // scratch, to spare allocations
};

}  // namespace host
