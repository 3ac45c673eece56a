/*
 * Implements the data exchange calls. Each DDX function asks CDataExchange to prepare its control
 * by id, which records it as the control a later failure focuses, then either writes the member
 * into the control or, when m_bSaveAndValidate is set, reads it back, parsing numbers strictly. A
 * value the user must correct shows an exclamation box through failWith, and Fail then sets the
 * failed flag and focuses the last prepared control; after that PrepareCtrl returns null and
 * active() is false, so the rest of the exchange does nothing. Program mistakes, such as a missing
 * control or one of the wrong class, go to reportProblem instead. The DDV checks read
 * m_idLastControl, so each must come right after the DDX of its control.
 */
#include "toolkit/DataExchange.h"

#include <cerrno>
#include <cfloat>
#include <climits>
#include <cwchar>
#include <limits>

#include "resources/ids/toolkit.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CDialog.h"
#include "toolkit/CEdit.h"
#include "toolkit/CListBox.h"
#include "toolkit/Diagnostics.h"
#include "toolkit/MessageBox.h"

namespace {

// Names the dialog in problem reports by its template id; a window that is not a CDialog, or a
// null one, shows as "dialog 0".
std::string describe(CWnd* dialog) {
    auto* d = dynamic_cast<CDialog*>(dialog);
    return "dialog " + std::to_string(d ? d->templateId() : 0);
}

/// Sets a control's text only when it differs, so an unchanged edit sends
/// no change notification.
void setTextIfChanged(CWnd* w, const CString& text) {
    if (w->windowText() != text)
        w->SetWindowText(text);
}

// Shows the ready message text, then marks the exchange failed and moves the focus.
void failWith(CDataExchange* pDX, const CString& message) {
    zel::afxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

// As above, with the message loaded from the string resource stringId.
void failWith(CDataExchange* pDX, UINT stringId) {
    zel::afxMessageBox(stringId, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

// Loads the resource format and fills its two FormatMessage inserts with low and high, in that
// order.
CString rangeMessage(UINT stringId, const CString& low, const CString& high) {
    CString format, message;
    format.LoadString(stringId);
    message.FormatMessage(format, low, high);
    return message;
}

/// The whole text (spaces around allowed) as an integer of the given range.
bool parseInteger(CString text, long long low, long long high, long long& out) {
    // Trimming lets " 42 " pass; text that is empty after trimming is refused rather than read as
    // 0.
    text.Trim();
    if (text.IsEmpty())
        return false;
    const wchar_t* s = text.GetString();
    wchar_t* end = nullptr;
    // wcstoll sets errno only on error, so it is cleared first to make the ERANGE test mean this
    // call.
    errno = 0;
    long long v = std::wcstoll(s, &end, 10);
    // end == s means no digits at all, *end != 0 means trailing text such as "12a", and the last
    // two tests apply the type's range: for int, "3000000000" parses as a long long but exceeds
    // the high bound and is refused.
    if (errno == ERANGE || end == s || *end != L'\0' || v < low || v > high)
        return false;
    // For a type with no negatives, a leading minus is refused even when the value passes: "-0"
    // parses as 0, which lies in [0, high], and only this test rejects it.
    if (low >= 0 && text[0] == L'-')
        return false;
    out = v;
    return true;
}

template <class T>
void exchangeInteger(CDataExchange* pDX, int id, T& value, const wchar_t* format) {
    // Preparing as an edit makes a later Fail select the control's whole text.
    CWnd* w = pDX->PrepareEditCtrl(id);
    if (!w)
        return;
    if (!pDX->m_bSaveAndValidate) {
        CString t;
        t.Format(format, value);
        setTextIfChanged(w, t);
        return;
    }
    long long v = 0;
    // The bounds come from the type, widened to long long; for UINT that is 0 to 4294967295.
    if (!parseInteger(w->windowText(), static_cast<long long>(std::numeric_limits<T>::min()),
                      static_cast<long long>(std::numeric_limits<T>::max()), v)) {
        failWith(pDX, IDS_TK_PARSE_INT);
        return;
    }
    // The range check above ensures the narrowing cast keeps the parsed value.
    value = static_cast<T>(v);
}

// Finds the control and checks its class; a mismatch is reported as a program problem and yields
// null, so the caller exchanges nothing. The id is still recorded as the last control by
// PrepareCtrl.
template <class Control>
Control* prepare(CDataExchange* pDX, int id, const char* what) {
    CWnd* w = pDX->PrepareCtrl(id);
    if (!w)
        return nullptr;
    auto* c = dynamic_cast<Control*>(w);
    if (!c)
        zel::reportProblem(describe(pDX->m_pDlgWnd) + ": control " + std::to_string(id) + " is not a " + what);
    return c;
}

}  // namespace

// ---------------------------------------------------------------------------

CWnd* CDataExchange::PrepareCtrl(int id) {
    // Once the exchange has failed, every later preparation returns null, which is how the
    // remaining DDX calls become no-ops.
    if (failed_ || !m_pDlgWnd)
        return nullptr;
    CWnd* w = m_pDlgWnd->GetDlgItem(id);
    if (!w) {
        zel::reportProblem(describe(m_pDlgWnd) + " has no control " + std::to_string(id));
        return nullptr;
    }
    // Recorded for Fail and DDV_MaxChars; the edit flag is cleared here and set again only by
    // PrepareEditCtrl.
    m_idLastControl = id;
    m_bEditLastControl = FALSE;
    return w;
}

CWnd* CDataExchange::PrepareEditCtrl(int id) {
    CWnd* w = PrepareCtrl(id);
    if (w)
        m_bEditLastControl = TRUE;
    return w;
}

void CDataExchange::Fail() {
    // The flag is set before anything else, so the exchange counts as failed even when there is no
    // dialog or no control to focus.
    failed_ = true;
    if (!m_pDlgWnd)
        return;
    CWnd* w = m_pDlgWnd->GetDlgItem(m_idLastControl);
    if (!w)
        return;
    w->SetFocus();
    // The text is selected only when the control was prepared as an edit and really is a CEdit.
    if (auto* e = dynamic_cast<CEdit*>(w); e && m_bEditLastControl)
        e->SetSel(0, -1);
}

// ---------------------------------------------------------------------------

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    // Strings need no parsing, so taking them back never fails.
    CWnd* w = pDX->PrepareEditCtrl(id);
    if (!w)
        return;
    if (pDX->m_bSaveAndValidate)
        value = w->windowText();
    else
        setTextIfChanged(w, value);
}

void DDX_Text(CDataExchange* pDX, int id, int& value) { exchangeInteger(pDX, id, value, L"%d"); }
void DDX_Text(CDataExchange* pDX, int id, UINT& value) { exchangeInteger(pDX, id, value, L"%u"); }
void DDX_Text(CDataExchange* pDX, int id, long& value) { exchangeInteger(pDX, id, value, L"%lld"); }

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    CWnd* w = pDX->PrepareEditCtrl(id);
    if (!w)
        return;
    if (!pDX->m_bSaveAndValidate) {
        CString t;
        // DBL_DIG (15) significant digits with %g, so 0.1 shows as "0.1" and 1e20 as "1e+20".
        t.Format(L"%.*g", DBL_DIG, value);
        setTextIfChanged(w, t);
        return;
    }
    CString t = w->windowText();
    t.Trim();
    wchar_t* end = nullptr;
    errno = 0;
    double v = std::wcstod(t.GetString(), &end);
    // For blank text wcstod leaves *end at the terminator, so only IsEmpty refuses it; "abc" is
    // refused by the *end test and "1e999" by ERANGE.
    if (t.IsEmpty() || errno == ERANGE || *end != L'\0') {
        failWith(pDX, IDS_TK_PARSE_REAL);
        return;
    }
    value = v;
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    auto* b = prepare<CButton>(pDX, id, "button");
    if (!b)
        return;
    if (pDX->m_bSaveAndValidate)
        value = b->GetCheck();
    else
        b->SetCheck(value < BST_UNCHECKED || value > BST_INDETERMINATE ? BST_UNCHECKED : value);
}

void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    auto* first = prepare<CButton>(pDX, id, "button");
    if (!first)
        return;
    // The id must be a radio button carrying WS_GROUP; otherwise the mistake is reported and
    // nothing is exchanged.
    if (!first->isRadioButton() || !(first->GetStyle() & WS_GROUP)) {
        zel::reportProblem(describe(pDX->m_pDlgWnd) + ": DDX_Radio on " + std::to_string(id) +
                           ", which does not start a radio group");
        return;
    }
    auto group = first->radioGroup();
    if (pDX->m_bSaveAndValidate) {
        // -1 when no button of the group is checked; the first checked one wins.
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->GetCheck() == BST_CHECKED) {
                value = static_cast<int>(i);
                break;
            }
        return;
    }
    // Each button is checked only if its index equals value, so -1 or an index past the group
    // unchecks all of them.
    for (size_t i = 0; i < group.size(); ++i)
        group[i]->SetCheck(static_cast<int>(i) == value ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    auto* c = prepare<CComboBox>(pDX, id, "combo box");
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate)
        index = c->GetCurSel();
    else
        c->SetCurSel(index);
}

/// The combo's text both ways; shown, the value selects the item that
/// matches it (exactly, or unless exactOnly the first that begins with it).
static void exchangeComboString(CDataExchange* pDX, int id, CString& value, bool exactOnly) {
    auto* c = prepare<CComboBox>(pDX, id, "combo box");
    if (!c)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = c->windowText();
        return;
    }
    // A list still to be made keeps the choice until it is read.
    c->selectMatching(value, exactOnly);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) { exchangeComboString(pDX, id, value, false); }

void DDX_CBStringExact(CDataExchange* pDX, int id, CString& value) { exchangeComboString(pDX, id, value, true); }

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
    auto* l = prepare<CListBox>(pDX, id, "list box");
    if (!l)
        return;
    if (pDX->m_bSaveAndValidate)
        index = l->GetCurSel();
    else
        l->SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
    auto* l = prepare<CListBox>(pDX, id, "list box");
    if (!l)
        return;
    if (pDX->m_bSaveAndValidate) {
        l->GetText(l->GetCurSel(), value);
        return;
    }
    // Exact match first, then the first item starting with value; an empty value skips the prefix
    // search, so it selects an exactly empty item or nothing.
    int i = l->FindStringExact(-1, value);
    if (i < 0 && !value.IsEmpty())
        i = l->FindString(-1, value);
    // i is -1 when nothing matched, which clears the selection.
    l->SetCurSel(i);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int id, SYSTEMTIME& value) {
    auto* d = prepare<CDateTimeCtrl>(pDX, id, "date-time picker");
    if (!d)
        return;
    if (pDX->m_bSaveAndValidate)
        d->GetTime(&value);
    else
        d->SetTime(&value);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // Attaches only once: a control that already has a window is left alone, so repeated
    // UpdateData calls do not subclass it again.
    if (control.GetSafeHwnd() || !pDX->active())
        return;
    // Failure here is a program problem, not a user error; the exchange carries on.
    if (!pDX->m_pDlgWnd || !control.SubclassDlgItem(static_cast<UINT>(id), pDX->m_pDlgWnd))
        zel::reportProblem(describe(pDX->m_pDlgWnd) + ": cannot attach control " + std::to_string(id) +
                           " (missing, or of another class)");
}

// ---------------------------------------------------------------------------

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
    if (!pDX->active())
        return;
    // When showing, the limit goes onto the last prepared control if it is an edit or combo box;
    // any other class is left unlimited.
    if (!pDX->m_bSaveAndValidate) {
        CWnd* w = pDX->m_pDlgWnd ? pDX->m_pDlgWnd->GetDlgItem(pDX->m_idLastControl) : nullptr;
        if (auto* e = dynamic_cast<CEdit*>(w))
            e->LimitText(maxChars);
        else if (auto* c = dynamic_cast<CComboBox*>(w))
            c->LimitText(maxChars);
        return;
    }
    // When taking, a value of 11 characters with maxChars 10 is refused, and the message receives
    // "10" as its insert.
    if (value.GetLength() <= maxChars)
        return;
    CString n;
    n.Format(L"%d", maxChars);
    CString format, message;
    format.LoadString(IDS_TK_PARSE_STRING_SIZE);
    message.FormatMessage(format, n);
    failWith(pDX, message);
}

template <class T>
static void checkRange(CDataExchange* pDX, T value, T low, T high, const wchar_t* format, UINT messageId) {
    // Range checks act only when taking values back and only while no earlier call has failed.
    if (!pDX->active() || !pDX->m_bSaveAndValidate)
        return;
    if (value >= low && value <= high)
        return;
    CString a, b;
    a.Format(format, low);
    b.Format(format, high);
    failWith(pDX, rangeMessage(messageId, a, b));
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minValue, int maxValue) {
    checkRange(pDX, value, minValue, maxValue, L"%d", IDS_TK_PARSE_INT_RANGE);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minValue, UINT maxValue) {
    checkRange(pDX, value, minValue, maxValue, L"%u", IDS_TK_PARSE_INT_RANGE);
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minValue, long maxValue) {
    checkRange(pDX, value, minValue, maxValue, L"%lld", IDS_TK_PARSE_INT_RANGE);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double minValue, double maxValue) {
    // %g keeps six significant digits, so a bound of 0.1234567 appears in the message as 0.123457.
    checkRange(pDX, value, minValue, maxValue, L"%g", IDS_TK_PARSE_REAL_RANGE);
}
