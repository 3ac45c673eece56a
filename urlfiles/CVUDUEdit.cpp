/*
 * Lists the user's URL entries (name, URL prefix) and lets the user pick one or edit them. In edit
 * mode (selectMode false), Add, Change and Remove edit the rows, and OK passes every row that has
 * a URL to replaceUserUrls and then saves the URL files. In select mode, the editing buttons are
 * hidden, the fields are read-only, and OK only reads the fields into name_ and prefix_. Clicks
 * and item changes on the list copy the selected row into the fields. initialised_ blocks these
 * notifications until OnInitDialog has finished.
 */
#include "urlfiles/CVUDUEdit.h"

#include <vector>

#include "resources/ids/links.h"
#include "resources/ids/urlfiles.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"
#include "urlfiles/UrlFiles.h"
#include "urlfiles/UserUrlList.h"

using namespace Zelopp;

CVUDUEdit::CVUDUEdit(const CString& name, const CString& prefix, CWnd* parent, bool selectMode)
    : CDialog(IDD_USERURL_EDIT, parent), name_(name), prefix_(prefix), selectMode_(selectMode) {}

void CVUDUEdit::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_USERURL_NAME, name_);
    DDX_Text(pDX, IDC_USERURL_PREFIX, prefix_);
}

const MessageMap* CVUDUEdit::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
        {NM_CLICK, IDC_USERURL_ENTRIES, &CVUDUEdit::OnListChanged},
        {LVN_ITEMCHANGED, IDC_USERURL_ENTRIES, &CVUDUEdit::OnListChanged},
        {BN_CLICKED, IDC_USERURL_ADD, &CVUDUEdit::OnAdd},
        {BN_CLICKED, IDC_USERURL_CHANGE, &CVUDUEdit::OnChange},
        {BN_CLICKED, IDC_USERURL_REMOVE, &CVUDUEdit::OnRemove},
        {BN_CLICKED, IDC_USERURL_CLEAR, &CVUDUEdit::OnClear},
    });
    return &map;
}

// In select mode the first row is selected and loaded and focus goes to the list, so the return is
// FALSE, meaning focus was already set. In edit mode, a given name that matches a row selects that
// row but keeps the given URL in its field. Otherwise a matching URL selects a row and loads both
// fields from it, and if neither matches both fields are emptied.
BOOL CVUDUEdit::OnInitDialog() {
    CDialog::OnInitDialog();
    list_.SubclassDlgItem(IDC_USERURL_ENTRIES, this);
    prefixEdit_.SubclassDlgItem(IDC_USERURL_PREFIX, this);
    UserUrlList::initColumns(list_);
    UserUrlList::fillRows(list_);
    if (selectMode_) {
        if (list_.GetItemCount() == 0) {
            name_.Empty();
            prefix_.Empty();
        } else {
            UserUrlList::selectRow(list_, 0);
            loadFieldsFromSelection();
        }
        GotoDlgCtrl(&list_);
    } else if (!name_.IsEmpty() && UserUrlList::selectRowByName(list_, name_) >= 0) {
        // The row is picked but the given URL stays in its field.
    } else if (!prefix_.IsEmpty() && UserUrlList::selectRowByPrefix(list_, prefix_) >= 0) {
        loadFieldsFromSelection();
    } else {
        name_.Empty();
        prefix_.Empty();
    }
    UpdateData(FALSE);
    updateControls();
    initialised_ = true;
    return !selectMode_;
}

// With no selection both fields become empty.
void CVUDUEdit::loadFieldsFromSelection() {
    int row = UserUrlList::selectedRow(list_);
    name_ = row >= 0 ? list_.GetItemText(row, 0) : CString();
    prefix_ = row >= 0 ? list_.GetItemText(row, 1) : CString();
}

// In edit mode, Change and Remove follow the selection and OK is left as it is. In select mode,
// the editing buttons are hidden and the edits made read-only once, guarded by firstUpdate_. OK is
// then enabled only while prefix_ is not empty.
void CVUDUEdit::updateControls() {
    if (!selectMode_) {
        bool selected = UserUrlList::selectedRow(list_) >= 0;
        for (int id : {IDC_USERURL_CHANGE, IDC_USERURL_REMOVE})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(selected);
        return;
    }
    if (firstUpdate_) {
        for (int id : {IDC_USERURL_ADD, IDC_USERURL_CLEAR, IDC_USERURL_CHANGE, IDC_USERURL_REMOVE})
            if (CWnd* w = GetDlgItem(id)) {
                w->EnableWindow(FALSE);
                w->ShowWindow(SW_HIDE);
            }
        for (int id : {IDC_USERURL_NAME, IDC_USERURL_PREFIX})
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id)))
                edit->SetReadOnly(TRUE);
        firstUpdate_ = false;
    }
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(!prefix_.IsEmpty());
}

// UpdateData(TRUE) comes before loading so that the edit that is not loaded from the row keeps
// nothing stale from the controls.
void CVUDUEdit::OnListChanged(NMHDR*, LRESULT*) {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    loadFieldsFromSelection();
    UpdateData(FALSE);
    updateControls();
}

// Returns true when there is no clash. Rows without a URL are left out of the search. An empty
// name is looked up together with the URL, and any other name is looked up by name alone. On a
// clash, the existing entry's name and URL are shown and false is returned.
bool CVUDUEdit::checkDuplicate(const CString& name, const CString& prefix) {
    std::vector<UrlEntry> entries;
    for (int row = 0; row < list_.GetItemCount(); ++row)
        if (!list_.GetItemText(row, 1).IsEmpty())
            entries.push_back({list_.GetItemText(row, 0).str(), list_.GetItemText(row, 1).str(), {}});
    UrlEntry found;
    bool exists = name.IsEmpty() ? findUrlByNameAndPrefix(entries, L"", prefix.str(), found)
                                 : findUrlByName(entries, name.str(), found);
    if (!exists)
        return true;
    CString text;
    text.Format(IDS_URL_ALREADY_REGISTERED, found.name, found.prefix);
    zel::afxMessageBox(text, 0, 0);
    return false;
}

void CVUDUEdit::focusControl(int id) {
    if (CWnd* w = GetDlgItem(id))
        GotoDlgCtrl(w);
}

// Checks run in order: name, then URL, then duplicates. A missing field shows a message and moves
// the focus there, and the typed text stays. The added row is selected and the fields are reloaded
// from it.
void CVUDUEdit::OnAdd() {
    UpdateData(TRUE);
    if (name_.IsEmpty()) {
        zel::afxMessageBox(IDS_NAME_REQUIRED, 0, static_cast<UINT>(-1));
        focusControl(IDC_USERURL_NAME);
    } else if (prefix_.IsEmpty()) {
        zel::afxMessageBox(IDS_LINK_URL_REQUIRED, 0, static_cast<UINT>(-1));
        focusControl(IDC_USERURL_PREFIX);
    } else if (checkDuplicate(name_, prefix_)) {
        int row = list_.addItem(name_, prefix_);
        if (row >= 0)
            UserUrlList::selectRow(list_, row);
        loadFieldsFromSelection();
    }
    UpdateData(FALSE);
    updateControls();
}

// The early returns skip UpdateData(FALSE), so the typed fields stay as they are. The duplicate
// check runs only when the name changed, so a row never clashes with itself; changing only the URL
// is not checked.
void CVUDUEdit::OnChange() {
    UpdateData(TRUE);
    int row = UserUrlList::selectedRow(list_);
    if (row < 0) {
        UpdateData(FALSE);
        return;
    }
    // The URL is checked first here, the other way round from Add.
    if (prefix_.IsEmpty()) {
        zel::afxMessageBox(IDS_LINK_URL_REQUIRED, 0, static_cast<UINT>(-1));
        focusControl(IDC_USERURL_PREFIX);
        return;
    }
    if (name_.IsEmpty()) {
        zel::afxMessageBox(IDS_NAME_REQUIRED, 0, static_cast<UINT>(-1));
        focusControl(IDC_USERURL_NAME);
        return;
    }
    if (name_ != list_.GetItemText(row, 0) && !checkDuplicate(name_, prefix_))
        return;
    list_.replaceItem(row, name_, prefix_);
    loadFieldsFromSelection();
    UpdateData(FALSE);
}

// The fields are reloaded from whatever row is selected afterwards, or emptied when none is.
void CVUDUEdit::OnRemove() {
    UpdateData(TRUE);
    list_.deleteSelectedItem();
    loadFieldsFromSelection();
    UpdateData(FALSE);
    updateControls();
}

// The selection and the button states are left as they are.
void CVUDUEdit::OnClear() {
    name_.Empty();
    prefix_.Empty();
    UpdateData(FALSE);
}

// In edit mode, rows with an empty URL are dropped, and a failed save is reported but the dialog
// still ends with IDOK.
void CVUDUEdit::OnOK() {
    UpdateData(TRUE);
    if (!selectMode_) {
        std::vector<UrlEntry> entries;
        for (int row = 0; row < list_.GetItemCount(); ++row)
            if (!list_.GetItemText(row, 1).IsEmpty())
                entries.push_back({list_.GetItemText(row, 0).str(), list_.GetItemText(row, 1).str(), {}});
        replaceUserUrls(entries);
        if (!saveUrlFiles())
            reportUrlFileWriteFailure();
    }
    EndDialog(IDOK);
}
