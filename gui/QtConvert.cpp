/*
 * Converts multi-line texts between the toolkit's CR LF line ends and Qt's LF, and copies resource
 * bitmaps and icons pixel by pixel into ARGB32 images.
 */
#include "gui/QtConvert.h"

#include "resources/Resources.h"

namespace zel::gui {

QString toQtLines(const CString& s) {
    QString t = toQt(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

CString fromQtLines(const QString& s) {
    QString t = s;
    // CR LF pairs are folded to LF first, so a text that already has them does not end up with CR
    // CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return fromQt(t);
}

namespace {
QImage fromArgb(int width, int height, const std::uint32_t* pixels, size_t count) {
    // Too few pixels gives a null image rather than a read past the end: for example, 9 values for
    // a 4x3 image.
    if (width <= 0 || height <= 0 || count < static_cast<size_t>(width) * height)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixels[static_cast<size_t>(y) * width + x]);
    return image;
}
}  // namespace

QImage toImage(HBITMAP bitmap) {
    if (!bitmap)
        return QImage();
    return fromArgb(bitmap->width, bitmap->height, bitmap->pixels.data(), bitmap->pixels.size());
}

QImage toImage(HICON icon) {
    if (!icon)
        return QImage();
    return fromArgb(icon->width, icon->height, icon->pixels.data(), icon->pixels.size());
}

}  // namespace zel::gui
