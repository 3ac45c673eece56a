#pragma once
// Texts and images between the toolkit and Qt.

#include <QImage>
#include <QString>

#include "toolkit/CString.h"
#include "toolkit/Images.h"

namespace zel::gui {

inline QString toQt(const CString& s) { return QString::fromStdWString(s.str()); }
inline CString fromQt(const QString& s) { return CString(s.toStdWString()); }

/// A multi-line toolkit text (lines end in CR LF) as Qt shows it, and back.
QString toQtLines(const CString& s);
CString fromQtLines(const QString& s);

/// A resource bitmap as an image; a null image for null.
QImage toImage(HBITMAP bitmap);
/// An icon's pixels as an image; a null image when it has none.
QImage toImage(HICON icon);

}  // namespace zel::gui
