#pragma once
// CPropertyPage: one tab of a property sheet, a child dialog built from its
// template the first time the sheet shows it. The sheet calls OnSetActive
// and OnKillActive as the user moves between tabs, and OnApply on OK for
// every page that has been shown.

#include "toolkit/CDialog.h"

inline constexpr DWORD PSP_DEFAULT = 0x0;
inline constexpr DWORD PSP_USETITLE = 0x8;
inline constexpr DWORD PSP_HASHELP = 0x20;

/// The page settings the sheet reads.
struct PROPSHEETPAGE {
    DWORD dwFlags = PSP_DEFAULT;
    LPCTSTR pszTitle = nullptr;  ///< with PSP_USETITLE: the tab title
};

class CPropertySheet;

class CPropertyPage : public CDialog {
public:
    /// The page of template templateId, titled by string captionId (0: the
    /// template's caption).
    explicit CPropertyPage(UINT templateId, UINT captionId = 0);

    PROPSHEETPAGE m_psp;

    /// The page becomes the one on show; after the first time it shows its
    /// members again (UpdateData(FALSE)). FALSE refuses.
    virtual BOOL OnSetActive();
    /// The page is left: takes the controls into the members; FALSE (a
    /// refused value) keeps the page on show.
    virtual BOOL OnKillActive();
    /// OK or Apply: the default runs OnOK and accepts. FALSE keeps the sheet
    /// open on this page.
    virtual BOOL OnApply();
    /// Cancel: the default runs OnCancel.
    virtual void OnReset();
    /// Cancel was pressed; FALSE keeps the sheet open.
    virtual BOOL OnQueryCancel();
    /// A page's OK and Cancel do nothing by themselves.
    void OnOK() override {}
    void OnCancel() override {}

    /// Marks the page changed (and enables the sheet's Apply button).
    void SetModified(BOOL changed = TRUE);
    bool isModified() const { return modified_; }
    /// The tab title.
    CString title() const;
    /// The sheet the page is in, or null.
    CPropertySheet* sheet() const;

protected:
    bool buildWindow(CWnd* parent) override;

private:
    friend class CPropertySheet;
    UINT captionId_;
    bool modified_ = false;
    bool shownBefore_ = false;
};
