/*
 * Builds a window for each dialog that is still a window, each a Qt child of the one before, then
 * shows, syncs and grabs it off the screen. Each grab becomes a Framed record: the first is placed
 * at the origin and each later one is centred on the frame before it. The windows are then
 * destroyed, innermost first. The frames are painted outermost first onto a transparent image just
 * large enough for their union, and only the last is drawn as active.
 */
#include "gui/StackPicture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <memory>

#include "gui/ModalWindow.h"
#include "toolkit/CDialog.h"
#include "toolkit/ModalDriver.h"

namespace zel::gui {

namespace {

/// One window with its frame, placed on the picture.
struct Framed {
    QPixmap client;
    QString title;
    QFont font;
    // Kept in picture coordinates before the shift by the union's top-left; an inner window larger
    // than its opener gets negative coordinates.
    QRect frame;  ///< the whole window, title bar included
    int titleHeight = 0;
};

constexpr int kBorder = 1;

void drawFrame(QPainter& p, const Framed& w, bool active) {
    const QColor bar = active ? QColor(0x2b, 0x57, 0x97) : QColor(0x9a, 0xa3, 0xae);
    const QRect& f = w.frame;
    p.fillRect(f, bar);
    // The bar colour fills the whole frame; the client is drawn over it below the title row,
    // leaving a kBorder edge on each side.
    QRect titleRect(f.left() + kBorder, f.top() + kBorder, f.width() - 2 * kBorder, w.titleHeight);
    QFont font = w.font;
    font.setBold(true);
    p.setFont(font);
    p.setPen(active ? Qt::white : QColor(0xf0, 0xf0, 0xf0));
    int pad = QFontMetrics(font).averageCharWidth();
    // The right end is cut by one title height to leave a square for the close box: a 300-wide
    // title row with pad 7 and titleHeight 24 keeps 269 pixels for the elided title.
    QRect textRect = titleRect.adjusted(pad, 0, -titleRect.height(), 0);
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font).elidedText(w.title, Qt::ElideRight, textRect.width()));
    // The close box, drawn as a cross.
    int side = w.titleHeight / 3;
    // The cross is centred half a title height in from the right, inside that square; with
    // titleHeight 24, each arm spans 8 pixels.
    QPoint c(titleRect.right() - w.titleHeight / 2, titleRect.center().y());
    p.setPen(QPen(p.pen().color(), 1.5));
    p.drawLine(c + QPoint(-side / 2, -side / 2), c + QPoint(side / 2, side / 2));
    p.drawLine(c + QPoint(-side / 2, side / 2), c + QPoint(side / 2, -side / 2));
    p.drawPixmap(f.left() + kBorder, f.top() + kBorder + w.titleHeight, w.client);
}

}  // namespace

QImage pictureOfDialogs(const std::vector<CDialog*>& dialogs) {
    if (dialogs.empty() || !QApplication::instance())
        return QImage();
    std::vector<std::unique_ptr<ModalWindow>> windows;
    std::vector<Framed> framed;
    QWidget* parent = nullptr;
    for (CDialog* d : dialogs) {
        // A skipped dialog leaves parent at the last window made, so the next window nests under
        // that one.
        if (!d->IsWindow())
            continue;
        windows.push_back(makeModalWindow(*d, parent));
        ModalWindow& w = *windows.back();
        parent = &w;
        // Shown (offscreen this is only bookkeeping) so layouts are done.
        w.setAttribute(Qt::WA_DontShowOnScreen);
        w.show();
        w.sync();
        // Flushes the posted layout and resize events from show and sync, so the grab sees the
        // final geometry.
        QCoreApplication::sendPostedEvents();
        Framed f;
        f.client = w.grab();
        f.title = w.windowTitle();
        f.font = w.font();
        // The title row is the font's line height plus 8 pixels; a 16-pixel font gives 24.
        f.titleHeight = QFontMetrics(w.font()).height() + 8;
        QSize whole(f.client.width() + 2 * kBorder, f.client.height() + f.titleHeight + 2 * kBorder);
        if (framed.empty()) {
            f.frame = QRect(QPoint(0, 0), whole);
        } else {
            QPoint centre = framed.back().frame.center();
            // An inner window of 200x100 over a frame centred at (150, 80) gets its top-left
            // corner at (50, 30).
            f.frame = QRect(centre - QPoint(whole.width() / 2, whole.height() / 2), whole);
        }
        framed.push_back(f);
    }
    // The inner windows are Qt children of the outer ones: they go first.
    while (!windows.empty()) {
        windows.back()->hide();
        windows.pop_back();
    }
    // Every dialog was skipped, so there is nothing to draw.
    if (framed.empty())
        return QImage();
    QRect all;
    for (const Framed& f : framed)
        all = all.united(f.frame);
    QImage image(all.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Shifts the union's top-left to the image origin, so frames at negative coordinates are drawn
    // as well.
    p.translate(-all.topLeft());
    for (size_t i = 0; i < framed.size(); ++i)
        drawFrame(p, framed[i], i + 1 == framed.size());
    p.end();
    return image;
}

QImage pictureOfModalStack() { return pictureOfDialogs(zel::modalStack()); }

}  // namespace zel::gui
