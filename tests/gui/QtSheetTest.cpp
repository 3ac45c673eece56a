// A property sheet driven through Qt events, as a person would: typing,
// clicking, picking from lists, switching rows in the object-list bar and
// tabs, nested dialogs and message boxes, a real file dialog. Each test
// checks what the toolkit and the pages end up with.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include "gui/ModalWindow.h"
#include "gui/QtDriver.h"
#include "tests/gui/GuiTestSupport.h"

using namespace guitest;
using zel::gui::ModalWindow;
using zel::gui::QtDriver;

namespace {

// Looks up the Qt widget the driver made for a control id in the dialog's window and casts it to
// W. It gives null when the dialog has no window or the widget is of another type, so tests can
// assert a control exists, or check that it has gone after a row switch.
template <class W>
W* widget(QtDriver& driver, CDialog& dialog, int id) {
    ModalWindow* w = driver.windowFor(dialog);
    return w ? dynamic_cast<W*>(w->widgetForId(id)) : nullptr;
}

// The widget mapped to the sheet's tab control is searched for a QTabBar child rather than cast,
// and any missing step gives null. Tests click the centre of a tab's tabRect on this bar to switch
// pages the way a mouse would.
QTabBar* tabBar(QtDriver& driver, CPropertySheet& sheet) {
    ModalWindow* w = driver.windowFor(sheet);
    QWidget* tabs = w ? w->widgetFor(*sheet.GetTabControl()) : nullptr;
    return tabs ? tabs->findChild<QTabBar*>() : nullptr;
}

// Takes the object-list bar's combo by its control id inside sheet.bar and returns the Qt widget
// for it, or null if either the window or the control is missing. The row tests fetch it again
// after a switch rather than keeping the first pointer.
QComboBox* barCombo(QtDriver& driver, RowSheet& sheet) {
    ModalWindow* w = driver.windowFor(sheet);
    CWnd* combo = sheet.bar.GetDlgItem(20793);
    return w && combo ? dynamic_cast<QComboBox*>(w->widgetFor(*combo)) : nullptr;
}

// Select-all then Backspace empties a field through key events, so the toolkit sees the same edits
// a keystroke would make. Without it, digits typed into a field that already holds a value (width
// starts at 10) would join that text instead of replacing it.
void clearField(QWidget* field) {
    pressKey(field, Qt::Key_A, Qt::ControlModifier);
    pressKey(field, Qt::Key_Backspace);
}

}  // namespace

TEST(QtSheet, TypingTickingAndPickingReachThePageOnOk) {
    RowSheet sheet;
    QtDriver driver;
    CString shownName;
    // runUnder hands each dialog shown to this callback. The guard keeps the actions to the sheet
    // itself, so a dialog opened on top of it does not replay them.
    INT_PTR result = runUnder(driver, sheet, [&](CDialog& d) {
        if (&d != &sheet)
            return;
        typeText(widget<QLineEdit>(driver, sheet, kName), "花子");
        click(widget<QCheckBox>(driver, sheet, kBold));
        click(widget<QWidget>(driver, sheet, kRight));
        pickFromList(widget<QComboBox>(driver, sheet, kKind), 2);
        QLineEdit* width = widget<QLineEdit>(driver, sheet, kWidth);
        clearField(width);
        typeText(width, "42");
        // Read before OK, this shows the toolkit control's window text already holds what was
        // typed in Qt, not only the page member after the exchange.
        shownName = sheet.name.GetDlgItem(kName)->windowText();
        click(widget<QPushButton>(driver, sheet, IDOK));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(shownName, L"花子");
    EXPECT_EQ(sheet.name.name, L"花子");
    // The page members hold what the exchange took from the controls: the ticked box as 1, the
    // clicked radio as 1, and 2 for the list index that was picked.
    EXPECT_EQ(sheet.name.bold, 1);
    EXPECT_EQ(sheet.name.align, 1);
    EXPECT_EQ(sheet.name.kind, 2);
    EXPECT_EQ(sheet.name.width, 42);
    EXPECT_EQ(sheet.name.applied, 1);
    EXPECT_EQ(sheet.list.applied, 0);  // never shown
}

TEST(QtSheet, WidgetsShowWhatTheToolkitKeeps) {
    RowSheet sheet;
    QtDriver driver;
    runUnder(driver, sheet, [&](CDialog& d) {
        if (&d != &sheet)
            return;
        ModalWindow* w = driver.windowFor(sheet);
        // A digits-only field refuses letters: nothing changes, the person hears why.
        QLineEdit* width = widget<QLineEdit>(driver, sheet, kWidth);
        typeText(width, "x");
        // The field starts at 10. After the refused letter both the Qt widget and the toolkit
        // control still read 10.
        EXPECT_EQ(width->text(), "10");
        EXPECT_EQ(sheet.name.GetDlgItem(kWidth)->windowText(), L"10");
        EXPECT_NE(w->lastError().find("digits"), std::string::npos) << w->lastError();
        // The spin's up arrow counts up in its buddy.
        QWidget* spin = widget<QWidget>(driver, sheet, kWidthSpin);
        ASSERT_TRUE(spin);
        // The spin shows exactly two arrow buttons. The first is the one that counts up, taking 10
        // to 11 in the buddy field.
        QList<QToolButton*> arrows = spin->findChildren<QToolButton*>();
        ASSERT_EQ(arrows.size(), 2);
        click(arrows[0]);
        EXPECT_EQ(width->text(), "11");
        // Radio buttons are one group in the toolkit; Qt shows its choice.
        auto* left = widget<QAbstractButton>(driver, sheet, kLeft);
        auto* right = widget<QAbstractButton>(driver, sheet, kRight);
        click(right);
        EXPECT_TRUE(right->isChecked());
        EXPECT_FALSE(left->isChecked());
        // What a page changes shows on the next sync.
        sheet.name.GetDlgItem(kName)->EnableWindow(FALSE);
        sheet.name.SetDlgItemText(kName, L"ページから");
        w->sync();
        EXPECT_FALSE(widget<QLineEdit>(driver, sheet, kName)->isEnabled());
        EXPECT_EQ(widget<QLineEdit>(driver, sheet, kName)->text(), "ページから");
        // Escape cancels the sheet, so the page is never applied and applied stays 0.
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(sheet.name.applied, 0);
}

TEST(QtSheet, AListStillToBeMadeIsMadeWhenItDropsDown) {
    RowSheet sheet;
    QtDriver driver;
    int runs = 0;
    int countWhileClosed = -1, shownAfterPick = -1;
    runUnder(driver, sheet, [&](CDialog& d) {
        if (&d != &sheet)
            return;
        ModalWindow* w = driver.windowFor(sheet);
        auto* kinds = dynamic_cast<CComboBox*>(sheet.name.GetDlgItem(kKind));
        ASSERT_TRUE(kinds);
        kinds->ResetContent();
        // ItemList::pending wraps a builder that runs later. runs counts its calls, so the test
        // can show the list is built once, when it is dropped down, and not at each sync.
        kinds->addItems(zel::ItemList::pending([&runs] {
            ++runs;
            zel::ItemList list;
            for (const wchar_t* s : {L"一", L"二", L"三"})
                list.add(s, false);
            return list;
        }));
        // Syncing again and again (each keystroke elsewhere) leaves it unread.
        typeText(widget<QLineEdit>(driver, sheet, kName), "ab");
        w->sync();
        auto* shown = widget<QComboBox>(driver, sheet, kKind);
        countWhileClosed = shown->count();
        EXPECT_EQ(runs, 0);
        // pickFromList drops the list down, which builds it (runs becomes 1) before index 1 can be
        // chosen.
        pickFromList(shown, 1);
        shownAfterPick = shown->currentIndex();
        pressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(countWhileClosed, 0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shownAfterPick, 1);
}

TEST(QtSheet, RowsSwitchInTheObjectListBarAndComeBack) {
    RowSheet sheet;
    QtDriver driver;
    INT_PTR result = runUnder(driver, sheet, [&](CDialog& d) {
        if (&d != &sheet)
            return;
        typeText(widget<QLineEdit>(driver, sheet, kName), "一行目");
        QComboBox* bar = barCombo(driver, sheet);
        ASSERT_TRUE(bar);
        // The bar lists two rows, and the first row's text is the one shown first.
        EXPECT_EQ(bar->count(), 2);
        EXPECT_EQ(bar->itemText(0), "イメージ");
        // Choosing row 1 makes it the current row and rebuilds the tabs. That row has a single
        // tab, and row 0's controls no longer have widgets.
        pickFromList(bar, 1);
        EXPECT_EQ(sheet.currentRow, 1);
        QTabBar* tabs = tabBar(driver, sheet);
        ASSERT_TRUE(tabs);
        ASSERT_EQ(tabs->count(), 1);
        EXPECT_EQ(tabs->tabText(0), "その他");
        // The first row's controls are gone; the second row's are on show.
        EXPECT_EQ(widget<QLineEdit>(driver, sheet, kName), nullptr);
        QLineEdit* other = widget<QLineEdit>(driver, sheet, kOther);
        ASSERT_TRUE(other);
        EXPECT_TRUE(other->isVisible());
        typeText(other, "二行目");
        // Switching back to row 0 brings back its two tabs and its name field.
        pickFromList(barCombo(driver, sheet), 0);
        EXPECT_EQ(sheet.currentRow, 0);
        EXPECT_EQ(tabBar(driver, sheet)->count(), 2);
        ASSERT_TRUE(widget<QLineEdit>(driver, sheet, kName));
        click(widget<QPushButton>(driver, sheet, IDOK));
    });
    EXPECT_EQ(result, IDOK);
    // Only the row on show applies.
    EXPECT_EQ(sheet.name.applied, 1);
    EXPECT_EQ(sheet.other.applied, 0);
    EXPECT_EQ(sheet.other.other, L"二行目");  // taken into the member when its row went
}

// Leaving a page whose value is out of range is refused. The message box appears and the first tab
// stays current in both the sheet and the QTabBar.
TEST(QtSheet, TabsSwitchAndARefusedPageKeepsItsTab) {
    RowSheet sheet;
    QtDriver driver;
    std::vector<CString> messages;
    runUnder(driver, sheet, [&](CDialog& d) {
        // Message boxes come through the same callback. Their text is recorded, and Return
        // dismisses each one so the actions on the sheet can go on.
        if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
            messages.push_back(box->text());
            pressKey(driver.windowFor(d), Qt::Key_Return);
            return;
        }
        if (&d != &sheet)
            return;
        QTabBar* tabs = tabBar(driver, sheet);
        ASSERT_TRUE(tabs);
        QLineEdit* width = widget<QLineEdit>(driver, sheet, kWidth);
        clearField(width);
        typeText(width, "500");
        // 500 is outside the range named in the message, so this tab click is refused. The second
        // click, with 5 in the field, is allowed.
        click(tabs, tabs->tabRect(1).center());
        // The range message was shown; the first page is still on show.
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(tabs->currentIndex(), 0);
        clearField(width);
        typeText(width, "5");
        click(tabs, tabs->tabRect(1).center());
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_EQ(tabs->currentIndex(), 1);
        EXPECT_TRUE(widget<QListWidget>(driver, sheet, kList));
        // Ctrl+Tab goes round to the first tab.
        pressKey(driver.windowFor(sheet), Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        click(widget<QPushButton>(driver, sheet, IDCANCEL));
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], L"1 から 100 までの整数を入力してください。");
}

TEST(QtSheet, ListBoxListViewAndMultiLineNote) {
    RowSheet sheet;
    QtDriver driver;
    INT_PTR result = runUnder(driver, sheet, [&](CDialog& d) {
        if (&d != &sheet)
            return;
        // The list page is the second tab, so it is opened first.
        click(tabBar(driver, sheet), tabBar(driver, sheet)->tabRect(1).center());
        auto* list = widget<QListWidget>(driver, sheet, kList);
        ASSERT_TRUE(list);
        ASSERT_EQ(list->count(), 4);
        click(list->viewport(), list->visualItemRect(list->item(1)).center());
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_TRUE(list->item(1)->isSelected());
        // Down moves the selection from item 1 to item 2. The double-click on item 3 then counts
        // once and leaves listChoice at 3, which is checked after OK.
        pressKey(list, Qt::Key_Down);
        EXPECT_TRUE(list->item(2)->isSelected());
        doubleClick(list->viewport(), list->visualItemRect(list->item(3)).center());
        EXPECT_EQ(sheet.list.listDoubleClicks, 1);

        auto* view = widget<QTreeWidget>(driver, sheet, kView);
        ASSERT_TRUE(view);
        // The view has three top-level rows. Column 1 has the header 値, and row 1 shows 50 in that
        // column.
        ASSERT_EQ(view->topLevelItemCount(), 3);
        EXPECT_EQ(view->headerItem()->text(1), "値");
        EXPECT_EQ(view->topLevelItem(1)->text(1), "50");
        click(view->viewport(), view->visualItemRect(view->topLevelItem(1)).center());
        EXPECT_EQ(sheet.list.viewClicks, 1);
        EXPECT_TRUE(view->topLevelItem(1)->isSelected());

        auto* note = widget<QPlainTextEdit>(driver, sheet, kNote);
        ASSERT_TRUE(note);
        note->setFocus();
        typeText(note, "一行目");
        // Return in the multi-line note starts a new line. After OK the member holds the two lines
        // joined by "\r\n".
        pressKey(note, Qt::Key_Return);
        typeText(note, "二行目");
        click(widget<QPushButton>(driver, sheet, IDOK));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(sheet.list.listChoice, 3);
    EXPECT_EQ(sheet.list.note, L"一行目\r\n二行目");
}

TEST(QtSheet, NestedDialogWithAMessageBoxOnTop) {
    RowSheet sheet;
    QtDriver driver;
    std::vector<CString> messages;
    bool focusBack = false;
    INT_PTR result = runUnder(driver, sheet, [&](CDialog& d) {
        if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
            messages.push_back(box->text());
            // The sheet and the nested dialog stay under the box.
            EXPECT_EQ(zel::modalStack().size(), 3u);
            click(widget<QPushButton>(driver, d, IDOK));
            return;
        }
        if (auto* nested = dynamic_cast<DetailDialog*>(&d)) {
            EXPECT_EQ(driver.windowFor(d)->windowTitle(), "詳細設定");
            click(widget<QPushButton>(driver, d, IDOK));  // empty: refused with a message
            EXPECT_FALSE(d.isEnded());
            // After the box is dismissed, focus is back on the nested dialog's value field.
            focusBack = CWnd::GetFocus() == nested->GetDlgItem(kValue);
            typeText(widget<QLineEdit>(driver, d, kValue), "中身");
            click(widget<QPushButton>(driver, d, IDOK));
            return;
        }
        // Row 1 holds the button that opens the nested dialog. The click returns only after that
        // dialog has ended, so its value is already in sheet.other.detail by the next check.
        pickFromList(barCombo(driver, sheet), 1);
        click(widget<QPushButton>(driver, sheet, kDetail));
        EXPECT_EQ(sheet.other.detail, L"中身");
        click(widget<QPushButton>(driver, sheet, IDOK));
    });
    EXPECT_EQ(result, IDOK);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], L"値を入力してください。");
    EXPECT_TRUE(focusBack);
    // Row 1 is on show at OK, so its page is the one applied.
    EXPECT_EQ(sheet.other.applied, 1);
}

TEST(QtSheet, FileChooserIsARealFileDialog) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // An empty file is written so the chooser has an existing file to select. The file closes at
    // the end of the block.
    QString picture = dir.filePath("花.png");
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    RowSheet sheet;
    QtDriver driver;
    QStringList filters;
    runUnder(driver, sheet, [&](CDialog& d) {
        // When the toolkit's file dialog comes up, the driver exposes the real QFileDialog. Its
        // filters are recorded, the file is selected, and accept is invoked directly to end it as
        // OK would.
        if (dynamic_cast<CFileDialog*>(&d)) {
            QFileDialog* files = driver.fileChooser();
            ASSERT_TRUE(files);
            filters = files->nameFilters();
            files->setDirectory(dir.path());
            files->selectFile(picture);
            QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
            return;
        }
        if (&d != &sheet)
            return;
        click(widget<QPushButton>(driver, sheet, kBrowse));
        // The chosen path is put into the name field, and after OK it reaches sheet.name.name.
        EXPECT_EQ(widget<QLineEdit>(driver, sheet, kName)->text(), picture);
        click(widget<QPushButton>(driver, sheet, IDOK));
    });
    EXPECT_EQ(filters, QStringList{"画像ファイル (*.gif *.png)"});
    EXPECT_EQ(sheet.name.name, CString(picture.toStdWString()));
}

TEST(QtSheet, PictureDateAndDroppedFile) {
    RowSheet sheet;
    QtDriver driver;
    runUnder(driver, sheet, [&](CDialog& d) {
        // This callback has no guard for other dialogs; none is opened on top here. Row 1 holds
        // the picture, the date picker and the field that takes dropped files.
        pickFromList(barCombo(driver, sheet), 1);
        ModalWindow* w = driver.windowFor(sheet);
        // The resource bitmap at its own size.
        auto* picture = widget<QLabel>(driver, sheet, kPicture);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->pixmap().size(), QSize(4, 3));
        EXPECT_EQ(picture->pixmap().toImage().pixel(0, 0), qRgb(0x20, 0x40, 0x80));
        // A date picked in Qt is the toolkit's; unticking leaves it empty.
        QWidget* when = w->widgetForId(kWhen);
        ASSERT_TRUE(when);
        // The date control's Qt widget holds a date edit and a checkbox. Setting the date in Qt
        // shows up in the toolkit control as 6 May 2024.
        auto* edit = when->findChild<QDateTimeEdit*>();
        auto* none = when->findChild<QCheckBox*>();
        ASSERT_TRUE(edit && none);
        edit->setDate(QDate(2024, 5, 6));
        auto* picker = dynamic_cast<CDateTimeCtrl*>(sheet.other.GetDlgItem(kWhen));
        SYSTEMTIME t;
        ASSERT_EQ(picker->GetTime(&t), GDT_VALID);
        EXPECT_EQ(t.wYear, 2024);
        EXPECT_EQ(t.wMonth, 5);
        EXPECT_EQ(t.wDay, 6);
        // Clicking the ticked box unticks it. The toolkit then reports GDT_NONE and the date edit
        // is disabled.
        click(none);
        EXPECT_EQ(picker->GetTime(&t), GDT_NONE);
        EXPECT_FALSE(none->isChecked());
        EXPECT_FALSE(edit->isEnabled());
        // A file dropped on the window goes to the page that takes files.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile("/tmp/落とした.html")});
        // The drag-enter event must be accepted before the drop is sent. The dropped file's local
        // path lands in the field on row 1.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        EXPECT_TRUE(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &drop);
        EXPECT_EQ(widget<QLineEdit>(driver, sheet, kOther)->text(), "/tmp/落とした.html");
        click(widget<QPushButton>(driver, sheet, IDCANCEL));
    });
}

TEST(QtSheet, HelpAsksForThePageOnShow) {
    RowSheet sheet;
    QtDriver driver;
    runUnder(driver, sheet, [&](CDialog& d) {
        // Each Help click adds one entry to the driver's helpRequests. The one entry names the
        // page on show.
        click(widget<QPushButton>(driver, sheet, ID_HELP));
        click(widget<QPushButton>(driver, sheet, IDCANCEL));
    });
    ASSERT_EQ(driver.helpRequests().size(), 1u);
    EXPECT_EQ(driver.helpRequests()[0], static_cast<UINT>(kPageName));
}

TEST(QtDriverRun, TimersFireInRealTimeAndMayEndTheDialog) {
    struct Ticking : CDialog {
        Ticking() : CDialog(kNested) {}
        int ticks = 0;
        BOOL OnInitDialog() override {
            // Timer 7 fires every 15 ms. With no callback given, only the third tick ends the
            // dialog with IDOK, so ticks is exactly 3.
            SetTimer(7, 15);
            return CDialog::OnInitDialog();
        }
        void OnTimer(UINT_PTR id) override {
            if (id == 7 && ++ticks == 3)
                EndDialog(IDOK);
        }
    } dialog;
    QtDriver driver;
    EXPECT_EQ(runUnder(driver, dialog, nullptr), IDOK);
    EXPECT_EQ(dialog.ticks, 3);
}

TEST(QtDriverRun, EscapeAndClosingTheWindowCancel) {
    // Each pass uses a fresh dialog and driver. Escape and closing the window must both end the
    // dialog with IDCANCEL.
    for (bool escape : {true, false}) {
        DetailDialog dialog(nullptr);
        QtDriver driver;
        INT_PTR result = runUnder(driver, dialog, [&](CDialog& d) {
            if (escape)
                pressKey(driver.windowFor(d), Qt::Key_Escape);
            else
                driver.windowFor(d)->close();
        });
        EXPECT_EQ(result, IDCANCEL) << (escape ? "Escape" : "close");
    }
}
