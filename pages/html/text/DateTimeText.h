#pragma once
// The DATETIME text of INS and DEL ("1999-12-31T23:59:59+09:00") and the
// local date and time the pickers show for it.

#include "toolkit/CDateTimeCtrl.h"
#include "toolkit/CString.h"

namespace zel::pages {

/// Local time minus UTC at the current moment, in minutes.
int localUtcOffsetMinutes();

/// Reads text as a moment with its offset from UTC and gives it as local
/// time for a local offset of localOffset minutes. False (local untouched)
/// when text holds no valid date and time.
bool parseDateTime(const CString& text, int localOffset, SYSTEMTIME& local);

/// The DATETIME text of the date part of date and the time part of time,
/// stated with localOffset ("Z" for 0).
CString formatDateTime(const SYSTEMTIME& date, const SYSTEMTIME& time, int localOffset);

}  // namespace zel::pages
