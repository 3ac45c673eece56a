/*
 * Builds a file chooser window in code rather than from a template. It holds an edit field for the
 * name, a combo box of filters parsed from the constructor's filter text, and OK and Cancel
 * buttons. OnOK turns the field text into the chosen path, and the file name, extension and title
 * are cut from that path.
 */
#include "toolkit/CFileDialog.h"

#include <algorithm>

#include "resources/ids/toolkit.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CEdit.h"
#include "toolkit/CStatic.h"

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter,
                         CWnd* parent)
    : CDialog(0, parent), open_(openFileDialog != FALSE), defaultExt_(defaultExt), initialName_(fileName),
      flags_(flags) {
    // Each round takes one label|patterns pair from start. With A|a|B|b|| it yields (A, a) and (B,
    // b), then the empty label before the final bar stops the loop. A last pair without a closing
    // bar takes the rest of the text as its patterns.
    CString f(filter);
    int start = 0;
    for (;;) {
        int bar = f.Find(L'|', start);
        if (bar < 0)
            break;
        int next = f.Find(L'|', bar + 1);
        CString label = f.Mid(start, bar - start);
        CString patterns = next < 0 ? f.Mid(bar + 1) : f.Mid(bar + 1, next - bar - 1);
        if (label.IsEmpty())
            break;
        filters_.push_back({label, patterns});
        if (next < 0)
            break;
        start = next + 1;
    }
}

CString CFileDialog::GetFileName() const {
    // The later of the two separators wins; with neither, -1 + 1 keeps the whole path.
    int slash = std::max(path_.ReverseFind(L'/'), path_.ReverseFind(L'\\'));
    return path_.Mid(slash + 1);
}

CString CFileDialog::GetFileExt() const {
    CString name = GetFileName();
    // The dot is looked for only in the last part, so x.tar.gz gives extension gz and title x.tar.
    int dot = name.ReverseFind(L'.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
    CString name = GetFileName();
    int dot = name.ReverseFind(L'.');
    return dot < 0 ? name : name.Left(dot);
}

bool CFileDialog::buildWindow(CWnd* parent) {
    CString caption = title_;
    // A title given through setTitle wins over the resource caption.
    if (caption.IsEmpty())
        caption.LoadString(IDS_TK_FILE_CHOOSER_CAPTION);
    createWindow(nullptr, 0, L"#32770", caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0,
                 CRect(0, 0, 420, 110));
    SetOwner(parent);
    CenterWindow();
    createOwnedChild<CEdit>(kFileNameId, L"edit", initialName_, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL,
                            CRect(10, 10, 410, 32));
    auto* types = createOwnedChild<CComboBox>(kFilterId, L"combobox", L"",
                                              WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, CRect(10, 40, 410, 62));
    for (const Filter& f : filters_)
        types->AddString(f.label);
    // The first filter is selected, or none when the filter text gave no pairs.
    types->SetCurSel(filters_.empty() ? -1 : 0);
    CString ok, cancel;
    ok.LoadString(IDS_TK_OK);
    cancel.LoadString(IDS_TK_CANCEL);
    createOwnedChild<CButton>(IDOK, L"button", ok, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, CRect(250, 75, 325, 98));
    createOwnedChild<CButton>(IDCANCEL, L"button", cancel, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                              CRect(335, 75, 410, 98));
    return true;
}

void CFileDialog::OnOK() {
    CString name = GetDlgItem(kFileNameId)->windowText();
    name.Trim();
    // Returning without EndDialog keeps the chooser running.
    if (name.IsEmpty())
        return;
    if (!defaultExt_.IsEmpty()) {
        int slash = std::max(name.ReverseFind(L'/'), name.ReverseFind(L'\\'));
        // Only the last part is checked for a dot. With default extension txt, my.dir\report
        // becomes my.dir\report.txt.
        if (name.Mid(slash + 1).Find(L'.') < 0)
            name += L"." + defaultExt_;
    }
    path_ = name;
    EndDialog(IDOK);
}
