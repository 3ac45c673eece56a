#pragma once
// A position in the document: a node and an offset in it (a character
// offset in a text, a child index in an element).

#include "platform/dom/Node.h"

namespace dom {

class Range {
public:
    Range() = default;
    Range(Node* node, int offset) : start_(node), startOffset_(offset), end_(node), endOffset_(offset) {}
    Range(Node* start, int startOffset, Node* end, int endOffset)
        : start_(start), startOffset_(startOffset), end_(end), endOffset_(endOffset) {}

    Node* getStartContainer() const { return start_; }
    int getStartOffset() const { return startOffset_; }
    Node* getEndContainer() const { return end_; }
    int getEndOffset() const { return endOffset_; }
    bool isCollapsed() const { return start_ == end_ && startOffset_ == endOffset_; }
    bool isNull() const { return start_ == nullptr; }

private:
    Node* start_ = nullptr;
    int startOffset_ = 0;
    Node* end_ = nullptr;
    int endOffset_ = 0;
};

}  // namespace dom
