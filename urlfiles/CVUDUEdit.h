#pragma once
// CVUDUEdit: the list of the user's URLs as a modal dialog. In edit mode
// the user adds, changes and removes entries and OK saves the list; in
// select mode the list is read-only and OK hands back the chosen entry.

#include "platform/services/CZekIMOffEdit.h"
#include "platform/services/CZelObjListCtrl.h"
#include "toolkit/CDialog.h"

class CVUDUEdit : public CDialog {
public:
    /// name and prefix fill the fields (and pick the row in edit mode).
    CVUDUEdit(const CString& name, const CString& prefix, CWnd* parent, bool selectMode);

    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;

    /// The fields after OK: the chosen or last edited entry.
    CString name() const { return name_; }
    CString prefix() const { return prefix_; }

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnListChanged(NMHDR* nm, LRESULT* result);
    void OnAdd();
    void OnChange();
    void OnRemove();
    void OnClear();

    void loadFieldsFromSelection();
    void updateControls();
    /// True when (name, prefix) may be added: no row has the name (or, for
    /// an empty name, the same URL without a name). Else shows the message.
    bool checkDuplicate(const CString& name, const CString& prefix);
    void focusControl(int id);

    CString name_;
    CString prefix_;
    CZelObjListCtrl list_;
    CZekIMOffEdit prefixEdit_;
    bool selectMode_;
    bool firstUpdate_ = true;
    bool initialised_ = false;
};
