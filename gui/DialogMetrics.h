#pragma once
// Where a toolkit window goes on the screen. The toolkit places windows in
// its own pixels, which stand for dialog units at a fixed 6 x 13 base; the
// screen uses the base units of the dialog's real font (its average
// character width and its height), as the classic system does, so a layout
// keeps its proportions whatever the font.

#include <QFont>
#include <QRect>

#include "toolkit/Geometry.h"

namespace zel::res {
struct DialogTemplate;
}
class CDialog;

namespace zel::gui {

class DialogMetrics {
public:
    explicit DialogMetrics(const QFont& font);

    /// The font of template t (its face, or a Japanese UI face when the
    /// template's is not installed, at its size); the default dialog font
    /// for null.
    static QFont templateFont(const zel::res::DialogTemplate* t);
    /// The font dialog is drawn in: its template's, a sheet's first page's,
    /// else the default.
    static QFont fontFor(const CDialog& dialog);

    const QFont& font() const { return font_; }
    /// Pixels per 4 horizontal and per 8 vertical dialog units.
    int baseX() const { return baseX_; }
    int baseY() const { return baseY_; }

    /// Dialog units to real pixels.
    QRect fromDialogUnits(int x, int y, int cx, int cy) const;
    /// Toolkit pixels to real pixels; edges are converted one by one so
    /// neighbours stay neighbours.
    QRect fromToolkit(const RECT& r) const;
    int toolkitX(long x) const;
    int toolkitY(long y) const;

private:
    QFont font_;
    int baseX_ = 6;
    int baseY_ = 13;
};

}  // namespace zel::gui
