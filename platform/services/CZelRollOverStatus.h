#pragma once
// CZelRollOverStatus: which images of a document take part in a rollover
// (a link that swaps the picture when the pointer is over it).

class Document;
class Element;

class CZelRollOverStatus {
public:
    /// doc is not owned.
    explicit CZelRollOverStatus(Document* doc) : doc_(doc) {}
    /// Whether el is an image of a rollover of the document.
    bool isRollOver(Element* el) const;

private:
    Document* doc_;
};
