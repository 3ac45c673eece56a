#pragma once
// CFrmManagerIF: the host's frame layout of the current frame set. Books and
// the link and frame pages pass it along; the pages that need frame targets
// and frame sources ask it.

#include <string>
#include <vector>

class Element;

/// A frame of the set as diagrams draw it: its NAME and its place in the
/// whole set, in fractions of the set's width and height (0 to 1).
struct FrameCell {
    std::wstring name;
    double left = 0, top = 0, right = 1, bottom = 1;
};

/// The border of a frame or frame set. Types: 0 not set, 1 a border of a
/// width, 2 no border.
class CFrmBorderIF {
public:
    virtual ~CFrmBorderIF() = default;
    virtual int getBorderType() const = 0;
    virtual void setBorderType(int type) = 0;
    /// width is left as the caller preset it when no width is given.
    virtual void getBorderWidth(int* width) const = 0;
    /// -1: the width is left as it is.
    virtual void setBorderWidth(int width) = 0;
};

/// A FRAME or FRAMESET in its parent's layout: the size it takes (units as
/// CFrmElement's: 0 percent, 1 pixels, 2 relative share) and its border.
class CFrmNodeIF {
public:
    virtual ~CFrmNodeIF() = default;
    /// False, leaving the outputs, when the parent gives this node no size.
    /// sizeKey is handed back to setSize unchanged.
    virtual bool getSize(int* sizeKey, int* value, int* unit, int flags) const = 0;
    virtual void setSize(int sizeKey, int value, int unit) = 0;
    virtual CFrmBorderIF* borderSettings() = 0;
};

class CFrmManagerIF {
public:
    virtual ~CFrmManagerIF() = default;

    /// The node of a FRAME or FRAMESET of the edited page; null for other
    /// elements. Owned by the manager.
    virtual CFrmNodeIF* nodeFor(Element* el) { return nullptr; }

    /// The frames of the set, in document order; empty when the host does
    /// not know them.
    virtual std::vector<FrameCell> getFrameCells() const { return {}; }
};
