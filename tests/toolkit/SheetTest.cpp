// Property sheets: pages applied on OK only when shown, a refused page
// keeping the sheet open on it, and pages added and removed while the sheet
// runs with their control states kept and restored by window class, the way
// the attribute dialog switches rows.

#include <gtest/gtest.h>

#include "resources/Resources.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CListBox.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/DataExchange.h"
#include "toolkit/ScriptedUser.h"
#include "toolkit/UserActions.h"

namespace {

// Three pages. 9200 has a named edit, a check box, a list box and a dropdown combo; 9210 has the
// width edit range-checked to 1..100; 9220 has a single edit.
const char* kTemplates = R"zrc(
dialog 9200 IDD_T_PAGE_A page
  caption "一般"
  size 180 90
  ltext -1 "名前:" 5 5 40 8
  edit 9201 IDC_T_A_NAME 50 5 100 12
  checkbox 9202 IDC_T_A_FLAG "有効" 5 20 60 10
  listbox 9203 IDC_T_A_LIST 5 35 80 40
  combo 9204 IDC_T_A_KIND 90 35 80 60 dropdown
end
dialog 9210 IDD_T_PAGE_B page
  caption "サイズ"
  size 220 120
  ltext -1 "幅:" 5 5 40 8
  edit 9211 IDC_T_B_WIDTH 50 5 60 12
end
dialog 9220 IDD_T_PAGE_C page
  caption "その他"
  size 150 60
  edit 9221 IDC_T_C_TEXT 5 5 100 12
end
)zrc";

struct Resources : ::testing::Environment {
    void SetUp() override {
        std::string errors;
        ASSERT_TRUE(zel::res::addResources(kTemplates, "SheetTest", errors)) << errors;
    }
};
const auto* const kResources = ::testing::AddGlobalTestEnvironment(new Resources);

/// A control state kept while its page is out of the sheet.
struct Kept {
    int id;
    // value holds the check state for 1 and the selection index for 2 and 3. text holds the edit
    // text for 0, and for 3 only when nothing is selected.
    int type;  // 0 text, 1 check, 2 list selection, 3 combo selection (and text)
    int value;
    CString text;
};

class Page : public CPropertyPage {
public:
    // kept points to a vector the sheet owns, so states saved when the page's window goes away are
    // still there when the page is made again.
    Page(UINT templateId, std::vector<Kept>* kept) : CPropertyPage(templateId), kept_(kept) {}
    int applied = 0;
    // Counts every creation of the page window, so a page removed and added back counts twice.
    int inits = 0;
    int width = 10;
    bool refuse = false;

    // Lists are filled before restore, so restored selection indexes refer to existing items.
    // dynamic_cast gives null on pages without that control.
    BOOL OnInitDialog() override {
        ++inits;
        if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(9203)))
            for (const wchar_t* s : {L"赤", L"緑", L"青"})
                list->AddString(s);
        if (auto* kind = dynamic_cast<CComboBox*>(GetDlgItem(9204)))
            for (const wchar_t* s : {L"文字", L"画像"})
                kind->AddString(s);
        CPropertyPage::OnInitDialog();
        restore();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        // Only page 9210 has 9211; the other pages exchange nothing. The range check gives the
        // message the refused-value test expects.
        if (GetDlgItem(9211)) {
            DDX_Text(pDX, 9211, width);
            DDV_MinMaxInt(pDX, width, 1, 100);
        }
    }
    BOOL OnApply() override {
        if (refuse)
            return FALSE;
        ++applied;
        return TRUE;
    }

    /// Keeps the states of the page's controls, by window class.
    void save() {
        // Walks the page's child windows and keys each state by class name, ignoring case. A check
        // box is always kept, a radio button only when checked, and a combo keeps its text only
        // when nothing is selected, so a free text survives.
        kept_->clear();
        for (CWnd* c = GetWindow(GW_CHILD); c; c = c->GetNextWindow()) {
            wchar_t name[32];
            GetClassName(c->GetSafeHwnd(), name, 32);
            CString cls(name);
            int id = c->GetDlgCtrlID();
            if (cls.CompareNoCase(L"edit") == 0) {
                kept_->push_back({id, 0, 0, c->windowText()});
            } else if (cls.CompareNoCase(L"button") == 0) {
                auto* b = static_cast<CButton*>(c);
                if (b->isCheckBox() || (b->isRadioButton() && b->GetCheck()))
                    kept_->push_back({id, 1, b->GetCheck(), {}});
            } else if (cls.CompareNoCase(L"listbox") == 0) {
                kept_->push_back({id, 2, static_cast<CListBox*>(c)->GetCurSel(), {}});
            } else if (cls.CompareNoCase(L"combobox") == 0) {
                auto* cb = static_cast<CComboBox*>(c);
                kept_->push_back({id, 3, cb->GetCurSel(), cb->GetCurSel() < 0 ? c->windowText() : CString()});
            }
        }
    }

private:
    // Restores controls that exist on the page and skips ids it lacks. It then clears the kept
    // states so a later creation does not reapply them, and pulls the restored values into the
    // page's members.
    void restore() {
        for (const Kept& k : *kept_) {
            CWnd* c = GetDlgItem(k.id);
            if (!c)
                continue;
            switch (k.type) {
            case 0: c->SetWindowText(k.text); break;
            case 1: static_cast<CButton*>(c)->SetCheck(k.value); break;
            case 2: static_cast<CListBox*>(c)->SetCurSel(k.value); break;
            case 3:
                static_cast<CComboBox*>(c)->SetCurSel(k.value);
                if (k.value < 0)
                    c->SetWindowText(k.text);
                break;
            }
        }
        kept_->clear();
        UpdateData(TRUE);
    }
    std::vector<Kept>* kept_;
};

/// A sheet of rows: each row is a set of pages; one row is in the sheet.
class RowSheet : public CPropertySheet {
public:
    // Row 0 is {a1, a2} and row 1 is {b1}; only row 0 is added now. PSH_NOAPPLYNOW removes the
    // Apply button, and only row 0's pages get PSP_HASHELP.
    RowSheet() : CPropertySheet(L"タグのプロパティ") {
        rows = {{&a1, &a2}, {&b1}};
        m_psh.dwFlags |= PSH_NOAPPLYNOW;
        for (Page* p : rows[0]) {
            p->m_psp.dwFlags |= PSP_HASHELP;
            AddPage(p);
        }
    }
    std::vector<Kept> keptA1, keptA2, keptB1;
    // Declared after the kept vectors, whose addresses they take at construction.
    Page a1{9200, &keptA1}, a2{9210, &keptA2}, b1{9220, &keptB1};
    std::vector<std::vector<Page*>> rows;
    int current = 0;

    // Returns an error text for a row that does not exist, and "" on success or when the row is
    // already in place. The active page's values are saved first. The new row's pages are added
    // before the old ones are removed, so the sheet is never empty. Only old pages that have a
    // window are saved, which skips pages that were never shown.
    std::string switchRow(int r) {
        if (r < 0 || r >= static_cast<int>(rows.size()))
            return "no row " + std::to_string(r);
        if (r == current)
            return "";
        GetActivePage()->UpdateData(TRUE);
        for (Page* p : rows[r])
            AddPage(p);
        for (auto it = rows[current].rbegin(); it != rows[current].rend(); ++it) {
            if ((*it)->IsWindow())
                (*it)->save();
            RemovePage(*it);
        }
        current = r;
        SetActivePage(0);
        return "";
    }
};

// Lets a script's row action reach this sheet for as long as the hook lives. Any other dialog gets
// an error text, and the destructor removes the switcher.
struct RowHook {
    explicit RowHook(RowSheet& sheet) {
        zel::user::setRowSwitcher([&sheet](CDialog& d, int row) {
            return &d == &sheet ? sheet.switchRow(row) : std::string("not the sheet");
        });
    }
    ~RowHook() { zel::user::setRowSwitcher(nullptr); }
};

zel::ScriptedUser scripted(const char* script) {
    zel::ScriptedUser user;
    std::string error;
    EXPECT_TRUE(user.addScript(script, error)) << error;
    return user;
}

}  // namespace

// Page a1 is edited, the sheet moves to row 1 and back, and then OK. Page a1 is made twice and
// applied once; a2 was never shown and b1 is out of the sheet, so neither is applied.
TEST(Sheet, RowsSwitchedWhileRunningKeepAndRestoreControlStates) {
    RowSheet sheet;
    RowHook hook(sheet);
    zel::ScriptedUser user = scripted(R"(
        set 9201 花子
        check 9202
        choose 9203 緑
        set 9204 自由入力
        row 1
        set 9221 other
        row 0
        ok
    )");
    {
        zel::ModalDriverScope scope(&user);
        EXPECT_EQ(sheet.DoModal(), IDOK);
    }
    ASSERT_FALSE(user.failed()) << user.errors()[0];
    // Back on row 0, the first page was made anew and took its old states.
    EXPECT_EQ(sheet.a1.inits, 2);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.a1.applied, 1);
    // The second page of row 0 was never shown: not applied. Row 1 is out of the sheet.
    EXPECT_EQ(sheet.a2.applied, 0);
    EXPECT_EQ(sheet.b1.applied, 0);
}

// Reader wraps the scripted user: it plays the whole script, then reads the active page before
// DoModal returns. The typed combo text matches no item, so the selection is -1 and the free text
// is kept.
TEST(Sheet, RestoredStatesAreWhatTheUserLeft) {
    RowSheet sheet;
    RowHook hook(sheet);
    zel::ScriptedUser user = scripted("set 9201 花子\ncheck 9202\nchoose 9203 #2\nset 9204 自由入力\nrow 1\nrow 0\n");
    zel::ModalDriverScope scope(&user);
    // Read the states back in the last moment of the run: a driver on top.
    struct Reader : zel::ModalDriver {
        zel::ScriptedUser* inner;
        CString name, kind;
        int flag = -1, list = -2, kindSel = -2;
        void runModal(CDialog& d) override {
            inner->runModal(d);
            auto& s = static_cast<RowSheet&>(d);
            CPropertyPage* p = s.GetActivePage();
            name = p->GetDlgItem(9201)->windowText();
            flag = p->IsDlgButtonChecked(9202);
            list = static_cast<CListBox*>(p->GetDlgItem(9203))->GetCurSel();
            kindSel = static_cast<CComboBox*>(p->GetDlgItem(9204))->GetCurSel();
            kind = p->GetDlgItem(9204)->windowText();
        }
    } reader;
    reader.inner = &user;
    zel::ModalDriverScope readerScope(&reader);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);  // the script ends without OK
    ASSERT_FALSE(user.failed()) << user.errors()[0];
    EXPECT_EQ(reader.name, L"花子");
    EXPECT_EQ(reader.flag, 1);
    EXPECT_EQ(reader.list, 2);
    EXPECT_EQ(reader.kindSel, -1);
    EXPECT_EQ(reader.kind, L"自由入力");
}

// Leaving tab 1 with 500 is refused with the range message and the sheet stays on it. With 5 it
// may leave, and OK applies both pages, since both were shown.
TEST(Sheet, RefusedValueKeepsTheSheetOpenOnItsPage) {
    RowSheet sheet;
    zel::ScriptedUser user = scripted("tab 1\nset 9211 500\ntab 0\nset 9211 5\ntab 0\nok\n");
    zel::ModalDriverScope scope(&user);
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_FALSE(user.failed());
    // Leaving the tab with 500 was refused with the range message; the page stayed.
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text, L"1 から 100 までの整数を入力してください。");
    EXPECT_EQ(sheet.a2.width, 5);
    EXPECT_EQ(sheet.a1.applied, 1);
    EXPECT_EQ(sheet.a2.applied, 1);
}

// On OK, a1 applies and a2 refuses. The sheet stays open on a2, the script then runs out, and the
// result is cancel.
TEST(Sheet, PageRefusingApplyBecomesThePageOnShow) {
    RowSheet sheet;
    sheet.a2.refuse = true;
    zel::ScriptedUser user = scripted("tab 1\ntab 0\nok\n");
    zel::ModalDriverScope scope(&user);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    ASSERT_EQ(user.refusals().size(), 1u);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.a1.applied, 1);  // pages before the refusing one have applied
}

// Check reads the buttons before the script plays. It passes help requests on to the scripted user
// so they are recorded; the one here carries the shown page's template id.
TEST(Sheet, NoApplyButtonAndHelpForThePageOnShow) {
    RowSheet sheet;
    zel::ScriptedUser user = scripted("help\ncancel\n");
    struct Check : zel::ModalDriver {
        zel::ScriptedUser* inner;
        bool hasApply = true, helpEnabled = false;
        void runModal(CDialog& d) override {
            hasApply = d.GetDlgItem(ID_APPLY_NOW) != nullptr;
            helpEnabled = d.GetDlgItem(ID_HELP)->IsWindowEnabled();
            inner->runModal(d);
        }
        void showHelp(CWnd& w, UINT id) override { inner->showHelp(w, id); }
    } check;
    check.inner = &user;
    zel::ModalDriverScope scope(&check);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_FALSE(check.hasApply);
    EXPECT_TRUE(check.helpEnabled);
    ASSERT_EQ(user.helpRequests().size(), 1u);
    EXPECT_EQ(user.helpRequests()[0], 9200u);
}

// The sheet ends itself during init, so the driver never plays and the script's ok is still
// queued.
TEST(Sheet, SheetEndedDuringItsInitialisationIsNotShown) {
    struct Empty : CPropertySheet {
        Empty() : CPropertySheet(L"空") {}
        BOOL OnInitDialog() override {
            EndDialog(IDCANCEL);
            return TRUE;
        }
    } sheet;
    zel::ScriptedUser user = scripted("ok\n");
    zel::ModalDriverScope scope(&user);
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(user.pending(), 1u);
}
