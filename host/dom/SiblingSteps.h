#pragma once
// Where an element stands among its siblings of the same name, as a
// selector step names it ("tr:nth(2)").
//
// Counting the siblings takes a pass over the parent's children, and every
// change recorded deep in a page describes its node by such steps: under a
// parent with many children (the BODY of a long page) the steps are kept
// until those children change, so that a change costs what it touches.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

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
    /// Drops what is kept for the parent's children. Called whenever they
    /// change and before the parent is freed: nothing kept outlives a node.
    void forget(NodeCore* parent) {
        if (parent->has(kStepsKept))
            drop(parent);
    }

private:
    using Kept = std::unordered_map<const NodeCore*, Step>;
    void drop(NodeCore* parent);
    /// The steps of the parent's element children, counted now if not kept.
    const Kept& keep(NodeCore* parent);

    std::unordered_map<const NodeCore*, std::unique_ptr<Kept>> kept_;
};

}  // namespace host
