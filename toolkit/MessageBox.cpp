/*
 * Builds and runs message boxes as dialogs made without a template. A table gives each box type
 * its buttons and the result of closing the box. buildWindow lays out the text and the buttons,
 * and a click ends the modal run with the button's id. Cancel on a box with no Cancel button ends
 * it with the table's close result instead.
 */
#include "toolkit/MessageBox.h"

#include <algorithm>

#include "resources/Resources.h"
#include "resources/ids/toolkit.h"
#include "toolkit/CButton.h"
#include "toolkit/CStatic.h"
#include "toolkit/ModalDriver.h"

namespace {

// The buttons of one box type, left to right, and what closing the box returns.
struct ButtonSet {
    UINT type;
    std::vector<int> results;
    int cancel;
};

const ButtonSet kButtonSets[] = {
    {MB_OK, {IDOK}, IDOK},
    {MB_OKCANCEL, {IDOK, IDCANCEL}, IDCANCEL},
    {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
    {MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
    {MB_YESNO, {IDYES, IDNO}, IDNO},
    {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDCANCEL},
};

const ButtonSet& buttonSet(UINT type) {
    for (const ButtonSet& s : kButtonSets)
        if (s.type == (type & MB_TYPEMASK))
            return s;
    // A type that matches no entry gets the OK-only set.
    return kButtonSets[0];
}

CString buttonText(int result) {
    static const struct {
        int result;
        int stringId;
    } texts[] = {
        {IDOK, IDS_TK_OK},   {IDCANCEL, IDS_TK_CANCEL}, {IDYES, IDS_TK_YES},       {IDNO, IDS_TK_NO},
        {IDABORT, IDS_TK_ABORT}, {IDRETRY, IDS_TK_RETRY}, {IDIGNORE, IDS_TK_IGNORE},
    };
    CString t;
    for (const auto& e : texts)
        if (e.result == result)
            t.LoadString(e.stringId);
    return t;
}

}  // namespace

CMessageBox::CMessageBox(const CString& text, UINT type, UINT helpId, CWnd* owner)
    : CDialog(0, owner), message_(text), type_(type) {
    setHelpId(helpId);
}

std::vector<int> CMessageBox::buttons() const { return buttonSet(type_).results; }

int CMessageBox::defaultButton() const {
    auto b = buttons();
    // The default-button bits, shifted down, give the button's position: MB_YESNO | MB_DEFBUTTON2
    // gives 1, so IDNO. A position past the last button falls back to the first.
    size_t which = (type_ & MB_DEFMASK) >> 8;
    return which < b.size() ? b[which] : b.front();
}

int CMessageBox::cancelResult() const { return buttonSet(type_).cancel; }

const char* CMessageBox::iconName() const {
    switch (type_ & MB_ICONMASK) {
    case MB_ICONSTOP: return "error";
    case MB_ICONQUESTION: return "question";
    case MB_ICONEXCLAMATION: return "warning";
    case MB_ICONINFORMATION: return "information";
    default: return "";
    }
}

bool CMessageBox::buildWindow(CWnd* parent) {
    CString caption = caption_;
    if (caption.IsEmpty())
        caption.LoadString(IDS_TK_MESSAGE_CAPTION);
    auto results = buttons();
    // At least 240 wide, otherwise 90 per button plus 20, so three buttons give 290.
    int width = std::max(240, 90 * static_cast<int>(results.size()) + 20);
    createWindow(nullptr, 0, L"#32770", caption, WS_POPUP | WS_CAPTION | WS_VISIBLE | DS_MODALFRAME, 0,
                 CRect(0, 0, width, 120));
    SetOwner(parent);
    CenterWindow();
    createOwnedChild<CStatic>(kTextId, L"static", message_, WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 10, width - 10, 70));
    // Buttons are right-aligned, each 80 wide with 10 between, the last ending 20 from the right
    // edge. With one button in a 240-wide box, it spans 140 to 220.
    int x = width - 10 - 90 * static_cast<int>(results.size());
    for (int r : results) {
        DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (r == defaultButton() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        CButton* b = createOwnedChild<CButton>(r, L"button", buttonText(r), style, CRect(x, 80, x + 80, 104));
        if (r == defaultButton())
            b->SetFocus();
        x += 90;
    }
    return true;
}

void CMessageBox::userCommand(int id) {
    // With no Cancel button (OK alone, Yes/No, Abort/Retry/Ignore), Cancel ends the box with its
    // close result rather than going to the base dialog.
    if (id == IDCANCEL && GetDlgItem(IDCANCEL) == nullptr) {
        OnCancel();
        return;
    }
    CDialog::userCommand(id);
}

bool CMessageBox::OnUnhandledMessage(const Message& m) {
    if (m.message != WM_COMMAND || m.code != BN_CLICKED)
        return false;
    auto b = buttons();
    // Any button of the box ends the run with its own id as the result.
    if (std::find(b.begin(), b.end(), m.id) != b.end()) {
        EndDialog(m.id);
        return true;
    }
    if (m.id == IDCANCEL) {
        OnCancel();
        return true;
    }
    if (m.id == ID_HELP) {
        OnHelp();
        return true;
    }
    return false;
}

namespace zel {

int afxMessageBox(LPCTSTR text, UINT type, UINT helpId) {
    // The innermost running modal window owns the box; with none running, it has no owner.
    CMessageBox box(text ? text : L"", type, helpId, topModal());
    return static_cast<int>(box.DoModal());
}

int afxMessageBox(UINT stringId, UINT type, UINT helpId) {
    const wchar_t* text = zel::res::stringText(static_cast<int>(stringId));
    CString shown;
    if (text)
        shown = text;
    else
        shown.Format(L"#%u", stringId);  // a missing string still tells which one
    // The default help id of -1 makes the string's id the help context: afxMessageBox(1234) with
    // no such string shows "#1234" with help 1234.
    return afxMessageBox(shown.GetString(), type, helpId == static_cast<UINT>(-1) ? stringId : helpId);
}

}  // namespace zel

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    CMessageBox box(text ? text : L"", type, 0, this);
    if (caption)
        box.setCaption(caption);
    return static_cast<int>(box.DoModal());
}
