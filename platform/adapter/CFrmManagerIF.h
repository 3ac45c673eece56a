#pragma once
// CFrmManagerIF: the host's frame layout of the current frame set. Books and
// the link and frame pages pass it along; the pages that need frame targets
// and frame sources ask it.

#include <string>
#include <vector>

/// A frame of the set as diagrams draw it: its NAME and its place in the
/// whole set, in fractions of the set's width and height (0 to 1).
struct FrameCell {
    std::wstring name;
    double left = 0, top = 0, right = 1, bottom = 1;
};

class CFrmManagerIF {
public:
    virtual ~CFrmManagerIF() = default;

    /// The frames of the set, in document order; empty when the host does
    /// not know them.
    virtual std::vector<FrameCell> getFrameCells() const { return {}; }
};
