#pragma once
// Files dropped on a window (WM_DROPFILES): the handle a drop handler gets
// and the classic query on it.

#include <vector>

#include "toolkit/CString.h"
#include "toolkit/WinTypes.h"

struct DropFiles {
    std::vector<CString> files;
};
using HDROP = DropFiles*;

/// With index 0xFFFFFFFF: the number of files. Otherwise copies file index
/// into buffer (at most size characters with the terminator) and returns its
/// length; with a null buffer returns the length needed, without terminator.
UINT DragQueryFile(HDROP drop, UINT index, LPTSTR buffer, UINT size);
/// Ends the drop; the toolkit owns the handle, so this does nothing.
inline void DragFinish(HDROP) {}
