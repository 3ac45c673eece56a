#pragma once
// The free services the dialog pages share: the two common buttons, control
// visibility, dropped files and file paths, alignment values and combo
// lists of the values an attribute has in the document.

#include <string>
#include <vector>

#include "toolkit/CString.h"
#include "toolkit/DropFiles.h"

class CComboBox;
class CWnd;
class CZelCoreAdapterIF;
class DomUtBase;
class Element;

namespace zel::sheet {

/// The common buttons: which 0 runs the advanced editor (20910), which 1 the
/// host's element dialog (20911). The modal result, or 2 when there is no
/// element, adapter or dialog. A page that gets 1 marks itself modified.
int runElementButton(Element* el, CZelCoreAdapterIF* adapter, CWnd* parent, int which);

/// flag: shown, then enabled; otherwise disabled, then hidden.
void showControl(CWnd* control, bool flag);

/// Takes a drop of exactly one file into text (otherwise text is
/// unchanged): a link is resolved, and a path without a scheme becomes a
/// long path and a file URL.
void readDroppedFile(HDROP drop, CString& text);

/// text becomes its long path (at most 1024 characters).
void toLongPath(CString& text);

/// toLongPath, then a file URL for a local path, then forward slashes.
int normalizeFilePath(CString& text);

/// The index of el's ALIGN among the values of mode: 1 left/center/right,
/// 2 top/middle/bottom, 3 top/center/bottom/left/right; -1 for a value of
/// the other modes, 0 for anything else.
int alignIndex(const Element* el, int mode);

/// Fills combo with the non-empty values that the attributes names have in
/// the document: on the elements of kinds, or, without kinds, on every
/// element that carries one of them. With reset the combo is emptied
/// first; with flags bit 0 a value already listed is not added again.
/// Returns the number of elements visited. An empty combo is given the
/// values as a pending list instead, read from the page as it is when the
/// items are first read; then the answer is -1 (not visited yet). The
/// combo must not outlive util.
int fillAttrValues(DomUtBase* util, const std::vector<std::wstring>& names, const std::vector<int>& kinds,
                   CComboBox* combo, bool reset, int flags);

/// The target of a link (a symbolic link here); other paths unchanged.
CString getShortCutFileName(const CString& path);
/// The URL scheme of text ("http", "file"), empty for a plain path.
CString urlScheme(const CString& text);

}  // namespace zel::sheet
