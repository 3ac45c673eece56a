/*
 * Runs the sheet window. buildWindow sizes it from the largest page template, creates the tab
 * control and the buttons, then activates the start page; activate builds a page's window the
 * first time it is shown and swaps which page is visible. AddPage, RemovePage and activate keep
 * pages_ and active_ in step with the tab items, and updateButtons recomputes Apply and Help after
 * each change. Button clicks reach OnUnhandledMessage and go to okPressed, cancelPressed,
 * applyPressed or OnHelp; OK and Apply share applyPages.
 */
#include "toolkit/CPropertySheet.h"

#include <algorithm>

#include "resources/Resources.h"
#include "resources/ids/toolkit.h"
#include "toolkit/CButton.h"
#include "toolkit/Diagnostics.h"

namespace {
// Layout in pixels: the margin round the tabs, the buttons below them.
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 6;
}  // namespace

// Template id 0: the sheet has no template, and buildWindow lays the window out in code, where
// nStartPage picks the first page shown.
CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), captionId_(captionId) {
    m_psh.nStartPage = selectPage;
}

CPropertySheet::CPropertySheet(LPCTSTR caption, CWnd* parent, UINT selectPage)
    : CDialog(0, parent), caption_(caption) {
    m_psh.nStartPage = selectPage;
}

// Destroying here, in the derived destructor, runs OnDestroy while pages_ and tab_ still exist.
CPropertySheet::~CPropertySheet() { DestroyWindow(); }

CPropertyPage* CPropertySheet::GetPage(int index) const {
    return index >= 0 && index < GetPageCount() ? pages_[index] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
    auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

// Null and duplicate pages are ignored. Before the window exists the page is only recorded and
// buildWindow adds its tab; afterwards the tab goes at the end, and a sheet with no active page
// activates it without validation.
void CPropertySheet::AddPage(CPropertyPage* page) {
    if (!page || GetPageIndex(page) >= 0)
        return;
    pages_.push_back(page);
    if (!IsWindow())
        return;
    tab_->InsertItem(GetPageCount() - 1, page->title());
    if (active_ < 0)
        activate(GetPageCount() - 1, false);
    updateButtons();
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

// Removing the page on show: with three pages and index 1 active, page 2 is activated first, then
// the erase shifts it down, so active_ goes from 2 to 1. Removing index 2 picks 1, which the erase
// leaves at 1. If no neighbour can be activated, active_ becomes -1.
void CPropertySheet::RemovePage(int index) {
    CPropertyPage* page = GetPage(index);
    if (!page)
        return;
    if (index == active_ && IsWindow()) {
        // The page on show goes without being asked: a neighbour takes its place.
        int next = index + 1 < GetPageCount() ? index + 1 : index - 1;
        if (next < 0 || !activate(next, false))
            active_ = -1;
    }
    if (page->IsWindow())
        page->DestroyWindow();
    pages_.erase(pages_.begin() + index);
    if (tab_)
        tab_->DeleteItem(index);
    if (active_ > index)
        --active_;
    else if (active_ == index)
        active_ = -1;
    if (tab_ && active_ >= 0)
        tab_->SetCurSel(active_);
    updateButtons();
}

// Before the window exists, the index becomes both nStartPage and active_; buildWindow resets
// active_ and starts from nStartPage. With a window, the current page must let go first.
BOOL CPropertySheet::SetActivePage(int index) {
    if (!GetPage(index))
        return FALSE;
    if (!IsWindow()) {
        m_psh.nStartPage = static_cast<UINT>(index);
        active_ = index;
        return TRUE;
    }
    return activate(index, true) ? TRUE : FALSE;
}

// Without a tab control, before the build or after OnDestroy, the area worked out in buildWindow
// is used.
CRect CPropertySheet::pageArea() const {
    if (!tab_)
        return pageArea_;
    CRect area;
    tab_->GetWindowRect(&area);
    ScreenToClient(&area);
    tab_->AdjustRect(FALSE, &area);
    return area;
}

// The style argument is ignored; a literal title replaces any caption string id, so a later build
// shows it.
void CPropertySheet::SetTitle(LPCTSTR title, UINT) {
    caption_ = title;
    captionId_ = 0;
    if (IsWindow())
        SetWindowText(title);
}

// The old page is asked to let go before anything changes. The new page's window is then built and
// sized into pageArea, and kept hidden while OnInitDialog runs. Only then is the old page hidden
// and the new one shown. A TRUE from OnInitDialog puts focus on the first control.
bool CPropertySheet::activate(int index, bool validate) {
    CPropertyPage* page = GetPage(index);
    if (!page)
        return false;
    // Already on show: nothing changes and OnKillActive is not asked.
    if (index == active_ && page->IsWindow())
        return true;
    CPropertyPage* old = GetPage(active_);
    if (validate && old && old->IsWindow() && !old->OnKillActive())
        return false;
    if (!page->IsWindow()) {
        if (!page->buildWindow(this))
            return false;
        CRect area = pageArea();
        page->MoveWindow(&area);
        page->ShowWindow(SW_HIDE);
        if (page->OnInitDialog())
            page->focusFirstControl();
        if (!page->IsWindow())
            return false;  // it ended itself while starting
    }
    if (old && old != page && old->IsWindow())
        old->ShowWindow(SW_HIDE);
    active_ = index;
    if (tab_)
        tab_->SetCurSel(index);
    page->ShowWindow(SW_SHOW);
    page->OnSetActive();
    updateButtons();
    return true;
}

void CPropertySheet::pageModified() { updateButtons(); }

// Apply is enabled while any page is modified. Help is shown when the sheet or any page has help,
// but enabled only for an active page with PSP_HASHELP. Either button may be missing; Apply is
// missing under PSH_NOAPPLYNOW.
void CPropertySheet::updateButtons() {
    if (!IsWindow())
        return;
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW)) {
        bool anyModified = std::any_of(pages_.begin(), pages_.end(), [](CPropertyPage* p) { return p->isModified(); });
        apply->EnableWindow(anyModified);
    }
    if (CWnd* help = GetDlgItem(ID_HELP)) {
        bool sheetHelp = (m_psh.dwFlags & PSH_HASHELP) != 0;
        bool anyPageHelp =
            std::any_of(pages_.begin(), pages_.end(), [](CPropertyPage* p) { return (p->m_psp.dwFlags & PSP_HASHELP) != 0; });
        help->ShowWindow(sheetHelp || anyPageHelp ? SW_SHOW : SW_HIDE);
        CPropertyPage* page = GetActivePage();
        help->EnableWindow(page && (page->m_psp.dwFlags & PSP_HASHELP));
    }
}

bool CPropertySheet::buildWindow(CWnd* parent) {
    // The sheet is as large as its largest page.
    CSize largest(0, 0);
    for (CPropertyPage* p : pages_)
        if (const zel::res::DialogTemplate* t = p->dialogTemplate()) {
            CRect r = zel::dialogUnitsToPixels(0, 0, t->cx, t->cy);
            largest.cx = std::max(largest.cx, r.Width());
            largest.cy = std::max(largest.cy, r.Height());
        }
    // When no template gave a nonzero size, a page of 212 by 188 dialog units is assumed.
    if (largest.cx == 0 || largest.cy == 0)
        largest = zel::dialogUnitsToPixels(0, 0, 212, 188).Size();

    CRect tabRect(kMargin, kMargin, kMargin + largest.cx, kMargin + largest.cy);
    // A throwaway tab control turns the page size into the tab control's outer rectangle
    // (AdjustRect TRUE enlarges it), and the offset moves it back to the margin. AdjustRect FALSE
    // then gives the display area, kept in pageArea_ for use while tab_ does not exist.
    CTabCtrl measure;
    measure.AdjustRect(TRUE, &tabRect);
    tabRect.OffsetRect(kMargin - tabRect.left, kMargin - tabRect.top);
    pageArea_ = tabRect;
    measure.AdjustRect(FALSE, &pageArea_);
    // Client size is the tabs plus margins, with a button row underneath: a tab bottom of B gives
    // a height of B + 7 + 23 + 7.
    int width = tabRect.right + kMargin;
    int height = tabRect.bottom + kMargin + kButtonHeight + kMargin;

    CString caption = caption_;
    if (captionId_ && !caption.LoadString(captionId_))
        zel::reportProblem("sheet caption string " + std::to_string(captionId_) + " does not exist");
    createWindow(nullptr, 0, L"#32770", caption, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE, 0,
                 CRect(0, 0, width, height));
    SetOwner(parent);
    CenterWindow();
    tab_ = createOwnedChild<CTabCtrl>(AFX_IDC_TAB_CONTROL, L"SysTabControl32", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                      tabRect);
    for (int i = 0; i < GetPageCount(); ++i)
        tab_->InsertItem(i, pages_[i]->title());

    struct SheetButton {
        int id;
        int textId;
        DWORD style;
    };
    std::vector<SheetButton> buttons = {{IDOK, IDS_TK_OK, BS_DEFPUSHBUTTON}, {IDCANCEL, IDS_TK_CANCEL, BS_PUSHBUTTON}};
    if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
        buttons.push_back({ID_APPLY_NOW, IDS_TK_APPLY, BS_PUSHBUTTON});
    // Help is always created; updateButtons hides it when neither the sheet nor any page has help.
    buttons.push_back({ID_HELP, IDS_TK_HELP, BS_PUSHBUTTON});
    // Buttons are right-aligned. With four buttons, x starts at width - 7 - 4*81 + 6 = width -
    // 325, so the last one starts at width - 82 and ends at width - 7.
    int x = width - kMargin - static_cast<int>(buttons.size()) * (kButtonWidth + kButtonGap) + kButtonGap;
    int y = height - kMargin - kButtonHeight;
    for (const SheetButton& b : buttons) {
        CString text;
        text.LoadString(b.textId);
        createOwnedChild<CButton>(b.id, L"button", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | b.style,
                                  CRect(x, y, x + kButtonWidth, y + kButtonHeight));
        x += kButtonWidth + kButtonGap;
    }

    // active_ may still hold an index set by SetActivePage before the build; it is reset so that
    // activate really builds the start page. An out-of-range nStartPage is clamped, e.g. 5 with
    // three pages gives 2.
    active_ = -1;
    if (!pages_.empty())
        activate(std::clamp(static_cast<int>(m_psh.nStartPage), 0, GetPageCount() - 1), false);
    updateButtons();
    return true;
}

// The last page on show is kept in nStartPage, so a later build reopens it. Clearing tab_ sends
// pageArea, AddPage and RemovePage down their paths for a sheet with no tab control.
void CPropertySheet::OnDestroy() {
    if (active_ >= 0)
        m_psh.nStartPage = static_cast<UINT>(active_);
    tab_ = nullptr;
}

BOOL CPropertySheet::PressButton(int button) {
    // Indexed by PSBTN value: 1 OK, 2 Cancel, 3 Apply, 4 Help. The range check keeps slot 0 from
    // being used.
    static const int ids[] = {0, IDOK, IDCANCEL, ID_APPLY_NOW, ID_HELP};
    if (button < PSBTN_OK || button > PSBTN_HELP)
        return FALSE;
    userCommand(ids[button]);
    return TRUE;
}

void CPropertySheet::OnHelp() {
    if (CPropertyPage* page = GetActivePage())
        page->OnHelp();
}

// The page on show is asked first, and a refusal stops before any page applies. A page whose
// OnApply refuses becomes the page on show; pages earlier in the order have already applied. The
// modified flags are cleared only when every page accepted.
bool CPropertySheet::applyPages() {
    CPropertyPage* current = GetActivePage();
    if (current && current->IsWindow() && !current->OnKillActive())
        return false;
    for (int i : applyOrder()) {
        // applyOrder can be overridden, so indices outside the page range are skipped.
        if (i < 0 || i >= GetPageCount())
            continue;
        CPropertyPage* page = pages_[i];
        if (!page->IsWindow() || !appliesPage(page))
            continue;  // never shown: nothing of it is applied
        if (!page->OnApply()) {
            activate(i, false);
            return false;
        }
    }
    for (CPropertyPage* page : pages_)
        page->modified_ = false;
    updateButtons();
    return true;
}

std::vector<int> CPropertySheet::applyOrder() const {
    std::vector<int> order(pages_.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    return order;
}

bool CPropertySheet::appliesPage(const CPropertyPage*) const { return true; }

bool CPropertySheet::okPressed() {
    if (!applyPages())
        return false;
    EndDialog(IDOK);
    return true;
}

// Only the page on show is asked. If it agrees, every page with a window gets OnReset before the
// run ends with IDCANCEL.
void CPropertySheet::cancelPressed() {
    CPropertyPage* current = GetActivePage();
    if (current && current->IsWindow() && !current->OnQueryCancel())
        return;
    for (CPropertyPage* page : pages_)
        if (page->IsWindow())
            page->OnReset();
    EndDialog(IDCANCEL);
}

bool CPropertySheet::applyPressed() { return applyPages(); }

// Only button clicks are taken; other messages and unknown ids return false and are left to
// default handling.
bool CPropertySheet::OnUnhandledMessage(const Message& m) {
    if (m.message != WM_COMMAND || m.code != BN_CLICKED)
        return false;
    switch (m.id) {
    case IDOK: okPressed(); return true;
    case IDCANCEL: cancelPressed(); return true;
    case ID_APPLY_NOW: applyPressed(); return true;
    case ID_HELP: OnHelp(); return true;
    default: return false;
    }
}
