#pragma once
// The date-time picker ("SysDateTimePick32"): a date and time, with an
// optional "no value" check box (DTS_SHOWNONE). Its window text is the value
// in its display format.

#include "toolkit/CWnd.h"

struct SYSTEMTIME {
    WORD wYear = 2000;
    WORD wMonth = 1;
    WORD wDayOfWeek = 6;
    WORD wDay = 1;
    WORD wHour = 0;
    WORD wMinute = 0;
    WORD wSecond = 0;
    WORD wMilliseconds = 0;
};

inline constexpr DWORD GDT_ERROR = static_cast<DWORD>(-1);
inline constexpr DWORD GDT_VALID = 0;
inline constexpr DWORD GDT_NONE = 1;

struct NMDATETIMECHANGE {
    NMHDR nmhdr;
    DWORD dwFlags = GDT_VALID;
    SYSTEMTIME st;
};
using LPNMDATETIMECHANGE = NMDATETIMECHANGE*;

namespace zel {
/// The local time now.
SYSTEMTIME localTimeNow();
/// True for a real calendar date and time of day.
bool isValidTime(const SYSTEMTIME& t);
/// The day of the week (0 Sunday) of the date.
WORD dayOfWeek(int year, int month, int day);
/// "yyyy-MM-dd HH:mm:ss" and back (seconds and the time part may be left out).
CString formatIsoTime(const SYSTEMTIME& t);
bool parseIsoTime(const CString& text, SYSTEMTIME& t);
}  // namespace zel

class CDateTimeCtrl : public CWnd {
public:
    CDateTimeCtrl();

    /// GDT_VALID with the value, or GDT_NONE when the box is cleared.
    DWORD GetTime(SYSTEMTIME* time) const;
    /// Null clears the box (DTS_SHOWNONE only). False for an invalid time.
    BOOL SetTime(const SYSTEMTIME* time);
    /// A custom display format ("yyyy'年'M'月'd'日'"); null restores the style's.
    BOOL SetFormat(LPCTSTR format);
    void GetWindowText(CString& text) const override;
    bool hasValue() const { return hasValue_; }

    /// The user picks a value (or clears the box): DTN_DATETIMECHANGE.
    bool userSetTime(const SYSTEMTIME& time, bool checked = true);

protected:
    void takeOver(CWnd& from) override;

private:
    SYSTEMTIME time_;
    bool hasValue_ = true;
    CString format_;
};
