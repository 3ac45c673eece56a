#pragma once
// The CITE address of the Q and INS/DEL pages, chosen with the host's file
// chooser for pages.

#include "toolkit/CString.h"

class CWnd;
class CZelAdapterFileIF;

namespace zel::pages {

/// Runs the page chooser of files (not owned; null: nothing to run) for
/// page. True when the user chose a file, with its long, normalised address
/// in address (empty when the long path came out empty); false when there
/// was nothing to choose with or the user declined.
bool chooseCiteAddress(CZelAdapterFileIF* files, CWnd* page, CString& address);

}  // namespace zel::pages
