// The table preview: the grid the page filled, drawn cell by cell inside a
// white sunken frame, at a fixed cell height so five rows fit.

#include <QFrame>
#include <QPainter>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "toolkit/CTablePreview.h"

namespace zel::gui {

namespace {

// Unpacks a colour stored with red in the low byte, green in the next and blue in the third.
// CTablePreview::kNone gives the fallback instead, so a cell or rule without its own colour uses
// the default passed in.
QColor toColor(std::uint32_t c, const QColor& fallback) {
    if (c == CTablePreview::kNone)
        return fallback;
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

class TablePreviewMirror : public QFrame, public Mirror {
public:
    // Gives the frame a white window background that Qt fills before painting. The preview takes
    // no input, so it stays out of the focus chain.
    TablePreviewMirror(CTablePreview& control, ModalWindow& owner, QWidget* parent)
        : QFrame(parent), Mirror(control, owner), control_(control) {
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setFocusPolicy(Qt::NoFocus);
    }

    QWidget& widget() override { return *this; }

    // Repaints only when the control's revision has moved. shown_ starts at ~0u, so the first sync
    // asks for a paint unless the revision is exactly that value.
    void syncState() override {
        if (control_.revision() != shown_) {
            shown_ = control_.revision();
            update();
        }
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        QRect area = contentsRect().adjusted(8, 8, -8, -8);
        int rows = control_.rows(), columns = control_.columns();
        // Returns with only the frame drawn when there is no cell, or when the inset area has less
        // than one pixel per row or column. This also keeps both divisions below from dividing by
        // zero.
        if (rows <= 0 || columns <= 0 || area.width() < columns || area.height() < rows)
            return;
        int rule = control_.ruleWidth();
        int gap = control_.spacing();
        // A row gets the smaller of its share of the area and one text line plus padding. For
        // example, height 100 with five rows and gap 2 gives (100 - 12) / 5 = 17; a 14-pixel font
        // with padding 3 gives 26, so cells are 17 high.
        int cellHeight = std::min((area.height() - gap * (rows + 1)) / rows, fontMetrics().height() + 2 * control_.padding() + 6);
        int cellWidth = (area.width() - gap * (columns + 1)) / columns;
        QColor ruleColor = toColor(control_.ruleColor(), QColor(128, 128, 128));
        QFont plain = font();
        QFont bold = font();
        bold.setBold(true);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const CTablePreview::Cell& cell = control_.cell(r, c);
                QRect box(area.left() + gap + c * (cellWidth + gap), area.top() + gap + r * (cellHeight + gap), cellWidth,
                          cellHeight);
                painter.fillRect(box, toColor(cell.back, Qt::white));
                if (rule > 0) {
                    painter.setPen(QPen(ruleColor, rule));
                    // The box is shrunk by one pixel on the right and bottom so the outline stays
                    // on the box's own pixels.
                    painter.drawRect(box.adjusted(0, 0, -1, -1));
                }
                painter.setPen(toColor(cell.color, Qt::black));
                painter.setFont(cell.bold ? bold : plain);
                painter.drawText(box.adjusted(control_.padding() + 2, 0, -control_.padding() - 2, 0),
                                 Qt::AlignVCenter | Qt::AlignHCenter, toQt(cell.text));
            }
    }

private:
    CTablePreview& control_;
    unsigned shown_ = ~0u;
};

}  // namespace

Mirror* makeTablePreviewMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    if (auto* control = dynamic_cast<CTablePreview*>(&window))
        return new TablePreviewMirror(*control, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
