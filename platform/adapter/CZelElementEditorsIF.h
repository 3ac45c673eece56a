#pragma once
// The host's own editors of elements the library does not edit itself, and
// its word on what a frame may show.

#include <string>

class Element;

class CZelElementEditorsIF {
public:
    virtual ~CZelElementEditorsIF() = default;
    /// Runs the host's editor of a design-time control; true when it changed el.
    virtual bool editDtc(Element* el) = 0;
    /// Runs the host's editor of an ActiveX object; true when it changed el.
    virtual bool editActiveX(Element* el) = 0;
    /// Whether a FRAME may show the page at path (a file path or URL).
    virtual bool acceptsFrameSource(const std::wstring& path) { return true; }
    /// Told that the margins of a frame changed, so views can lay it out again.
    virtual void noteFrameMarginChange(bool changed) {}
};
