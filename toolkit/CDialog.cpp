/*
 * Builds a dialog window and its controls from a resource template and runs it, either modally
 * through DoModal or modelessly through Create. DoModal builds the window, registers it as modal,
 * runs OnInitDialog and hands control to the registered ModalDriver, which plays the user. It then
 * forces a cancel if the dialog has not ended, and destroys the window. A click reaches
 * userCommand, then OnUnhandledMessage, then OnOK, OnCancel or OnHelp. EndDialog only records the
 * result and sets the flag that DoModal reads. UpdateData runs DoDataExchange in the direction
 * asked.
 */
#include "toolkit/CDialog.h"

#include <algorithm>

#include "resources/Resources.h"
#include "toolkit/CButton.h"
#include "toolkit/DataExchange.h"
#include "toolkit/ModalDriver.h"

// The help id starts out as the template id.
CDialog::CDialog(UINT templateId, CWnd* parent) : CWnd(L"#32770"), m_pParentWnd(parent), templateId_(templateId) {
    setHelpId(templateId);
}

CDialog::~CDialog() {
    zel::detail::popModal(this);
    DestroyWindow();
}

const zel::res::DialogTemplate* CDialog::dialogTemplate() const {
    return zel::res::findDialog(static_cast<int>(templateId_));
}

bool CDialog::buildWindow(CWnd* parent) {
    const zel::res::DialogTemplate* t = dialogTemplate();
    // With no template for the id, DoModal answers -1 and Create FALSE.
    if (!t)
        return false;
    buildFromTemplate(*t, parent);
    return true;
}

void CDialog::buildFromTemplate(const zel::res::DialogTemplate& t, CWnd* parent, bool forceChild) {
    // Dialog units are converted to pixels. The window is placed at 0,0, and a top-level dialog is
    // then centered.
    CRect size = zel::dialogUnitsToPixels(0, 0, t.cx, t.cy);
    bool child = forceChild || (t.style & WS_CHILD) != 0;
    // A child loses the popup, caption and system-menu styles and gets WS_CHILD and the parent. A
    // top-level dialog has no parent window, is made visible and is only owned by the parent.
    DWORD style = child ? (t.style & ~(WS_POPUP | WS_CAPTION | WS_SYSMENU)) | WS_CHILD : t.style | WS_VISIBLE;
    createWindow(child ? parent : nullptr, 0, L"#32770", t.caption, style, 0, size);
    if (!child) {
        SetOwner(parent);
        CenterWindow();
    }
    // Controls are created in template order. focusFirstControl and the tab walks below follow the
    // children in that order.
    for (const zel::res::ControlTemplate& c : t.controls)
        createControl(c, zel::dialogUnitsToPixels(c.x, c.y, c.cx, c.cy));
}

INT_PTR CDialog::DoModal() {
    // A dialog already running, or one whose window exists, cannot start again.
    if (running_ || IsWindow())
        return -1;
    if (!buildWindow(m_pParentWnd))
        return -1;
    running_ = true;
    ended_ = false;
    // The result is reset on each run.
    result_ = IDCANCEL;
    zel::detail::pushModal(this);
    // An OnInitDialog that returns FALSE has chosen the focus itself, so it is left alone.
    if (OnInitDialog())
        focusFirstControl();
    // OnInitDialog may already have ended the dialog; then the driver is skipped.
    if (!ended_) {
        if (zel::ModalDriver* driver = zel::modalDriver())
            driver->runModal(*this);
        // Nobody to play the user, or the driver gave up: cancel, as Escape would.
        if (!ended_)
            userCommand(IDCANCEL);
        // If the IDCANCEL command was handled without ending the dialog, it is ended here anyway,
        // so DoModal always returns.
        if (!ended_)
            EndDialog(IDCANCEL);
    }
    zel::detail::popModal(this);
    int result = result_;
    DestroyWindow();
    // running_ is cleared last, so the dialog can be run again after this.
    running_ = false;
    return result;
}

// Modeless: no modal registration and no driver; the call returns as soon as the window is built.
BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    if (IsWindow())
        return FALSE;
    templateId_ = templateId;
    setHelpId(templateId);
    m_pParentWnd = parent;
    if (!buildWindow(parent))
        return FALSE;
    ended_ = false;
    if (OnInitDialog())
        focusFirstControl();
    return TRUE;
}

// Only records the result; the window stays until DoModal or the destructor destroys it.
void CDialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
}

BOOL CDialog::OnInitDialog() {
    // The default fills the controls from the members and asks for the first control to be
    // focused.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // A failed exchange or validation keeps the dialog open.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnHelp() {
    // With no driver, help does nothing.
    if (zel::ModalDriver* driver = zel::modalDriver())
        driver->showHelp(*this, helpId());
}

BOOL CDialog::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return dx.failed() ? FALSE : TRUE;
}

BOOL CDialog::MapDialogRect(LPRECT rect) const {
    if (!rect)
        return FALSE;
    *rect = zel::dialogUnitsToPixels(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
    return TRUE;
}

static bool canTakeFocus(const CWnd* w) {
    return w->IsWindowEnabled() && (w->GetStyle() & WS_VISIBLE) && !w->windowClass().IsEmpty() &&
           w->windowClass().CompareNoCase(L"static") != 0;
}

void CDialog::focusFirstControl() {
    for (CWnd* c : children())
        if ((c->GetStyle() & WS_TABSTOP) && canTakeFocus(c)) {
            c->SetFocus();
            return;
        }
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control)
        control->SetFocus();
}

void CDialog::NextDlgCtrl() {
    const auto& c = children();
    if (c.empty())
        return;
    auto at = std::find(c.begin(), c.end(), GetFocus());
    // With no focused child the search starts from the last one, so the first candidate is index
    // 0.
    size_t start = at == c.end() ? c.size() - 1 : static_cast<size_t>(at - c.begin());
    // k runs up to the count, so the search wraps around and the focused control itself is tried
    // last.
    for (size_t k = 1; k <= c.size(); ++k) {
        CWnd* w = c[(start + k) % c.size()];
        if ((w->GetStyle() & WS_TABSTOP) && canTakeFocus(w)) {
            w->SetFocus();
            return;
        }
    }
}

void CDialog::PrevDlgCtrl() {
    const auto& c = children();
    if (c.empty())
        return;
    auto at = std::find(c.begin(), c.end(), GetFocus());
    // With no focused child the search starts at 0, so the first candidate is the last child.
    size_t start = at == c.end() ? 0 : static_cast<size_t>(at - c.begin());
    for (size_t k = 1; k <= c.size(); ++k) {
        // Adding the count before subtracting k keeps the unsigned index from going below zero.
        CWnd* w = c[(start + c.size() - k) % c.size()];
        if ((w->GetStyle() & WS_TABSTOP) && canTakeFocus(w)) {
            w->SetFocus();
            return;
        }
    }
}

void CDialog::userCommand(int id) {
    // A push button gets a full click (focus, then BN_CLICKED). Any other id is dispatched
    // straight as a click, so IDCANCEL works even without a Cancel button.
    if (auto* b = dynamic_cast<CButton*>(GetDlgItem(id)); b && b->isPushButton()) {
        b->userClick();
        return;
    }
    Message m;
    m.code = BN_CLICKED;
    m.id = id;
    dispatch(m);
}

bool CDialog::OnUnhandledMessage(const Message& m) {
    // Only clicks are handled here; anything else returns false, left to the caller.
    if (m.message != WM_COMMAND || m.code != BN_CLICKED)
        return false;
    switch (m.id) {
    case IDOK: OnOK(); return true;
    case IDCANCEL: OnCancel(); return true;
    case ID_HELP: OnHelp(); return true;
    default: return false;
    }
}
