/*
 * Provides calendar helpers in zel (the current local time, validation, day of week, and a
 * "yyyy-MM-dd HH:mm:ss" text form) and a date-time picker built on them. The picker holds one
 * SYSTEMTIME plus a flag that clears to "no value" only under DTS_SHOWNONE. Every stored time
 * passes isValidTime and gets its weekday recomputed. The window text comes from a small format
 * language run by formatTime, with a default chosen by style when no format is set. userSetTime
 * plays a user's pick through SetTime and then sends DTN_DATETIMECHANGE.
 */
#include "toolkit/CDateTimeCtrl.h"

#include <ctime>
#include <cwchar>

namespace zel {

SYSTEMTIME localTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    // localtime_r is the POSIX reentrant form. Milliseconds keep the struct's default of 0.
    localtime_r(&now, &tm);
    SYSTEMTIME t;
    t.wYear = static_cast<WORD>(tm.tm_year + 1900);
    t.wMonth = static_cast<WORD>(tm.tm_mon + 1);
    t.wDay = static_cast<WORD>(tm.tm_mday);
    t.wDayOfWeek = static_cast<WORD>(tm.tm_wday);
    t.wHour = static_cast<WORD>(tm.tm_hour);
    t.wMinute = static_cast<WORD>(tm.tm_min);
    t.wSecond = static_cast<WORD>(tm.tm_sec);
    return t;
}

static int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

bool isValidTime(const SYSTEMTIME& t) {
    // The month range is tested before daysInMonth, so the && short-circuit keeps its table index
    // within 0..11.
    return t.wYear >= 1601 && t.wYear <= 9999 && t.wMonth >= 1 && t.wMonth <= 12 && t.wDay >= 1 &&
           t.wDay <= daysInMonth(t.wYear, t.wMonth) && t.wHour < 24 && t.wMinute < 60 && t.wSecond < 60 &&
           t.wMilliseconds < 1000;
}

WORD dayOfWeek(int y, int m, int d) {
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the previous year, so a leap day falls at that
    // year's end. For the first of January 2000 the sum is 1999 + 499 - 19 + 4 + 0 + 1 = 2484, and
    // 2484 % 7 = 6 gives Saturday, the struct's default weekday.
    if (m < 3)
        y -= 1;
    return static_cast<WORD>((y + y / 4 - y / 100 + y / 400 + offsets[m - 1] + d) % 7);
}

CString formatIsoTime(const SYSTEMTIME& t) {
    CString s;
    s.Format(L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
    return s;
}

bool parseIsoTime(const CString& text, SYSTEMTIME& out) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    wchar_t tail = 0;
    CString t = text;
    t.Trim();
    // The count of fields filled tells the form: 3 for a date only, 5 with hours and minutes, 6
    // with seconds. 7 means text follows the seconds, and 4 an hour without minutes; both are
    // rejected.
    int n = std::swscanf(t.GetString(), L"%u-%u-%u %u:%u:%u%lc", &y, &mo, &d, &h, &mi, &s, &tail);
    if (n != 3 && n != 5 && n != 6)
        return false;
    SYSTEMTIME r;
    r.wYear = static_cast<WORD>(y), r.wMonth = static_cast<WORD>(mo), r.wDay = static_cast<WORD>(d);
    r.wHour = static_cast<WORD>(h), r.wMinute = static_cast<WORD>(mi), r.wSecond = static_cast<WORD>(s);
    // The raw bounds are checked because a cast to WORD wraps: a month of 65537 would become 1 and
    // pass isValidTime. A February 30 passes these bounds but fails isValidTime.
    if (y > 9999 || mo > 12 || d > 31 || h > 23 || mi > 59 || s > 59 || !isValidTime(r))
        return false;
    // The weekday is computed, never parsed. out is untouched when parsing fails.
    r.wDayOfWeek = dayOfWeek(r.wYear, r.wMonth, r.wDay);
    out = r;
    return true;
}

}  // namespace zel

// A new picker holds the current local time and has a value.
CDateTimeCtrl::CDateTimeCtrl() : CWnd(L"SysDateTimePick32"), time_(zel::localTimeNow()) {}

DWORD CDateTimeCtrl::GetTime(SYSTEMTIME* time) const {
    // A null pointer is reported even when the box has no value.
    if (!time)
        return GDT_ERROR;
    if (!hasValue_)
        return GDT_NONE;
    *time = time_;
    return GDT_VALID;
}

BOOL CDateTimeCtrl::SetTime(const SYSTEMTIME* time) {
    // Clearing keeps time_, so the old value returns if the flag is set again.
    if (!time) {
        if (!(GetStyle() & DTS_SHOWNONE))
            return FALSE;
        hasValue_ = false;
        return TRUE;
    }
    // An invalid time leaves the current value and flag unchanged.
    if (!zel::isValidTime(*time))
        return FALSE;
    time_ = *time;
    // The caller's weekday is ignored and recomputed.
    time_.wDayOfWeek = zel::dayOfWeek(time_.wYear, time_.wMonth, time_.wDay);
    hasValue_ = true;
    return TRUE;
}

BOOL CDateTimeCtrl::SetFormat(LPCTSTR format) {
    // Null and empty text both mean no custom format, so GetWindowText falls back to the style's.
    format_ = format ? format : L"";
    return TRUE;
}

// Display formats: yyyy yy M MM d dd H HH h hh m mm s ss tt, 'quoted' literals.
static CString formatTime(const SYSTEMTIME& t, const CString& format) {
    // Each run of one letter is one field, and its length picks the width. "yyyy/MM/dd" for 1
    // January 2000 gives "2000/01/01", and "d" alone gives "1".
    CString out;
    const std::wstring& f = format.str();
    for (size_t i = 0; i < f.size();) {
        wchar_t c = f[i];
        if (c == L'\'') {
            // A quote with no closing quote takes the rest of the format as literal text; two
            // quotes in a row give nothing.
            size_t close = f.find(L'\'', i + 1);
            if (close == std::wstring::npos)
                close = f.size();
            out += CString(f.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        size_t run = 1;
        while (i + run < f.size() && f[i + run] == c)
            ++run;
        CString piece;
        auto number = [&](int v, size_t width) { piece.Format(width >= 2 ? L"%02d" : L"%d", v); };
        switch (c) {
        // Runs of one to three y's print the year mod 100 in two digits; four or more print all
        // four digits.
        case L'y': piece.Format(run >= 4 ? L"%04d" : L"%02d", run >= 4 ? t.wYear : t.wYear % 100); break;
        case L'M': number(t.wMonth, run); break;
        case L'd': number(t.wDay, run); break;
        case L'H': number(t.wHour, run); break;
        // A 12-hour clock: hours 0 and 12 both print 12.
        case L'h': number(t.wHour % 12 == 0 ? 12 : t.wHour % 12, run); break;
        case L'm': number(t.wMinute, run); break;
        case L's': number(t.wSecond, run); break;
        case L't': piece = t.wHour < 12 ? L"午前" : L"午後"; break;
        // Any other character is copied as often as it repeats.
        default: piece = CString(c, static_cast<int>(run)); break;
        }
        out += piece;
        i += run;
    }
    return out;
}

void CDateTimeCtrl::GetWindowText(CString& text) const {
    if (!hasValue_) {
        text.Empty();
        return;
    }
    CString format = format_;
    if (format.IsEmpty()) {
        DWORD kind = GetStyle() & 0xD;
        // DTS_TIMEFORMAT gets a time, DTS_LONGDATEFORMAT the long date, and any other style the
        // short date.
        format = kind == DTS_TIMEFORMAT       ? L"H:mm:ss"
                 : kind == DTS_LONGDATEFORMAT ? L"yyyy'年'M'月'd'日'"
                                              : L"yyyy/MM/dd";
    }
    text = formatTime(time_, format);
}

bool CDateTimeCtrl::userSetTime(const SYSTEMTIME& time, bool checked) {
    // Clearing is refused without DTS_SHOWNONE, and an invalid time is refused through SetTime;
    // neither sends a notification.
    if (!checked && !(GetStyle() & DTS_SHOWNONE))
        return false;
    if (checked && !SetTime(&time))
        return false;
    if (!checked)
        hasValue_ = false;
    NMDATETIMECHANGE nm;
    nm.nmhdr.code = DTN_DATETIMECHANGE;
    nm.dwFlags = hasValue_ ? GDT_VALID : GDT_NONE;
    // A cleared box still reports the last time held, with GDT_NONE in the flags.
    nm.st = time_;
    notifyParent(nm.nmhdr);
    return true;
}

// Copies state only from another picker.
void CDateTimeCtrl::takeOver(CWnd& from) {
    if (auto* d = dynamic_cast<CDateTimeCtrl*>(&from)) {
        time_ = d->time_;
        hasValue_ = d->hasValue_;
        format_ = d->format_;
    }
}
