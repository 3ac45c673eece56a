#pragma once
// Where in a picture the user clicked. A click on a static with SS_NOTIFY
// sends STN_CLICKED, which carries no point; pictures whose parts mean
// different things (the frame diagram) read the point of the click here
// while they handle the notification.

#include <optional>
#include <string>

#include "toolkit/Geometry.h"

class CWnd;

namespace zel {

/// The point of the click being handled, in the clicked control's client
/// coordinates (pixels); empty outside a click or for a click without one.
std::optional<CPoint> clickPoint();

namespace user {
/// Clicks the static control (SS_NOTIFY) at x, y of its client area.
std::string clickAt(CWnd& control, int x, int y);
}  // namespace user

/// Renderers: the point of the click they are about to deliver.
class ClickPointScope {
public:
    explicit ClickPointScope(const CPoint& point);
    ~ClickPointScope();
    ClickPointScope(const ClickPointScope&) = delete;
    ClickPointScope& operator=(const ClickPointScope&) = delete;

private:
    std::optional<CPoint> saved_;
};

}  // namespace zel
