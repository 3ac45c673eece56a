/*
 * Converts between DATETIME text with its UTC offset and the local date and time the pickers show.
 * Parsing moves the moment to UTC in minutes since 1970, adds the local offset and splits the
 * result back into a SYSTEMTIME. Formatting writes the picked date and time with the offset as
 * text. Both directions work in whole minutes, so the seconds are carried across untouched apart
 * from the leap-second clamp.
 */
#include "pages/html/text/DateTimeText.h"

#include <chrono>
#include <ctime>
#include <cwchar>

namespace zel::pages {
namespace {

using namespace std::chrono;

/// Minutes since 1970 of a civil date and time (no time zone).
long long civilMinutes(int year, int month, int day, int hour, int minute) {
    sys_days days{year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                 std::chrono::day{static_cast<unsigned>(day)}}};
    // Days since 1970 times 1440 plus the time of day: 1970-01-02 01:30 gives 1440 + 90 = 1530.
    return days.time_since_epoch().count() * 1440LL + hour * 60LL + minute;
}

long long civilMinutes(const std::tm& t) {
    return civilMinutes(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min);
}

bool validCivil(int year, int month, int day, int hour, int minute, int second) {
    year_month_day ymd{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                       std::chrono::day{static_cast<unsigned>(day)}};
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && ymd.ok() && hour >= 0 &&
           hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 60;
}

}  // namespace

int localUtcOffsetMinutes() {
    std::time_t now = std::time(nullptr);
    std::tm local{}, utc{};
    if (!localtime_r(&now, &local) || !gmtime_r(&now, &utc))
        return 0;
    // Both broken-down times are read as civil minutes, so their difference is the offset; a zone
    // nine hours east gives 540. A failed conversion gives offset 0.
    return static_cast<int>(civilMinutes(local) - civilMinutes(utc));
}

bool parseDateTime(const CString& text, int localOffset, SYSTEMTIME& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, oh = 0, om = 0;
    // The negative-offset form is tried first; swscanf returns 8 only when both offset fields
    // after the minus matched as well.
    int west = std::swscanf(text.GetString(), L"%04d-%02d-%02dT%02d:%02d:%02d-%02d:%02d", &y, &mo, &d, &h, &mi, &s,
                            &oh, &om);
    int sign = -1;
    if (west != 8) {
        // The reset is needed because a partly matched minus offset (7 fields) would otherwise
        // leave its hours behind for the plus attempt.
        y = mo = d = h = mi = s = oh = om = 0;
        // A text ending in "Z" stops after the seconds: offset 0.
        if (std::swscanf(text.GetString(), L"%04d-%02d-%02dT%02d:%02d:%02d+%02d:%02d", &y, &mo, &d, &h, &mi, &s, &oh,
                         &om) < 6)
            return false;
        sign = 1;
    }
    if (!validCivil(y, mo, d, h, mi, s) || oh < 0 || oh > 23 || om < 0 || om > 59)
        return false;
    // Subtracting sign times the offset gives UTC: 09:00 at +09:00 has sign 1 and 540 minutes, so
    // the result is 00:00 UTC.
    long long utc = civilMinutes(y, mo, d, h, mi) - sign * (oh * 60LL + om);
    long long minutes = utc + localOffset;
    // Floor division keeps rest in 0..1439 for moments before 1970: minutes -1 gives days -1 and
    // rest 1439.
    long long days = minutes >= 0 ? minutes / 1440 : (minutes - 1439) / 1440;
    long long rest = minutes - days * 1440;
    year_month_day ymd{sys_days{std::chrono::days{days}}};
    // Shifting by the offset can push a year 1 or 9999 date outside the range, so the result is
    // checked again.
    if (!ymd.ok() || int(ymd.year()) < 1 || int(ymd.year()) > 9999)
        return false;
    out.wYear = static_cast<WORD>(int(ymd.year()));
    out.wMonth = static_cast<WORD>(unsigned(ymd.month()));
    out.wDay = static_cast<WORD>(unsigned(ymd.day()));
    out.wHour = static_cast<WORD>(rest / 60);
    out.wMinute = static_cast<WORD>(rest % 60);
    // validCivil lets a leap second 60 through, and it is shown as 59.
    out.wSecond = static_cast<WORD>(s > 59 ? 59 : s);
    out.wMilliseconds = 0;
    out.wDayOfWeek = zel::dayOfWeek(out.wYear, out.wMonth, out.wDay);
    return true;
}

CString formatDateTime(const SYSTEMTIME& date, const SYSTEMTIME& time, int localOffset) {
    CString text;
    // A zero offset is written as "Z" rather than "+00:00".
    if (localOffset == 0) {
        text.Format(L"%04d-%02d-%02dT%02d:%02d:%02dZ", date.wYear, date.wMonth, date.wDay, time.wHour, time.wMinute,
                    time.wSecond);
        return text;
    }
    // An offset of -330 gives magnitude 330 and the suffix "-05:30".
    int magnitude = localOffset < 0 ? -localOffset : localOffset;
    text.Format(localOffset > 0 ? L"%04d-%02d-%02dT%02d:%02d:%02d+%02d:%02d" : L"%04d-%02d-%02dT%02d:%02d:%02d-%02d:%02d",
                date.wYear, date.wMonth, date.wDay, time.wHour, time.wMinute, time.wSecond, magnitude / 60,
                magnitude % 60);
    return text;
}

}  // namespace zel::pages
