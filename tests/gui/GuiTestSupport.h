#pragma once
// What the renderer's tests share: Qt started offscreen, a person's input
// as Qt events (typing, clicks, picking from a combo's list), a run of a
// dialog under the Qt driver with a watchdog, and a small property sheet
// with an object-list bar and rows, built from the fixture templates.

#include <QPoint>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/Toolkit.h"

class QWidget;
class QComboBox;

namespace zel::gui {
class QtDriver;
}

namespace guitest {

// Control and template numbers of the fixture templates (GuiTestSupport.cpp).
inline constexpr int kPageName = 9600, kName = 9601, kBold = 9602, kLeft = 9603, kRight = 9604, kKind = 9605,
                     kBrowse = 9606, kWidth = 9607, kWidthSpin = 9608;
inline constexpr int kPageList = 9610, kList = 9611, kView = 9612, kNote = 9613;
inline constexpr int kPageOther = 9620, kOther = 9621, kDetail = 9622, kPicture = 9623, kWhen = 9624;
inline constexpr int kNested = 9630, kValue = 9631;

/// Types text into widget, one key at a time.
void typeText(QWidget* widget, const QString& text);
void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
/// A left click at point (default: the middle) of widget.
void click(QWidget* widget, QPoint at = QPoint(-1, -1));
void doubleClick(QWidget* widget, QPoint at);
/// Opens combo's list and clicks item index in it.
void pickFromList(QComboBox* combo, int index);

/// Runs dialog modally under driver; onShown acts on each window once it is
/// on the screen. A run that is still going after some seconds is cancelled
/// and fails the test, so a broken step never hangs the suite.
INT_PTR runUnder(zel::gui::QtDriver& driver, CDialog& dialog, std::function<void(CDialog&)> onShown);

/// The first page: a name, a check box, two radio buttons, a combo, a
/// browse button (file chooser) and a width 1..100 with its spin.
class NamePage : public CPropertyPage {
public:
    NamePage();
    CString name;
    int bold = 0;
    int align = 0;
    int kind = 0;
    int width = 10;
    int applied = 0;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnBrowse();
};

/// The second page: a list box, a list view and a multi-line note.
class ListPage : public CPropertyPage {
public:
    ListPage();
    int listChoice = -1;
    CString note;
    int viewClicks = 0;
    int listDoubleClicks = 0;
    int applied = 0;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnViewClick(NMHDR*, LRESULT*);
    void OnListDoubleClick();
};

/// The page of the second row: a text that takes one dropped file, a
/// button that opens the nested dialog (whose OK refuses an empty value with
/// a message box), a picture and a date that may be left empty.
class OtherPage : public CPropertyPage {
public:
    OtherPage();
    CString other;
    CString detail;
    int applied = 0;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;
    void OnDropFiles(HDROP drop) override;

private:
    void OnDetail();
};

/// The nested dialog.
class DetailDialog : public CDialog {
public:
    DetailDialog(CWnd* parent) : CDialog(kNested, parent) {}
    CString value;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

class RowSheet;

/// The object-list bar: picking an entry switches the sheet's row.
class RowBar : public CDialog {
public:
    explicit RowBar(RowSheet& sheet) : sheet_(sheet) {}

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelChange();
    RowSheet& sheet_;
};

/// A sheet of two rows ({name, list}, {other}) with the object-list bar
/// above its tabs, as the attribute dialog has it.
class RowSheet : public CPropertySheet {
public:
    RowSheet();
    NamePage name;
    ListPage list;
    OtherPage other;
    RowBar bar{*this};
    int currentRow = 0;

    BOOL OnInitDialog() override;
    void switchRow(int row);

private:
    std::vector<std::vector<CPropertyPage*>> rows_;
};

}  // namespace guitest
