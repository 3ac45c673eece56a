#pragma once
// FrameBorder: the frame diagram of a page that chooses a frame target. It
// draws the frames of the frame set into a picture static, the frame the
// target combo names marked, and a click on a frame puts that frame's name
// into the combo.

#include <memory>
#include <string>
#include <vector>

#include "toolkit/Geometry.h"

class CComboBox;
class CFrmManagerIF;
class CStatic;
class CWnd;
struct IconImage;

class FrameBorder {
public:
    /// None is owned; frames may be null (then there is nothing to draw).
    FrameBorder(CFrmManagerIF* frames, CWnd* page, CStatic* diagram, CComboBox* target);
    ~FrameBorder();
    FrameBorder(const FrameBorder&) = delete;
    FrameBorder& operator=(const FrameBorder&) = delete;

    /// Draws the diagram for the combo's current text.
    void draw();
    /// A click at point, in the page's client coordinates: when it falls on
    /// a frame of the diagram, the frame's name becomes the combo's text and
    /// true is returned.
    bool doLButtonDown(const CPoint& point);
    /// The name of the frame the diagram marks; empty when none.
    const std::wstring& markedFrame() const { return marked_; }

private:
    /// The frame at point, or empty.
    std::wstring frameAt(const CPoint& point) const;

    CFrmManagerIF* frames_;
    CWnd* page_;
    CStatic* diagram_;
    CComboBox* target_;
    std::wstring marked_;
    IconImage* image_ = nullptr;  ///< the picture the static shows; ours
};
