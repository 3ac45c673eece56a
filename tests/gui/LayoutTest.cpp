// Where the renderer puts things: controls at their template's dialog units
// converted with the real font's base units, a Japanese face for the
// templates' UI font, combo boxes at their closed height, the sheet as large
// as its largest page, pages inside the tab pane under the object-list bar.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>

#include "gui/DialogMetrics.h"
#include "resources/Resources.h"
#include "resources/WindowStyles.h"
#include "gui/ModalWindow.h"
#include "gui/QtDriver.h"
#include "tests/gui/GuiTestSupport.h"

using namespace guitest;
using zel::gui::DialogMetrics;
using zel::gui::ModalWindow;
using zel::gui::QtDriver;

namespace {

/// r1 and r2 agree to a pixel on every edge (conversions round per level).
::testing::AssertionResult near(const QRect& r1, const QRect& r2) {
    auto close = [](int a, int b) { return std::abs(a - b) <= 1; };
    if (close(r1.left(), r2.left()) && close(r1.top(), r2.top()) && close(r1.right(), r2.right()) &&
        close(r1.bottom(), r2.bottom()))
        return ::testing::AssertionSuccess();
    auto text = [](const QRect& r) {
        return "(" + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height()) + ")";
    };
    return ::testing::AssertionFailure() << text(r1) << " vs " << text(r2);
}

}  // namespace

TEST(Layout, TheTemplateFontIsJapaneseAndGivesTheBaseUnits) {
    QFont font = DialogMetrics::templateFont(nullptr);
    QFontMetrics m(font);
    EXPECT_TRUE(m.inFont(QChar(0x540D))) << QFontInfo(font).family().toStdString();  // 名
    DialogMetrics metrics(font);
    int average = (m.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 26 + 1) / 2;
    EXPECT_EQ(metrics.baseX(), average);
    EXPECT_EQ(metrics.baseY(), m.height());
    // Four horizontal and eight vertical dialog units are one base unit.
    EXPECT_EQ(metrics.fromDialogUnits(4, 8, 40, 16), QRect(metrics.baseX(), metrics.baseY(), 10 * metrics.baseX(), 2 * metrics.baseY()));
}

TEST(Layout, ControlsSitAtTheirDialogUnits) {
    RowSheet sheet;
    QtDriver driver;
    runUnder(driver, sheet, [&](CDialog& d) {
        ModalWindow* w = driver.windowFor(sheet);
        const DialogMetrics& m = w->metrics();
        QWidget* page = w->widgetFor(sheet.name);
        ASSERT_TRUE(page);
        QWidget* name = w->widgetForId(kName);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->parentWidget(), page);
        EXPECT_TRUE(near(name->geometry(), m.fromDialogUnits(50, 7, 140, 12)));
        // A combo box shows its closed height, not its list's 60 units.
        QWidget* kind = w->widgetForId(kKind);
        EXPECT_EQ(kind->x(), m.fromDialogUnits(50, 58, 80, 60).x());
        EXPECT_LT(kind->height(), m.fromDialogUnits(0, 0, 0, 60).height());
        // The sheet holds its largest page (the list page: 230 x 140 units).
        QRect largest = m.fromDialogUnits(0, 0, 230, 140);
        EXPECT_GE(w->width(), largest.width());
        EXPECT_GE(page->width() + 1, largest.width());
        // The page lies under the object-list bar.
        QWidget* bar = w->widgetFor(sheet.bar);
        ASSERT_TRUE(bar);
        EXPECT_LE(bar->geometry().bottom(), page->geometry().top());
        EXPECT_GE(bar->width(), w->width() - 1);
        click(w->widgetForId(IDCANCEL));
    });
}

TEST(Layout, PagesMadeAfterTheLayoutMovedLieWhereTheFirstDoes) {
    // The bar pushed the tabs down after the first page was made; the pages
    // made later (another tab, another row) still go inside the tab pane.
    RowSheet sheet;
    QtDriver driver;
    runUnder(driver, sheet, [&](CDialog& d) {
        ModalWindow* w = driver.windowFor(sheet);
        QRect first = w->widgetFor(sheet.name)->geometry();
        EXPECT_GE(first.top(), w->widgetFor(sheet.bar)->geometry().bottom());
        sheet.SetActivePage(1);  // as selectTab does
        w->sync();
        ASSERT_TRUE(w->widgetFor(sheet.list));
        EXPECT_EQ(w->widgetFor(sheet.list)->geometry().topLeft(), first.topLeft());
        sheet.switchRow(1);
        w->sync();
        ASSERT_TRUE(w->widgetFor(sheet.other));
        EXPECT_EQ(w->widgetFor(sheet.other)->geometry().topLeft(), first.topLeft());
        click(w->widgetForId(IDCANCEL));
    });
}

// Labels, check boxes and radio buttons show their whole text in the
// Japanese template font: a label cut short ("代替テキスト" without its
// "(&T):") hides the key and reads as a different word.
TEST(Layout, EveryCaptionFitsItsControl) {
    std::vector<std::string> clipped;
    for (const zel::res::DialogTemplate& t : zel::res::dialogs()) {
        QFont font = DialogMetrics::templateFont(&t);
        DialogMetrics metrics(font);
        QFontMetrics fm(font);
        for (const zel::res::ControlTemplate& c : t.controls) {
            if (!c.caption || !*c.caption || c.imageId)
                continue;
            std::wstring cls = c.className;
            int indicator = 0;
            if (cls == L"button") {
                DWORD type = c.style & BS_TYPEMASK;
                if (type != BS_AUTOCHECKBOX && type != BS_AUTO3STATE && type != BS_AUTORADIOBUTTON)
                    continue;  // push buttons and frames are drawn by their own rules
                indicator = fm.height() + 4;
            } else if (cls != L"static" || (c.style & 0x1F) > 2) {
                continue;  // only text labels (left, centre, right)
            }
            QString text = QString::fromStdWString(c.caption);
            text.replace("&&", "\x01").remove('&').replace("\x01", "&");
            if (text.contains('\n') || (c.style & 0x2000 /* multiline */))
                continue;
            QRect place = metrics.fromDialogUnits(c.x, c.y, c.cx, c.cy);
            if (cls == L"static" && place.height() >= 2 * fm.height())
                continue;  // room for a second line: the label wraps
            int room = place.width();
            if (fm.horizontalAdvance(text) + indicator > room)
                clipped.push_back(std::to_string(t.id) + " " + (c.name && *c.name ? c.name : "label") + " \"" +
                                  text.toStdString() + "\"");
        }
    }
    EXPECT_TRUE(clipped.empty()) << clipped.size() << " cut short:\n" << [&] {
        std::string all;
        for (const auto& line : clipped)
            all += "  " + line + "\n";
        return all;
    }();
}
