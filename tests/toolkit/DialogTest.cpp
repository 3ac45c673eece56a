// Dialogs built from templates, data exchange both ways, a refused value
// keeping the dialog open.

#include <gtest/gtest.h>

#include <functional>

#include "resources/Resources.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CDialog.h"
#include "toolkit/CEdit.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ModalDriver.h"

namespace {

// The dialog 9100 as template text. Each control line gives its kind, its id (-1 for labels with
// no id), an id name, an optional caption, and x y width height in dialog units, followed by flags
// such as number, group, tabstop or dropdown. The spin sits right after edit 9101, and the first
// test shows it takes that field as its buddy.
const char* kTemplate = R"zrc(
dialog 9100 IDD_T_SIZE
  caption "サイズ"
  size 200 100
  ltext -1 "幅(&W):" 5 5 40 8
  edit 9101 IDC_T_WIDTH 50 5 60 12 number
  spin 9102 IDC_T_WIDTH_SPIN 110 5 10 12
  ltext -1 "名前:" 5 20 40 8
  edit 9103 IDC_T_NAME 50 20 100 12
  checkbox 9104 IDC_T_BORDER "枠(&B)" 5 35 60 10
  radio 9105 IDC_T_LEFT "左" 5 50 30 10 group tabstop
  radio 9106 IDC_T_CENTER "中央" 40 50 30 10
  radio 9107 IDC_T_RIGHT "右" 75 50 30 10
  combo 9108 IDC_T_ALIGN 5 65 80 60
  combo 9109 IDC_T_FONT 90 65 80 60 dropdown
  defpushbutton 1 "OK" 90 80 50 14 group
  pushbutton 2 "キャンセル" 145 80 50 14
end
)zrc";

// Registered once as a global environment before any test runs. If the template fails to parse,
// the assertion fails and prints the errors text.
struct Resources : ::testing::Environment {
    void SetUp() override {
        std::string errors;
        ASSERT_TRUE(zel::res::addResources(kTemplate, "DialogTest", errors)) << errors;
    }
};
// Kept only so the environment is registered during static initialisation. Google Test owns the
// Resources object from then on.
const auto* const kResources = ::testing::AddGlobalTestEnvironment(new Resources);

class SizeDialog : public CDialog {
public:
    SizeDialog() : CDialog(9100) {}
    // The starting values of these members are what the controls show at first. After OK,
    // DoDataExchange writes what the user entered back into them.
    int width = 120;
    CString name = L"img";
    int border = BST_CHECKED;
    // align is the index within the radio group that starts at 9105, so 1 means the second radio,
    // 9106. alignIndex 2 selects the third combo entry.
    int align = 1;
    int alignIndex = 2;
    CString font = L"Gothic";
    int changes = 0;
    bool initialised = false;

    // The combo entries and the spin range are set before the base call. initialised becomes true
    // only after it, so an EN_CHANGE raised while the dialog is being set up is not counted.
    BOOL OnInitDialog() override {
        auto* a = static_cast<CComboBox*>(GetDlgItem(9108));
        for (const wchar_t* s : {L"なし", L"上", L"中央", L"下"})
            a->AddString(s);
        auto* f = static_cast<CComboBox*>(GetDlgItem(9109));
        for (const wchar_t* s : {L"Gothic", L"Mincho"})
            f->AddString(s);
        static_cast<CSpinButtonCtrl*>(GetDlgItem(9102))->SetRange32(1, 9999);
        CDialog::OnInitDialog();
        initialised = true;
        return TRUE;
    }
    // Each check follows the exchange it guards. DDV_MinMaxInt keeps width within 1..9999.
    // DDV_MaxChars limits name to 8, which also sets the edit's text limit, as a later test shows.
    // A refused value stops the exchange, and the dialog stays open.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 9101, width);
        DDV_MinMaxInt(pDX, width, 1, 9999);
        DDX_Text(pDX, 9103, name);
        DDV_MaxChars(pDX, name, 8);
        DDX_Check(pDX, 9104, border);
        DDX_Radio(pDX, 9105, align);
        DDX_CBIndex(pDX, 9108, alignIndex);
        DDX_CBString(pDX, 9109, font);
    }
    // ShowsMembersAndTakesThemBack expects exactly one change after one typed width.
    void OnChangeWidth() {
        if (initialised)
            ++changes;
    }

protected:
    // The static map chains to CDialog's map, so the base handlers are still reached. It adds
    // EN_CHANGE from field 9101, sent to OnChangeWidth.
    const MessageMap* GetMessageMap() const override {
        static const MessageMap map(CDialog::GetMessageMap(), {
                                                                  {EN_CHANGE, 9101, &SizeDialog::OnChangeWidth},
                                                              });
        return &map;
    }
};

/// A driver that runs a function on the dialog, then presses a button.
struct Playing : zel::ModalDriver {
    std::function<void(CDialog&)> play;
    std::vector<std::wstring> boxes;
    // Message boxes are recorded and answered with OK here, so tests can count them. Every other
    // dialog goes to play, which has to end the dialog itself.
    void runModal(CDialog& d) override {
        if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
            boxes.push_back(box->text().str());
            box->userCommand(IDOK);
            return;
        }
        play(d);
    }
};

}  // namespace

// Children appear in template order. Labels keep id -1, and the spin's window class is
// msctls_updown32.
TEST(Dialog, BuildsItsControlsFromTheTemplate) {
    SizeDialog dlg;
    Playing user;
    user.play = [](CDialog& d) {
        ASSERT_TRUE(d.IsWindow());
        EXPECT_EQ(d.windowText(), L"サイズ");
        const std::pair<int, const wchar_t*> expected[] = {
            {-1, L"static"}, {9101, L"edit"},   {9102, L"msctls_updown32"}, {-1, L"static"},
            {9103, L"edit"}, {9104, L"button"}, {9105, L"button"},          {9106, L"button"},
            {9107, L"button"}, {9108, L"combobox"}, {9109, L"combobox"},    {1, L"button"},
            {2, L"button"},
        };
        ASSERT_EQ(d.children().size(), std::size(expected));
        for (size_t i = 0; i < std::size(expected); ++i) {
            EXPECT_EQ(d.children()[i]->GetDlgCtrlID(), expected[i].first) << i;
            EXPECT_EQ(d.children()[i]->windowClass(), expected[i].second) << i;
        }
        EXPECT_NE(dynamic_cast<CEdit*>(d.GetDlgItem(9101)), nullptr);
        // The spin found the field before it as its buddy.
        EXPECT_EQ(static_cast<CSpinButtonCtrl*>(d.GetDlgItem(9102))->GetBuddy(), d.GetDlgItem(9101));
        // Positions are the template's dialog units in pixels.
        CRect r;
        // GetWindowRect gives screen coordinates. ScreenToClient turns them back into client
        // coordinates so they can be compared with the template's 50, 20, 100, 12 converted to
        // pixels.
        d.GetDlgItem(9103)->GetWindowRect(&r);
        d.ScreenToClient(&r);
        EXPECT_EQ(r, zel::dialogUnitsToPixels(50, 20, 100, 12));
        d.EndDialog(IDCANCEL);
    };
    zel::ModalDriverScope scope(&user);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // After the run the window is destroyed.
    EXPECT_FALSE(dlg.IsWindow());
}

// One click unchecks the box, which started as checked. Clicking 9107, the third radio, gives
// align 2. userType puts "Meiryo" into the dropdown combo even though it is not one of its
// entries.
TEST(Dialog, ShowsMembersAndTakesThemBack) {
    SizeDialog dlg;
    Playing user;
    user.play = [&](CDialog& d) {
        EXPECT_EQ(d.GetDlgItem(9101)->windowText(), L"120");
        EXPECT_EQ(d.GetDlgItem(9103)->windowText(), L"img");
        EXPECT_EQ(d.IsDlgButtonChecked(9104), 1u);
        EXPECT_EQ(d.IsDlgButtonChecked(9106), 1u);
        EXPECT_EQ(static_cast<CComboBox*>(d.GetDlgItem(9108))->GetCurSel(), 2);
        EXPECT_EQ(d.GetDlgItem(9109)->windowText(), L"Gothic");
        // Showing the members does not count as a change by the user.
        EXPECT_EQ(dlg.changes, 0);

        static_cast<CEdit*>(d.GetDlgItem(9101))->userSetText(L"300");
        static_cast<CEdit*>(d.GetDlgItem(9103))->userSetText(L"photo");
        static_cast<CButton*>(d.GetDlgItem(9104))->userClick();
        static_cast<CButton*>(d.GetDlgItem(9107))->userClick();
        static_cast<CComboBox*>(d.GetDlgItem(9108))->userSelect(3);
        static_cast<CComboBox*>(d.GetDlgItem(9109))->userType(L"Meiryo");
        d.userCommand(IDOK);
    };
    zel::ModalDriverScope scope(&user);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.width, 300);
    EXPECT_EQ(dlg.name, L"photo");
    EXPECT_EQ(dlg.border, BST_UNCHECKED);
    EXPECT_EQ(dlg.align, 2);
    EXPECT_EQ(dlg.alignIndex, 3);
    EXPECT_EQ(dlg.font, L"Meiryo");
    // Only the single typed width counts as a change.
    EXPECT_EQ(dlg.changes, 1);
}

// Every case gets a fresh dialog and driver. A refused OK shows exactly one message box, keeps the
// dialog open and moves the focus to the field. The second OK, with "5", is accepted. An empty
// text is not an integer, and 10000 is above 9999.
TEST(Dialog, RefusedValueKeepsTheDialogOpenWithTheFocusOnIt) {
    struct Case {
        const char* what;
        int control;
        const wchar_t* text;
        const wchar_t* message;
    } cases[] = {
        {"empty number", 9101, L"", L"整数を入力してください。"},
        {"out of range", 9101, L"10000", L"1 から 9999 までの整数を入力してください。"},
    };
    for (const Case& c : cases) {
        SizeDialog dlg;
        Playing user;
        bool stayedOpen = false;
        user.play = [&](CDialog& d) {
            static_cast<CEdit*>(d.GetDlgItem(c.control))->userSetText(c.text);
            d.userCommand(IDOK);
            stayedOpen = !d.isEnded();
            EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(c.control)) << c.what;
            // The user mends the value and tries again.
            static_cast<CEdit*>(d.GetDlgItem(c.control))->userSetText(c.control == 9101 ? L"5" : L"ok");
            d.userCommand(IDOK);
        };
        zel::ModalDriverScope scope(&user);
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.what;
        EXPECT_TRUE(stayedOpen) << c.what;
        ASSERT_EQ(user.boxes.size(), 1u) << c.what;
        EXPECT_EQ(user.boxes[0], c.message) << c.what;
    }
}

// The limit of 8 from DDV_MaxChars cuts ten typed characters down to "abcdefgh". userSetText
// returns false for "12a" in the number field and leaves its text alone, so width stays at 120.
TEST(Dialog, TextLimitFromTheCheckCutsWhatTheUserTypes) {
    SizeDialog dlg;
    Playing user;
    user.play = [](CDialog& d) {
        auto* name = static_cast<CEdit*>(d.GetDlgItem(9103));
        EXPECT_EQ(name->GetLimitText(), 8u);
        name->userSetText(L"abcdefghij");
        EXPECT_EQ(name->windowText(), L"abcdefgh");
        // A digits-only field refuses other characters.
        EXPECT_FALSE(static_cast<CEdit*>(d.GetDlgItem(9101))->userSetText(L"12a"));
        d.userCommand(IDOK);
    };
    zel::ModalDriverScope scope(&user);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.name, L"abcdefgh");
    EXPECT_EQ(dlg.width, 120);
}

// With no driver in scope, DoModal cancels and no data is exchanged.
TEST(Dialog, WithoutADriverTheRunIsCancelled) {
    SizeDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.width, 120);
}

// No template with id 9999 is registered, so DoModal returns -1.
TEST(Dialog, MissingTemplateFailsTheRun) {
    CDialog dlg(9999);
    EXPECT_EQ(dlg.DoModal(), -1);
}
