/*
 * Turns toolkit geometry into screen pixels using base units measured from a dialog's font.
 * templateFont picks a template's face and size, falling back to defaults, and registers the
 * Japanese substitute faces the first time it runs. fontFor decides which template governs a
 * dialog or sheet. The constructor measures the chosen font into baseX_ and baseY_, and every
 * conversion scales coordinates by those two bases through mulDiv's rounding.
 */
#include "gui/DialogMetrics.h"

#include <QFontMetrics>
#include <QString>
#include <QStringList>
#include <cmath>

#include "resources/Resources.h"
#include "toolkit/CPropertySheet.h"

namespace zel::gui {

namespace {

constexpr const char* kDefaultFace = "MS UI Gothic";
constexpr int kDefaultPoints = 9;

/// Faces that stand in for the templates' Japanese UI faces, best first.
void installSubstitutes() {
    // The substitutions are process-wide, so the flag makes later calls return at once instead of
    // inserting the same list again.
    static bool done = false;
    if (done)
        return;
    done = true;
    const QStringList japanese = {"Noto Sans CJK JP", "Noto Sans JP", "IPAexGothic", "IPAGothic",
                                  "VL Gothic",        "TakaoGothic",  "Droid Sans Fallback"};
    for (const char* face : {"MS UI Gothic", "MS Shell Dlg", "MS Shell Dlg 2", "MS Gothic", "MS PGothic", "Meiryo",
                             "Meiryo UI", "Yu Gothic UI"})
        QFont::insertSubstitutions(face, japanese);
}

/// a * b / c rounded half away from zero, as the classic MulDiv.
int mulDiv(long a, int b, int c) {
    // Example: mulDiv(7, 7, 4) gives 12.25, which rounds to 12; mulDiv(-6, 7, 4) gives -10.5, and
    // ceil(-11.0) makes it -11, away from zero.
    double v = static_cast<double>(a) * b / c;
    return static_cast<int>(v < 0 ? std::ceil(v - 0.5) : std::floor(v + 0.5));
}

}  // namespace

DialogMetrics::DialogMetrics(const QFont& font) : font_(font) {
    QFontMetrics m(font_);
    // The classic rule: the average width of the 52 Latin letters, rounded.
    int total = m.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Rounds total / 52 to the nearest integer: a total of 364 gives 14 then (14 + 1) / 2 = 7, and
    // a total of 390 gives 15 then 8. The lower bound of 1 keeps the bases positive for a font
    // that measures nothing.
    baseX_ = std::max(1, (total / 26 + 1) / 2);
    baseY_ = std::max(1, m.height());
}

QFont DialogMetrics::templateFont(const zel::res::DialogTemplate* t) {
    installSubstitutes();
    // A null template, a null face or an empty face takes the default face, and a size of zero or
    // less takes 9 points.
    QString face = t && t->fontFace && *t->fontFace ? QString::fromWCharArray(t->fontFace) : QString(kDefaultFace);
    int points = t && t->fontSize > 0 ? t->fontSize : kDefaultPoints;
    QFont f(face, points);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QFont DialogMetrics::fontFor(const CDialog& dialog) {
    if (const zel::res::DialogTemplate* t = dialog.dialogTemplate())
        return templateFont(t);
    // A sheet without a template of its own takes the first page that has one, in page order.
    if (auto* sheet = dynamic_cast<const CPropertySheet*>(&dialog))
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (const zel::res::DialogTemplate* t = sheet->GetPage(i)->dialogTemplate())
                return templateFont(t);
    return templateFont(nullptr);
}

QRect DialogMetrics::fromDialogUnits(int x, int y, int cx, int cy) const {
    int left = mulDiv(x, baseX_, 4), top = mulDiv(y, baseY_, 8);
    return QRect(left, top, mulDiv(cx, baseX_, 4), mulDiv(cy, baseY_, 8));
}

// The toolkit's base is 6 x 13, so with baseX 7 a toolkit x of 12 becomes 12 * 7 / 6 = 14.
int DialogMetrics::toolkitX(long x) const { return mulDiv(x, baseX_, 6); }
int DialogMetrics::toolkitY(long y) const { return mulDiv(y, baseY_, 13); }

QRect DialogMetrics::fromToolkit(const RECT& r) const {
    int left = toolkitX(r.left), top = toolkitY(r.top);
    // Width and height come from the converted edges, so two windows that share an edge in toolkit
    // pixels still share one after rounding.
    return QRect(left, top, toolkitX(r.right) - left, toolkitY(r.bottom) - top);
}

}  // namespace zel::gui
