/*
 * Performs single user actions on a dialog's controls and returns why an action could not be done,
 * an empty string meaning success. Each action casts the control to its concrete class and calls
 * that class's user-level method, such as userClick or userSelect, after checking it exists, is
 * visible and is enabled. Controls are looked up in the dialog's window tree: a sheet's active
 * page first, then visible controls, then hidden ones, so the error can say it is hidden. Timers
 * are gathered from the whole tree before any fires, and the row switcher is one function shared
 * by setRowSwitcher and switchRow.
 */
#include "toolkit/UserActions.h"

#include <algorithm>

#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CEdit.h"
#include "toolkit/CFileDialog.h"
#include "toolkit/CListBox.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/CStatic.h"
#include "toolkit/MessageBox.h"

namespace zel::user {

namespace {

// Names a control in messages by its id and window class.
std::string name(const CWnd& w) {
    return "control " + std::to_string(w.GetDlgCtrlID()) + " (" + w.windowClass().toUtf8() + ")";
}

// Searches depth-first: direct children first, skipping child dialogs, then each child dialog in
// turn. With visibleOnly, a hidden child dialog hides its whole subtree.
CWnd* findIn(CWnd& parent, int id, bool visibleOnly) {
    for (CWnd* c : parent.children()) {
        if (visibleOnly && !(c->GetStyle() & WS_VISIBLE))
            continue;
        if (c->GetDlgCtrlID() == id && !dynamic_cast<CDialog*>(c))
            return c;
    }
    // Child dialogs (a sheet's page on show, a bar) after the direct controls.
    for (CWnd* c : parent.children())
        if (auto* d = dynamic_cast<CDialog*>(c); d && (!visibleOnly || (c->GetStyle() & WS_VISIBLE)))
            if (CWnd* found = findIn(*d, id, visibleOnly))
                return found;
    return nullptr;
}

// A function-local static, created on first use and shared by setRowSwitcher and switchRow.
RowSwitcher& rowSwitcher() {
    static RowSwitcher s;
    return s;
}

// Lists every window and timer id pair in the tree before any timer fires, so a handler that adds
// or kills timers or destroys windows cannot disturb the walk.
void collectTimers(CWnd& w, std::vector<std::pair<CWnd*, UINT_PTR>>& out) {
    for (const auto& [id, interval] : w.timers())
        out.emplace_back(&w, id);
    for (CWnd* c : w.children())
        collectTimers(*c, out);
}

}  // namespace

// On a sheet the active page is searched first, so a page control wins over a sheet control with
// the same id.
CWnd* findControl(CDialog& dialog, int id) {
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog))
        if (CPropertyPage* page = sheet->GetActivePage(); page && page->IsWindow())
            if (CWnd* c = findIn(*page, id, true))
                return c;
    if (CWnd* c = findIn(dialog, id, true))
        return c;
    // A hidden control is still found, so the error can say it is hidden.
    return findIn(dialog, id, false);
}

// Checks existence, then visibility, then enablement; the first failure is the message.
std::string checkUsable(const CWnd* control, int id) {
    if (!control || !control->IsWindow())
        return "control " + std::to_string(id) + " does not exist";
    if (!control->IsWindowVisible())
        return name(*control) + " is hidden";
    if (!control->IsWindowEnabled())
        return name(*control) + " is disabled";
    return "";
}

std::string setText(CWnd& control, const CString& text) {
    if (std::string e = checkUsable(&control, control.GetDlgCtrlID()); !e.empty())
        return e;
    if (auto* edit = dynamic_cast<CEdit*>(&control)) {
        if (edit->isReadOnly())
            return name(control) + " is read-only";
        // A false result from userSetText is reported as the field taking digits only.
        if (!edit->userSetText(text))
            return name(control) + " takes digits only";
        return "";
    }
    if (auto* combo = dynamic_cast<CComboBox*>(&control)) {
        if (!combo->isEditable())
            return name(control) + " is a drop-down list: choose an item";
        combo->userType(text);
        return "";
    }
    // An empty text clears a date-time picker, which setDateTime allows only for a picker with
    // DTS_SHOWNONE.
    if (dynamic_cast<CDateTimeCtrl*>(&control)) {
        if (text.IsEmpty())
            return setDateTime(control, SYSTEMTIME(), false);
        SYSTEMTIME t;
        if (!zel::parseIsoTime(text, t))
            return "'" + text.toUtf8() + "' is not a date and time (yyyy-MM-dd HH:mm:ss)";
        return setDateTime(control, t, true);
    }
    return name(control) + " takes no text";
}

std::string setCheck(CWnd& control, bool checked) {
    if (std::string e = checkUsable(&control, control.GetDlgCtrlID()); !e.empty())
        return e;
    auto* b = dynamic_cast<CButton*>(&control);
    if (!b || !(b->isCheckBox() || b->isRadioButton()))
        return name(control) + " is not a check box or radio button";
    // Unchecking a radio button is refused before any click.
    if (b->isRadioButton() && !checked)
        return name(control) + " is a radio button: tick another one of its group";
    // At most three clicks are tried; a box that still has not reached want is reported rather
    // than clicked forever.
    int want = checked ? BST_CHECKED : BST_UNCHECKED;
    // A three-state box may need two clicks to get there.
    for (int i = 0; i < 3 && b->GetCheck() != want; ++i)
        b->userClick();
    return b->GetCheck() == want ? "" : name(control) + " did not take the state";
}

std::string click(CWnd& control) {
    if (std::string e = checkUsable(&control, control.GetDlgCtrlID()); !e.empty())
        return e;
    if (auto* b = dynamic_cast<CButton*>(&control)) {
        if (b->isGroupBox())
            return name(control) + " is a group box";
        b->userClick();
        return "";
    }
    // A static answers clicks only when it has SS_NOTIFY.
    if (auto* s = dynamic_cast<CStatic*>(&control); s && (s->GetStyle() & SS_NOTIFY)) {
        s->userClick();
        return "";
    }
    return name(control) + " cannot be clicked";
}

// A list view gives its first column's text, empty when an item has none; any other control gives
// no texts.
std::vector<CString> itemTexts(const CWnd& control) {
    std::vector<CString> texts;
    if (auto* c = dynamic_cast<const CComboBox*>(&control))
        for (const auto& item : c->items().items())
            texts.push_back(item.text);
    else if (auto* l = dynamic_cast<const CListBox*>(&control))
        for (const auto& item : l->items().items())
            texts.push_back(item.text);
    else if (auto* v = dynamic_cast<const CListCtrl*>(&control))
        for (const auto& item : v->items())
            texts.push_back(item.texts.empty() ? CString() : item.texts[0]);
    return texts;
}

// Three passes: exact match, then case-blind, then the value in parentheses; an earlier pass wins
// even when a later one would match too.
int findItem(const CWnd& control, const CString& text) {
    std::vector<CString> texts = itemTexts(control);
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == text)
            return static_cast<int>(i);
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].CompareNoCase(text) == 0)
            return static_cast<int>(i);
    // The value an item stands for, in its parentheses ("中央 (center)" for
    // "center"), when one item alone gives it.
    int found = -1;
    // Two items with the same parenthesised value make the text ambiguous, and -1 is returned.
    for (size_t i = 0; i < texts.size(); ++i) {
        const std::wstring& t = texts[i].str();
        size_t open = t.rfind(L'(');
        if (open == std::wstring::npos || t.empty() || t.back() != L')')
            continue;
        // Compares the part between the last ( and the final ): for "a (b)", open is 2 and the
        // five-character text gives substr(3, 1), which is b.
        if (CString(t.substr(open + 1, t.size() - open - 2)).CompareNoCase(text) != 0)
            continue;
        if (found >= 0)
            return -1;
        found = static_cast<int>(i);
    }
    return found;
}

std::string choose(CWnd& control, int index, bool add) {
    if (std::string e = checkUsable(&control, control.GetDlgCtrlID()); !e.empty())
        return e;
    // The message gives the control's item count, so the script can see the valid range.
    auto bad = [&](int count) {
        return name(control) + " has no item #" + std::to_string(index) + " (it has " + std::to_string(count) + ")";
    };
    if (auto* c = dynamic_cast<CComboBox*>(&control))
        return c->userSelect(index) ? "" : bad(c->GetCount());
    if (auto* l = dynamic_cast<CListBox*>(&control))
        return l->userSelect(index) ? "" : bad(l->GetCount());
    if (auto* v = dynamic_cast<CListCtrl*>(&control))
        return v->userClick(index, add) ? "" : bad(v->GetItemCount());
    return name(control) + " has no items to choose";
}

std::string doubleClick(CWnd& control, int index) {
    if (std::string e = checkUsable(&control, control.GetDlgCtrlID()); !e.empty())
        return e;
    auto bad = [&] { return name(control) + " has no item #" + std::to_string(index); };
    if (auto* l = dynamic_cast<CListBox*>(&control))
        return l->userDoubleClick(index) ? "" : bad();
    if (auto* v = dynamic_cast<CListCtrl*>(&control))
        return v->userDoubleClick(index) ? "" : bad();
    return name(control) + " cannot be double-clicked";
}

std::string spin(CWnd& control, int delta) {
    if (std::string e = checkUsable(&control, control.GetDlgCtrlID()); !e.empty())
        return e;
    auto* s = dynamic_cast<CSpinButtonCtrl*>(&control);
    if (!s)
        return name(control) + " is not a spin button";
    // Clicks one step at a time, delta times in delta's direction; -3 means three clicks with step
    // -1.
    int step = delta < 0 ? -1 : 1;
    for (int i = 0; i != delta; i += step)
        s->userSpin(step);
    return "";
}

std::string setDateTime(CWnd& control, const SYSTEMTIME& time, bool checked) {
    if (std::string e = checkUsable(&control, control.GetDlgCtrlID()); !e.empty())
        return e;
    auto* d = dynamic_cast<CDateTimeCtrl*>(&control);
    if (!d)
        return name(control) + " is not a date-time picker";
    if (!checked && !(d->GetStyle() & DTS_SHOWNONE))
        return name(control) + " cannot be left empty";
    if (!d->userSetTime(time, checked))
        return name(control) + " does not take that time";
    return "";
}

std::string selectTab(CPropertySheet& sheet, int index) {
    // Only the range is checked here; whether the page moved is judged by the caller from the
    // active index.
    if (index < 0 || index >= sheet.GetPageCount())
        return "the sheet has no tab #" + std::to_string(index) + " (it has " + std::to_string(sheet.GetPageCount()) + ")";
    // A page that refuses to let go has told the user why; that is no error.
    sheet.SetActivePage(index);
    return "";
}

// OK and Cancel are sent even when the dialog has no such button; any other missing id is an
// error, and a button that exists must be usable.
std::string pressButton(CDialog& dialog, int id) {
    CWnd* button = dialog.GetDlgItem(id);
    if (button) {
        if (std::string e = checkUsable(button, id); !e.empty())
            return e;
    } else if (id != IDOK && id != IDCANCEL) {
        return "the dialog has no button " + std::to_string(id);
    }
    dialog.userCommand(id);
    return "";
}

// A result that is not one of the box's buttons is refused before any command is sent.
std::string answer(CMessageBox& box, int result) {
    auto buttons = box.buttons();
    if (std::find(buttons.begin(), buttons.end(), result) == buttons.end())
        return "the message box has no such button";
    box.userCommand(result);
    return "";
}

// An empty path cancels; otherwise the path is typed into the file name field and OK is pressed.
std::string chooseFile(CFileDialog& chooser, const CString& path) {
    if (path.IsEmpty()) {
        chooser.userCommand(IDCANCEL);
        return "";
    }
    auto* field = static_cast<CEdit*>(chooser.GetDlgItem(CFileDialog::kFileNameId));
    if (!field)
        return "the file chooser has no file name field";
    field->userSetText(path);
    chooser.userCommand(IDOK);
    return "";
}

// The sheet's active page is preferred when it accepts files, then the dialog itself.
std::string dropFiles(CDialog& dialog, const std::vector<CString>& files) {
    CWnd* target = nullptr;
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog))
        if (CPropertyPage* page = sheet->GetActivePage(); page && page->acceptsFiles())
            target = page;
    if (!target && dialog.acceptsFiles())
        target = &dialog;
    if (!target)
        return "nothing on show accepts dropped files";
    DropFiles drop{files};
    target->sendDropFiles(&drop);
    return "";
}

std::string fireTimers(CDialog& dialog) {
    std::vector<std::pair<CWnd*, UINT_PTR>> running;
    collectTimers(dialog, running);
    // Each pair is checked again before firing, so a window destroyed or a timer killed by an
    // earlier handler in this round is skipped.
    for (auto& [w, id] : running)
        if (w->IsWindow() && w->timers().count(id))
            w->sendTimer(id);
    return "";
}

std::string fireTimer(CDialog& dialog, UINT_PTR id) {
    std::vector<std::pair<CWnd*, UINT_PTR>> running;
    collectTimers(dialog, running);
    // Only the first window found with that timer id is fired.
    for (auto& [w, timer] : running)
        if (timer == id) {
            w->sendTimer(id);
            return "";
        }
    return "no timer " + std::to_string(id) + " is running";
}

void setRowSwitcher(RowSwitcher switcher) { rowSwitcher() = std::move(switcher); }

// With no switcher set, every row action fails with the same message.
std::string switchRow(CDialog& dialog, int row) {
    if (!rowSwitcher())
        return "this dialog has no rows to switch";
    return rowSwitcher()(dialog, row);
}

}  // namespace zel::user
