/*
 * Supplies the shared parts of the GUI tests: a global environment that starts the application
 * offscreen and registers the fixture dialog templates, helpers that send synthetic Qt key and
 * mouse events straight to a widget, and runUnder, which runs a dialog modally under a QtDriver
 * with a watchdog. It also implements the fixture pages, the nested detail dialog and RowSheet,
 * whose RowBar combo picks which row of pages the sheet shows. The fixture pages take their
 * template ids from those registered here. Pages keep their values in public fields through
 * DoDataExchange and count OnApply calls, so tests can check what was transferred.
 */
#include "tests/gui/GuiTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "gui/Application.h"
#include "gui/QtDriver.h"
#include "resources/Resources.h"
#include "toolkit/UserActions.h"

namespace guitest {

namespace {

// The fixture dialogs in the resource template syntax: three pages, a popup with OK (1) and cancel
// (2), and the small bitmap the picture control shows; ids match the constants in
// GuiTestSupport.h.
const char* kTemplates = R"zrc(
dialog 9600 IDD_G_PAGE_NAME page
  caption "名前"
  size 200 100
  font 9 "MS UI Gothic"
  ltext -1 "名前(&N):" 7 9 40 8
  edit 9601 IDC_G_NAME 50 7 140 12
  checkbox 9602 IDC_G_BOLD "太字(&B)" 7 26 60 10
  radio 9603 IDC_G_LEFT "左寄せ(&L)" 7 42 50 10 group
  radio 9604 IDC_G_RIGHT "右寄せ(&R)" 60 42 50 10
  ltext -1 "種類(&K):" 7 60 40 8
  combo 9605 IDC_G_KIND 50 58 80 60
  pushbutton 9606 IDC_G_BROWSE "参照(&W)..." 140 57 50 14
  ltext -1 "幅(&I):" 7 80 40 8
  edit 9607 IDC_G_WIDTH 50 78 40 12 number
  spin 9608 IDC_G_WIDTH_SPIN 90 78 10 12
end
dialog 9610 IDD_G_PAGE_LIST page
  caption "一覧"
  size 230 140
  font 9 "MS UI Gothic"
  listbox 9611 IDC_G_LIST 7 7 100 60
  listview 9612 IDC_G_VIEW 115 7 108 60 singlesel
  groupbox -1 "メモ" 7 75 216 58
  edit 9613 IDC_G_NOTE 15 88 200 38 multiline wantreturn vscroll
end
dialog 9620 IDD_G_PAGE_OTHER page
  caption "その他"
  size 150 80
  font 9 "MS UI Gothic"
  ltext -1 "見出し:" 7 9 40 8
  edit 9621 IDC_G_OTHER 50 7 90 12
  pushbutton 9622 IDC_G_DETAIL "詳細(&D)..." 50 26 60 14
  picture 9623 IDC_G_PICTURE 115 26 32 24 bitmap:9690
  ltext -1 "日付:" 7 58 40 8
  datetime 9624 IDC_G_WHEN 50 56 90 12 shownone
end
bitmap 9690 IDB_G_MARK 4 3
  color . #ffffff
  color # #204080
  row #..#
  row .##.
  row #..#
end
dialog 9630 IDD_G_NESTED popup
  caption "詳細設定"
  size 170 60
  font 9 "MS UI Gothic"
  ltext -1 "値:" 7 9 30 8
  edit 9631 IDC_G_VALUE 40 7 120 12
  defpushbutton 1 "OK" 56 40 50 14
  pushbutton 2 "キャンセル" 110 40 50 14
end
)zrc";

/// Qt offscreen and the fixture templates, for the whole program.
struct Environment : ::testing::Environment {
    // gtest runs this once before any test; a failing step stops setup and prints the error text
    // the call filled in.
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(zel::gui::startApplication(true, error)) << error;
        ASSERT_TRUE(zel::res::addResources(kTemplates, "GuiTestSupport", error)) << error;
    }
};
// Registering during static initialisation hands the environment to gtest, which owns and deletes
// it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

constexpr int kWatchdogMs = 20000;

}  // namespace

void typeText(QWidget* widget, const QString& text) {
    ASSERT_TRUE(widget);
    for (QChar c : text) {
        // ASCII letters and digits get their upper-case code as the key, which is how Qt numbers
        // Key_A..Key_Z and Key_0..Key_9; anything else is Key_unknown and is carried by the event
        // text. For example a gives key 0x41 with text a, and 名 gives Key_unknown with text 名.
        int key = c.isLetterOrNumber() && c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers) {
    ASSERT_TRUE(widget);
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void click(QWidget* widget, QPoint at) {
    ASSERT_TRUE(widget);
    // (-1, -1) is the default, meaning the widget's centre.
    if (at == QPoint(-1, -1))
        at = widget->rect().center();
    QPointF local(at);
    QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The release lists no buttons still held, as a real release does, while the press lists the
    // left button.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void doubleClick(QWidget* widget, QPoint at) {
    ASSERT_TRUE(widget);
    // A double click is a full click followed by the double-click event and a second release, the
    // order Qt gets from a real mouse.
    click(widget, at);
    QPointF local(at);
    QPointF global(widget->mapToGlobal(at));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QApplication::sendEvent(widget, &release);
}

void pickFromList(QComboBox* combo, int index) {
    ASSERT_TRUE(combo);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    ASSERT_LT(index, combo->count());
    QRect item = view->visualRect(combo->model()->index(index, 0));
    // Scrolling may move the item, so its rectangle is taken again afterwards.
    view->scrollTo(combo->model()->index(index, 0));
    item = view->visualRect(combo->model()->index(index, 0));
    QWidget* viewport = view->viewport();
    QPointF local(item.center());
    QPointF global(viewport->mapToGlobal(item.center()));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Item rectangles are in viewport coordinates, so both events go to the viewport rather than
    // the view.
    QApplication::sendEvent(viewport, &press);
    QApplication::sendEvent(viewport, &release);
}

INT_PTR runUnder(zel::gui::QtDriver& driver, CDialog& dialog, std::function<void(CDialog&)> onShown) {
    zel::ModalDriverScope scope(&driver);
    // The callback stays installed only for this run; it is cleared after DoModal so a later run
    // on the same driver does not reuse it.
    driver.setOnShown(std::move(onShown));
    bool timedOut = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // On timeout every dialog on the modal stack is ended with IDCANCEL and the event loop is told
    // to exit with 1, so DoModal returns and the test fails instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        for (CDialog* d : zel::modalStack())
            d->EndDialog(IDCANCEL);
        QCoreApplication::exit(1);
    });
    watchdog.start(kWatchdogMs);
    INT_PTR result = dialog.DoModal();
    watchdog.stop();
    driver.setOnShown(nullptr);
    EXPECT_FALSE(timedOut) << "the dialog was still open after " << kWatchdogMs << " ms";
    return result;
}

// --- The fixture pages ---

NamePage::NamePage() : CPropertyPage(kPageName) { m_psp.dwFlags |= PSP_HASHELP; }

BOOL NamePage::OnInitDialog() {
    // Three kinds, so kind holds 0..2; the spin's range 1..100 matches the width check in
    // DoDataExchange.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kKind)))
        for (const wchar_t* s : {L"文字", L"画像", L"表"})
            combo->AddString(s);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(kWidthSpin)))
        spin->SetRange32(1, 100);
    return CPropertyPage::OnInitDialog();
}

void NamePage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, kName, name);
    DDX_Check(pDX, kBold, bold);
    // align is the index within the radio group that starts at kLeft: 0 for left, 1 for right.
    DDX_Radio(pDX, kLeft, align);
    DDX_CBIndex(pDX, kKind, kind);
    DDX_Text(pDX, kWidth, width);
    // A width outside 1..100, such as 0 or 101, makes the exchange fail.
    DDV_MinMaxInt(pDX, width, 1, 100);
}

BOOL NamePage::OnApply() {
    ++applied;
    return CPropertyPage::OnApply();
}

const MessageMap* NamePage::GetMessageMap() const {
    static const MessageMap map(nullptr, {{BN_CLICKED, kBrowse, &NamePage::OnBrowse}});
    return &map;
}

void NamePage::OnBrowse() {
    CFileDialog chooser(TRUE, nullptr, nullptr, OFN_FILEMUSTEXIST, L"画像ファイル (*.gif;*.png)|*.gif;*.png||", this);
    // The chosen path goes into the name edit only; the name field changes at the next exchange
    // from the controls.
    if (chooser.DoModal() == IDOK)
        SetDlgItemText(kName, chooser.GetPathName());
}

ListPage::ListPage() : CPropertyPage(kPageList) { m_psp.dwFlags |= PSP_HASHELP; }

BOOL ListPage::OnInitDialog() {
    // Four colours; listChoice, the selected index, starts at -1.
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(kList)))
        for (const wchar_t* s : {L"赤", L"緑", L"青", L"黄"})
            list->AddString(s);
    if (auto* view = dynamic_cast<CListCtrl*>(GetDlgItem(kView))) {
        view->InsertColumn(0, L"名前", LVCFMT_LEFT, 60);
        view->InsertColumn(1, L"値", LVCFMT_LEFT, 90);
        const wchar_t* rows[][2] = {{L"幅", L"100"}, {L"高さ", L"50"}, {L"枠", L"1"}};
        for (int i = 0; i < 3; ++i) {
            view->InsertItem(i, rows[i][0]);
            view->SetItemText(i, 1, rows[i][1]);
        }
    }
    return CPropertyPage::OnInitDialog();
}

void ListPage::DoDataExchange(CDataExchange* pDX) {
    DDX_LBIndex(pDX, kList, listChoice);
    DDX_Text(pDX, kNote, note);
}

BOOL ListPage::OnApply() {
    ++applied;
    return CPropertyPage::OnApply();
}

const MessageMap* ListPage::GetMessageMap() const {
    // A click in the list view and a double click in the list box each only raise a counter the
    // tests read.
    static const MessageMap map(nullptr, {
        {NM_CLICK, kView, &ListPage::OnViewClick},
        {LBN_DBLCLK, kList, &ListPage::OnListDoubleClick},
    });
    return &map;
}

void ListPage::OnViewClick(NMHDR*, LRESULT*) { ++viewClicks; }
void ListPage::OnListDoubleClick() { ++listDoubleClicks; }

OtherPage::OtherPage() : CPropertyPage(kPageOther) { m_psp.dwFlags |= PSP_HASHELP; }

BOOL OtherPage::OnInitDialog() {
    DragAcceptFiles(TRUE);
    return CPropertyPage::OnInitDialog();
}

void OtherPage::OnDropFiles(HDROP drop) {
    wchar_t path[1024];
    // Index 0xFFFFFFFF asks DragQueryFile for the number of files; only a drop of exactly one file
    // with a non-empty path fills the text, so several files are ignored.
    if (DragQueryFile(drop, 0xFFFFFFFF, nullptr, 0) == 1 && DragQueryFile(drop, 0, path, 1024) > 0)
        SetDlgItemText(kOther, path);
}

void OtherPage::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kOther, other); }

BOOL OtherPage::OnApply() {
    ++applied;
    return CPropertyPage::OnApply();
}

const MessageMap* OtherPage::GetMessageMap() const {
    static const MessageMap map(nullptr, {{BN_CLICKED, kDetail, &OtherPage::OnDetail}});
    return &map;
}

void OtherPage::OnDetail() {
    DetailDialog d(this);
    // The dialog edits a copy: detail changes only when it closes with IDOK, so cancel keeps the
    // old value.
    d.value = detail;
    if (d.DoModal() == IDOK)
        detail = d.value;
}

void DetailDialog::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, kValue, value); }

void DetailDialog::OnOK() {
    if (!UpdateData(TRUE))
        return;
    // An empty value is refused with a message box and focus back on the value edit; the dialog
    // stays open.
    if (value.IsEmpty()) {
        zel::afxMessageBox(L"値を入力してください。", MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(kValue));
        return;
    }
    EndDialog(IDOK);
}

// --- The sheet with rows ---

const MessageMap* RowBar::GetMessageMap() const {
    // Only selection changes of the bar's combo (20793) reach OnSelChange.
    static const MessageMap map(nullptr, {{CBN_SELCHANGE, 20793, &RowBar::OnSelChange}});
    return &map;
}

void RowBar::OnSelChange() {
    // GetCurSel is -1 with nothing selected, which switchRow ignores as out of range.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(20793)))
        sheet_.switchRow(combo->GetCurSel());
}

RowSheet::RowSheet() : CPropertySheet(L"タグのプロパティ") {
    // No apply button; rows_ lists each row's pages, and only row 0's are added here, so the sheet
    // opens on name and list.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    rows_ = {{&name, &list}, {&other}};
    for (CPropertyPage* p : rows_[0])
        AddPage(p);
}

BOOL RowSheet::OnInitDialog() {
    CPropertySheet::OnInitDialog();
    // If the bar cannot be made, the sheet keeps its normal layout.
    if (!bar.Create(1303, this))
        return TRUE;
    auto* combo = dynamic_cast<CComboBox*>(bar.GetDlgItem(20793));
    // Combo entry i selects row i: entry 0 the name and list row, entry 1 the other row.
    for (const wchar_t* title : {L"イメージ", L"段落"})
        combo->AddString(title);
    combo->SetCurSel(0);
    // Everything moves down under the bar, which spans the sheet.
    CRect barRect, sheetRect;
    bar.GetWindowRect(&barRect);
    GetWindowRect(&sheetRect);
    // Each child except the bar moves down by the bar's height h, and the sheet then grows by h so
    // nothing is pushed out of it.
    long h = barRect.Height();
    for (CWnd* c : children())
        if (c != &bar) {
            CRect r;
            c->GetWindowRect(&r);
            ScreenToClient(&r);
            c->MoveWindow(r.left, r.top + h, r.Width(), r.Height());
        }
    MoveWindow(sheetRect.left, sheetRect.top, sheetRect.Width(), sheetRect.Height() + h);
    bar.MoveWindow(0, 0, sheetRect.Width(), h);
    CRect comboRect;
    combo->GetWindowRect(&comboRect);
    bar.ScreenToClient(&comboRect);
    // The combo keeps its left margin on both sides: with a sheet 400 wide and the combo at left
    // 7, it becomes 386 wide.
    combo->MoveWindow(comboRect.left, comboRect.top, sheetRect.Width() - 2 * comboRect.left, comboRect.Height());
    return TRUE;
}

void RowSheet::switchRow(int row) {
    // Picking the current row, a negative index or one past the last row does nothing.
    if (row == currentRow || row < 0 || row >= static_cast<int>(rows_.size()))
        return;
    // The active page's controls go into its fields before it is removed, so its edits survive the
    // switch.
    GetActivePage()->UpdateData(TRUE);
    // The new row's pages are added before the old ones go, so the page count never falls to zero
    // during the switch; the old ones are removed last to first.
    for (CPropertyPage* p : rows_[row])
        AddPage(p);
    for (auto it = rows_[currentRow].rbegin(); it != rows_[currentRow].rend(); ++it)
        RemovePage(*it);
    currentRow = row;
    SetActivePage(0);
}

}  // namespace guitest
