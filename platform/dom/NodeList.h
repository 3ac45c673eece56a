#pragma once
// An ordered list of nodes returned by queries; it holds no ownership.

#include <cstddef>
#include <vector>

class Node;

class NodeList {
public:
    NodeList() = default;
    explicit NodeList(std::vector<Node*> nodes) : nodes_(std::move(nodes)) {}

    int getLength() const { return static_cast<int>(nodes_.size()); }
    /// Null when i is out of range.
    Node* item(int i) const {
        return i >= 0 && static_cast<std::size_t>(i) < nodes_.size() ? nodes_[i] : nullptr;
    }
    void append(Node* n) { nodes_.push_back(n); }

    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

private:
    std::vector<Node*> nodes_;
};
