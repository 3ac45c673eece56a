#pragma once
// Targets: the frame target names of a document, for the TARGET combos.

#include <string>
#include <vector>

#include "platform/dom/Document.h"

class CFrmManagerIF;

/// A target as shown and as written.
struct Twin {
    Twin() = default;
    Twin(std::wstring display, std::wstring value) : display(std::move(display)), value(std::move(value)) {}
    std::wstring display;
    std::wstring value;
    bool operator==(const Twin&) const = default;
};

class Targets {
public:
    /// The names of the frames of frames (not owned, may be null: the frame
    /// set the document is shown in), then the NAMEs of the document's FRAME
    /// and IFRAME elements in document order; each once. flag is kept for
    /// callers and unused.
    Targets(const Document* doc, CFrmManagerIF* frames, bool flag);

    /// Whether the document is a frameset or is shown in one.
    bool hasFrames() const { return hasFrames_; }
    const std::vector<Twin>& getNames() const { return names_; }
    /// The entry whose value (or, failing that, display name) equals the
    /// twin's value; null when none.
    const Twin* find(const Twin& twin) const;

private:
    std::vector<Twin> names_;
    bool hasFrames_ = false;
};
