/*
 * Implements the page side of a property sheet: the default hooks the sheet calls on activation,
 * on leaving, on apply and on cancel, plus the tab title and building the page window.
 * shownBefore_ links buildWindow and OnSetActive. A freshly built window skips UpdateData(FALSE)
 * on its first activation, so the controls stay as OnInitDialog left them. Each later activation
 * refreshes the controls from the members.
 */
#include "toolkit/CPropertyPage.h"

#include "resources/Resources.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/Diagnostics.h"

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId), captionId_(captionId) {}

BOOL CPropertyPage::OnSetActive() {
    if (shownBefore_)
        UpdateData(FALSE);
    shownBefore_ = true;
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

BOOL CPropertyPage::OnApply() {
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }

BOOL CPropertyPage::OnQueryCancel() { return TRUE; }

void CPropertyPage::SetModified(BOOL changed) {
    // Any nonzero BOOL counts as changed; the sheet then recomputes its Apply button from every
    // page's flag.
    modified_ = changed != FALSE;
    if (CPropertySheet* s = sheet())
        s->pageModified();
}

// The title comes from the first source that gives one: m_psp's title under PSP_USETITLE, then
// string captionId_, then the template caption, else an empty string.
CString CPropertyPage::title() const {
    if ((m_psp.dwFlags & PSP_USETITLE) && m_psp.pszTitle)
        return m_psp.pszTitle;
    if (captionId_) {
        CString t;
        if (t.LoadString(captionId_))
            return t;
    }
    const zel::res::DialogTemplate* t = dialogTemplate();
    return t ? CString(t->caption) : CString();
}

CPropertySheet* CPropertyPage::sheet() const { return dynamic_cast<CPropertySheet*>(GetParent()); }

bool CPropertyPage::buildWindow(CWnd* parent) {
    const zel::res::DialogTemplate* t = dialogTemplate();
    if (!t) {
        zel::reportProblem("property page template " + std::to_string(templateId()) + " does not exist");
        return false;
    }
    // A page is always a child of its sheet, whatever its template says.
    buildFromTemplate(*t, parent, true);
    shownBefore_ = false;
    return true;
}
