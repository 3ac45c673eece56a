#include "urlfiles/UserUrlList.h"

#include "resources/ids/urlfiles.h"
#include "urlfiles/UrlFiles.h"

namespace Zelopp::UserUrlList {
namespace {

int selectRowByColumn(CZelObjListCtrl& list, int column, const CString& text) {
    for (int row = 0; row < list.GetItemCount(); ++row) {
        if (list.GetItemText(row, column) == text) {
            selectRow(list, row);
            return row;
        }
        int current = selectedRow(list);
        if (current >= 0)
            list.SetItemState(current, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    return -1;
}

}  // namespace

void initColumns(CZelObjListCtrl& list) {
    static const UINT kHeaders[] = {IDS_USERURL_COL_NAME, IDS_USERURL_COL_URL};
    static const int kWidths[] = {100, 200};
    list.initListCtrl(kHeaders, kWidths, 2, 2);
}

void fillRows(CZelObjListCtrl& list) {
    ensureUrlFilesLoaded();
    for (const UrlEntry& e : urlFiles().userUrls)
        list.addItem(CString(e.name), CString(e.prefix));
}

int selectedRow(const CZelObjListCtrl& list) {
    int row = list.getFocusedItem();
    return row >= 0 && (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) ? row : -1;
}

int selectRowByName(CZelObjListCtrl& list, const CString& text) { return selectRowByColumn(list, 0, text); }
int selectRowByPrefix(CZelObjListCtrl& list, const CString& text) { return selectRowByColumn(list, 1, text); }

void selectRow(CZelObjListCtrl& list, int row) {
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row, FALSE);
}

}  // namespace Zelopp::UserUrlList
