#pragma once
// The two-column list of the user's URLs (name, URL) that the link sheet's
// page and the list dialog share.

#include "platform/services/CZelObjListCtrl.h"

namespace Zelopp {

/// The address as its percent escapes (UTF-8) decode; undecodable escapes
/// stay as written.
CString decodeUrlEscapes(const CString& url);

}  // namespace Zelopp

namespace Zelopp::UserUrlList {

/// The name and URL columns.
void initColumns(CZelObjListCtrl& list);
/// One row per entry of the user's list, in order (the lists are read
/// first when they are not yet).
void fillRows(CZelObjListCtrl& list);
/// The focused row when it is also selected, else -1.
int selectedRow(const CZelObjListCtrl& list);
/// Selects and focuses the first row whose name (column 0) or URL
/// (column 1) is text, exactly; its index, or -1 with no row selected.
int selectRowByName(CZelObjListCtrl& list, const CString& text);
int selectRowByPrefix(CZelObjListCtrl& list, const CString& text);
/// As selectRowByPrefix for a link's address: a row whose URL is written
/// with other escapes ("a%20b.html" for "a b.html") is the same address.
/// A row written exactly as url comes first.
int selectRowByUrl(CZelObjListCtrl& list, const CString& url);
/// Whether two addresses are the same once their escapes are decoded.
bool sameUrl(const CString& a, const CString& b);
/// Selects and focuses row.
void selectRow(CZelObjListCtrl& list, int row);

}  // namespace Zelopp::UserUrlList
