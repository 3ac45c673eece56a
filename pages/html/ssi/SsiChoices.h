#pragma once
// The choice lists of the echo and config pages, read from the product's
// format files: "echodef.ssf" (the server's variables) and "timefmt.ssf"
// (time formats, shown as the current time in that format).

#include <vector>

#include "toolkit/CString.h"

struct SsiChoice {
    CString label;  ///< shown in the combo box
    CString value;  ///< written to the attribute; empty for the free-text entry
};

enum class SsiFormatFile { kEchoVariables, kTimeFormats };

/// Appends the free-text entry and then the file's entries in file order.
/// A missing, unreadable or malformed file adds the free-text entry only.
void loadSsiChoices(SsiFormatFile file, std::vector<SsiChoice>& list);

/// The same from a file's text (for the entries the file gives).
void parseSsiChoices(SsiFormatFile file, const CString& text, std::vector<SsiChoice>& list);
