#pragma once
// What a user does to the dialog on top, in one place for every driver (the
// scripted user, the Qt renderer): each action checks that the user could do
// it (the control exists, is visible and enabled), changes the control as a
// person would and sends the notifications the control sends. Each returns
// an error message, empty on success; nothing is changed on error.

#include <functional>
#include <string>
#include <vector>

#include "toolkit/CDateTimeCtrl.h"
#include "toolkit/CDialog.h"

class CPropertySheet;
class CMessageBox;
class CFileDialog;

namespace zel::user {

/// The control id as the user sees it in dialog: in a sheet, the page on
/// show first, then the sheet's own controls and child dialogs (such as an
/// object-list bar). Hidden pages are not searched. Null when none.
CWnd* findControl(CDialog& dialog, int id);
/// Why the user cannot use control (named id): empty when they can.
std::string checkUsable(const CWnd* control, int id);

/// The texts of a list control's items (combo, list box, list view), in order.
std::vector<CString> itemTexts(const CWnd& control);

/// Types text into an edit, an editable combo box or a date-time picker
/// ("yyyy-MM-dd HH:mm:ss", or "" to clear one that may be empty).
std::string setText(CWnd& control, const CString& text);
/// Ticks or clears a check box, or ticks a radio button, by clicking it
/// when its state differs.
std::string setCheck(CWnd& control, bool checked);
/// Clicks a button (or a static that notifies).
std::string click(CWnd& control);
/// The index of the item with text in a combo box, list box or list view
/// (first column): equal text first, then equal ignoring case, then the one
/// item whose last parentheses hold text ("上 (top)" for "top"); -1 if none.
int findItem(const CWnd& control, const CString& text);
/// Picks item index of a combo box, list box or list view; add extends the
/// selection of a list view that allows several.
std::string choose(CWnd& control, int index, bool add = false);
std::string doubleClick(CWnd& control, int index);
/// Clicks a spin button's arrow delta times (positive: up).
std::string spin(CWnd& control, int delta);
std::string setDateTime(CWnd& control, const SYSTEMTIME& time, bool checked = true);

/// Shows tab index of a sheet, unless the page on show refuses to let go
/// (it shows its message; the tab stays).
std::string selectTab(CPropertySheet& sheet, int index);
/// Presses the dialog's command button id (IDOK, IDCANCEL, ID_APPLY_NOW,
/// ID_HELP): refused when the dialog has that button but it is disabled or
/// hidden; a dialog without the button still takes Enter and Escape.
std::string pressButton(CDialog& dialog, int id);
/// Answers a message box with result (IDYES...), which must be one of its buttons.
std::string answer(CMessageBox& box, int result);
/// Picks path in a file chooser and presses OK; an empty path cancels it.
std::string chooseFile(CFileDialog& chooser, const CString& path);
/// Drops files on the page on show (or the dialog), which must accept them.
std::string dropFiles(CDialog& dialog, const std::vector<CString>& files);
/// Fires the running timers of the dialog and its windows once each;
/// with id, only that timer (an error when it is not running).
std::string fireTimers(CDialog& dialog);
std::string fireTimer(CDialog& dialog, UINT_PTR id);

/// Switching rows of a sheet belongs to the framework that makes rows; it
/// installs how (row counted from 0). Without one, switching is an error.
using RowSwitcher = std::function<std::string(CDialog& dialog, int row)>;
void setRowSwitcher(RowSwitcher switcher);
std::string switchRow(CDialog& dialog, int row);

}  // namespace zel::user
