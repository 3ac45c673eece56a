#pragma once
// What the user sees of a running dialog, as text for people and as JSON for
// programs: its kind and caption; for a sheet its tabs, its own buttons,
// its child dialogs (an object-list bar) and the page on show; for every
// control its id, named constant, class, label, text or value, check,
// selection, items, enabled, visible and focus.

#include <string>

#include "toolkit/CString.h"
#include "toolkit/JsonWriter.h"

class CDialog;
class CWnd;

namespace zel {

std::string dumpText(CDialog& dialog);
std::string dumpJson(CDialog& dialog);
/// Writes the dump as one JSON object into json (to embed it in a larger document).
void dumpJson(CDialog& dialog, JsonWriter& json);

/// The label a person reads for control: its own caption for buttons, else
/// the static text just before it in its template; mnemonics ("(&S)", "&")
/// and a trailing colon are dropped.
CString controlLabel(const CWnd& control);

}  // namespace zel
