/*
 * Draws a frame set's layout as a pixel icon in a static control and maps clicks on it back to
 * frame names for a target combo box. draw() rebuilds the picture from the frame manager's cells,
 * whose edges are fractions of the whole, and marks the cell named by the combo's text. frameAt()
 * measures the same cells against the control's rectangle on the page, and doLButtonDown() puts
 * the name it hits into the combo. The class owns the last icon and detaches it from the control
 * before deleting it.
 */
#include "platform/services/links/FrameBorder.h"

#include <algorithm>

#include "platform/adapter/CFrmManagerIF.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CStatic.h"

namespace {

constexpr std::uint32_t kBackground = 0xFFFFFFFF;
constexpr std::uint32_t kBorder = 0xFF606060;
constexpr std::uint32_t kFrame = 0xFFF0F0F0;
constexpr std::uint32_t kMarked = 0xFF9CC3F0;

/// A cell's rectangle in a picture of width by height pixels.
CRect cellRect(const FrameCell& cell, int width, int height) {
    // Cell edges are fractions of the picture, truncated to pixels; e.g. left 0.25 in a picture
    // 200 pixels wide gives x 50.
    return CRect(static_cast<long>(cell.left * width), static_cast<long>(cell.top * height),
                 static_cast<long>(cell.right * width), static_cast<long>(cell.bottom * height));
}

}  // namespace

FrameBorder::FrameBorder(CFrmManagerIF* frames, CWnd* page, CStatic* diagram, CComboBox* target)
    : frames_(frames), page_(page), diagram_(diagram), target_(target) {}

FrameBorder::~FrameBorder() {
    if (diagram_ && diagram_->GetIcon() == image_)
        diagram_->SetIcon(nullptr);
    delete image_;
}

void FrameBorder::draw() {
    marked_.clear();
    if (!frames_ || !diagram_ || !diagram_->IsWindow())
        return;
    CString text;
    if (target_)
        target_->GetWindowText(text);
    CRect area;
    diagram_->GetClientRect(&area);
    // At least 1 by 1, so the pixel buffer is never empty even when the control has collapsed.
    int width = std::max<long>(area.Width(), 1), height = std::max<long>(area.Height(), 1);

    auto* image = new IconImage;
    image->source = L"frames";
    image->width = width;
    image->height = height;
    image->pixels.assign(static_cast<size_t>(width) * height, kBackground);
    auto fill = [&](const CRect& r, std::uint32_t color) {
        // Clips the rectangle to the picture, so cells whose edges fall outside it, or a border
        // inset that turns negative, write nothing out of range.
        for (long y = std::max(r.top, 0L); y < std::min(r.bottom, static_cast<long>(height)); ++y)
            for (long x = std::max(r.left, 0L); x < std::min(r.right, static_cast<long>(width)); ++x)
                image->pixels[static_cast<size_t>(y) * width + x] = color;
    };
    for (const FrameCell& cell : frames_->getFrameCells()) {
        CRect r = cellRect(cell, width, height);
        // Only the first cell whose name equals the combo text is marked; once marked_ is
        // non-empty, later cells with the same name are drawn plain.
        bool marked = !cell.name.empty() && cell.name == text.str() && marked_.empty();
        if (marked)
            marked_ = cell.name;
        fill(r, kBorder);
        // Filling the whole rectangle with the border colour and then its one-pixel inset leaves a
        // one-pixel outline.
        fill(CRect(r.left + 1, r.top + 1, r.right - 1, r.bottom - 1), marked ? kMarked : kFrame);
    }
    diagram_->ModifyStyle(SS_TYPEMASK, SS_ICON);
    diagram_->SetIcon(image);
    // The new icon is set on the control before the old one is deleted, so the control never
    // points at a deleted image.
    delete image_;
    image_ = image;
}

std::wstring FrameBorder::frameAt(const CPoint& point) const {
    if (!frames_ || !diagram_ || !diagram_->IsWindow() || !diagram_->IsWindowVisible())
        return {};
    CRect place;
    diagram_->GetWindowRect(&place);
    // The window rectangle is in screen coordinates; it is converted to page_'s client
    // coordinates, which is how point is taken.
    if (page_)
        page_->ScreenToClient(&place);
    if (!place.PtInRect(point))
        return {};
    CPoint inside(point.x - place.left, point.y - place.top);
    for (const FrameCell& cell : frames_->getFrameCells())
        if (cellRect(cell, place.Width(), place.Height()).PtInRect(inside))
            return cell.name;
    return {};
}

bool FrameBorder::doLButtonDown(const CPoint& point) {
    std::wstring name = frameAt(point);
    if (name.empty() || !target_ || !target_->IsWindowEnabled())
        return false;
    int index = target_->FindStringExact(-1, name.c_str());
    // A name already in the list is selected; otherwise it is set as the combo's text.
    if (index >= 0)
        target_->SetCurSel(index);
    else
        target_->SetWindowText(name.c_str());
    return true;
}
