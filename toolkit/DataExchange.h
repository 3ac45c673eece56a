#pragma once
// Dialog data exchange: DoDataExchange lists one DDX call per control and
// member, and DDV checks after them. UpdateData(FALSE) shows the members in
// the controls; UpdateData(TRUE) takes them back, and a value that cannot be
// taken (not a number, out of range, too long) shows the standard message,
// puts the focus on the control and makes UpdateData return FALSE. After a
// failure the remaining calls of that exchange do nothing.

#include "toolkit/CDateTimeCtrl.h"
#include "toolkit/CString.h"
#include "toolkit/CWnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    int m_idLastControl = 0;
    BOOL m_bEditLastControl = FALSE;

    /// The control id of the dialog, remembered as the one a later failure
    /// focuses; null (and a reported problem) when the dialog has none.
    CWnd* PrepareCtrl(int id);
    CWnd* PrepareEditCtrl(int id);
    /// Refuses the exchange: the last prepared control gets the focus (an
    /// edit with its text selected). The caller has shown the message.
    void Fail();
    bool failed() const { return failed_; }
    /// True while calls should act: not failed yet.
    bool active() const { return !failed_; }

private:
    bool failed_ = false;
};

// Texts.
void DDX_Text(CDataExchange* pDX, int id, CString& value);
/// Numbers: shown with %d (%u, %g); taken back only when the whole text is
/// a number of the type, else the "enter a number" message refuses it.
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, long& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);

// Buttons.
/// BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
void DDX_Check(CDataExchange* pDX, int id, int& value);
/// id is the first radio button of a group (it has WS_GROUP); value is the
/// index of the checked one in the group, -1 for none.
void DDX_Radio(CDataExchange* pDX, int id, int& value);

// Combo and list boxes.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
/// Showing selects the item equal to value (ignoring case), else the first
/// that starts with it; an editable combo then shows value itself. Taking
/// reads the edit text (the selected item's for a drop-down list).
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
/// As DDX_CBString, with only the equal item selected.
void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBString(CDataExchange* pDX, int id, CString& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int id, SYSTEMTIME& value);

/// Makes control the window of id (SubclassDlgItem) the first time.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);

// Checks, each after the DDX of its control.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minValue, UINT maxValue);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minValue, long maxValue);
void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue);
