#pragma once
// CPropertySheet: a modal window of tabs, one per property page, with OK,
// Cancel, Apply (unless PSH_NOAPPLYNOW) and Help buttons. Pages can be added
// and removed while it runs; a page's window is made the first time it is
// shown and goes when the page is removed. OK asks the page on show to let
// go (OnKillActive), then applies every page that has a window, in order; a
// page that refuses becomes the page on show and the sheet stays open.

#include <vector>

#include "toolkit/CDialog.h"
#include "toolkit/CPropertyPage.h"
#include "toolkit/CTabCtrl.h"

inline constexpr DWORD PSH_DEFAULT = 0x0;
inline constexpr DWORD PSH_PROPTITLE = 0x1;
inline constexpr DWORD PSH_NOAPPLYNOW = 0x80;
inline constexpr DWORD PSH_HASHELP = 0x200;

/// The sheet settings read when it is built.
struct PROPSHEETHEADER {
    DWORD dwFlags = PSH_DEFAULT;
    UINT nStartPage = 0;
};

/// PressButton's buttons.
inline constexpr int PSBTN_OK = 1;
inline constexpr int PSBTN_CANCEL = 2;
inline constexpr int PSBTN_APPLYNOW = 3;
inline constexpr int PSBTN_HELP = 4;

class CPropertySheet : public CDialog {
public:
    explicit CPropertySheet(UINT captionId, CWnd* parent = nullptr, UINT selectPage = 0);
    explicit CPropertySheet(LPCTSTR caption, CWnd* parent = nullptr, UINT selectPage = 0);
    ~CPropertySheet() override;

    PROPSHEETHEADER m_psh;

    // Pages. The sheet does not own them.
    void AddPage(CPropertyPage* page);
    void RemovePage(CPropertyPage* page);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(pages_.size()); }
    CPropertyPage* GetPage(int index) const;
    int GetPageIndex(const CPropertyPage* page) const;
    CPropertyPage* GetActivePage() const { return GetPage(active_); }
    int GetActiveIndex() const { return active_; }
    /// Shows page index, after the page on show let go (OnKillActive).
    BOOL SetActivePage(int index);
    BOOL SetActivePage(CPropertyPage* page) { return SetActivePage(GetPageIndex(page)); }
    CTabCtrl* GetTabControl() const { return tab_; }
    void SetTitle(LPCTSTR title, UINT style = 0);
    /// The area under the tabs where pages go, in the sheet's client pixels:
    /// the tab control's display area, wherever the sheet's layout moved it.
    CRect pageArea() const;

    /// Presses a button as the user would (PSBTN_OK, ...).
    BOOL PressButton(int button);
    BOOL OnInitDialog() override { return TRUE; }
    void OnHelp() override;

    /// A page was marked changed: the Apply button follows.
    void pageModified();

protected:
    bool buildWindow(CWnd* parent) override;
    bool OnUnhandledMessage(const Message& m) override;
    void OnDestroy() override;

    /// OK: the page on show lets go, every shown page applies, the run ends
    /// with IDOK. Returns false when a page refused.
    virtual bool okPressed();
    virtual void cancelPressed();
    virtual bool applyPressed();
    /// The order in which the shown pages apply, as page indices; the
    /// default is the order of the tabs.
    virtual std::vector<int> applyOrder() const;
    /// Whether page applies at all; asked just before its turn, so that an
    /// earlier page's apply can take a later one out. The default: yes.
    virtual bool appliesPage(const CPropertyPage* page) const;

private:
    bool applyPages();
    /// Makes page index the one on show; with validate, the current page
    /// must let go first.
    bool activate(int index, bool validate);
    void updateButtons();

    std::vector<CPropertyPage*> pages_;
    int active_ = -1;
    UINT captionId_ = 0;
    CString caption_;
    CTabCtrl* tab_ = nullptr;
    CRect pageArea_;
};
