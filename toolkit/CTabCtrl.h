#pragma once
// The tab control ("SysTabControl32") of a property sheet: one tab per page
// with its title.

#include "toolkit/CWnd.h"

inline constexpr UINT TCIF_TEXT = 0x1;
inline constexpr UINT TCIF_PARAM = 0x8;

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = -1;
    LPARAM lParam = 0;
};

class CTabCtrl : public CWnd {
public:
    CTabCtrl();

    LONG InsertItem(int index, LPCTSTR text);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(texts_.size()); }
    BOOL SetItem(int index, const TCITEM* item);
    BOOL GetItem(int index, TCITEM* item) const;
    CString itemText(int index) const;
    int GetCurSel() const { return cur_; }
    int SetCurSel(int index);
    /// Between the window rectangle and the display area under the tabs.
    void AdjustRect(BOOL larger, LPRECT rect) const;

protected:
    void takeOver(CWnd& from) override;

private:
    std::vector<CString> texts_;
    int cur_ = -1;
};
