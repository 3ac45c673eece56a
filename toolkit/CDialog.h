#pragma once
// CDialog: a window built from a dialog template of the resource module.
// Run modally with DoModal (the installed ModalDriver plays the user) or
// created as a child with Create. Members and controls are exchanged by
// DoDataExchange through UpdateData.

#include "toolkit/CWnd.h"

class CDataExchange;

namespace zel::res {
struct DialogTemplate;
}

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);
    ~CDialog() override;

    // Running.
    /// Builds the dialog from its template, runs OnInitDialog and hands it to
    /// the modal driver. Returns the EndDialog result (IDCANCEL when the run
    /// was cancelled), or -1 when the template is missing or the dialog is
    /// already running.
    virtual INT_PTR DoModal();
    /// Creates the dialog as a modeless window (a child of parent when its
    /// template says child) and runs OnInitDialog. False without a template.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    /// Ends a modal run with result; it returns once the current handler is done.
    void EndDialog(int result);
    bool isRunning() const { return running_; }
    bool isEnded() const { return ended_; }
    int modalResult() const { return result_; }

    // Handlers.
    /// Shows the members in the controls (UpdateData(FALSE)); TRUE lets the
    /// toolkit focus the first control.
    virtual BOOL OnInitDialog();
    /// Takes the controls into the members and ends with IDOK, unless the
    /// exchange refuses a value.
    virtual void OnOK();
    virtual void OnCancel();
    /// Help for this dialog: the driver is asked to show help context helpId().
    virtual void OnHelp();

    // Data exchange.
    /// save TRUE: controls to members, with checks; FALSE: members to
    /// controls. False when a check refused a value (a message was shown
    /// and the control has the focus).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* pDX) {}

    // Template and layout.
    UINT templateId() const { return templateId_; }
    /// The template, or null when the resource module has none.
    const zel::res::DialogTemplate* dialogTemplate() const;
    /// Dialog units to pixels.
    BOOL MapDialogRect(LPRECT rect) const;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    DWORD GetDefID() const { return defId_; }
    void SetDefID(UINT id) { defId_ = id; }
    /// The window given at construction (parent or owner).
    CWnd* parentWindow() const { return m_pParentWnd; }

    /// The user presses the button or key of command id (IDOK, IDCANCEL,
    /// ID_HELP or a button of the dialog): a button of that id is clicked,
    /// otherwise the command goes to the dialog as the dialog manager sends
    /// it for Enter, Escape and F1. Sheets and message boxes have their own.
    virtual void userCommand(int id);

protected:
    /// Makes the window and its controls from the template; false when the
    /// template is missing. Windows without a template build their own.
    virtual bool buildWindow(CWnd* parent);
    /// Builds the window from t: a child of parent when t says WS_CHILD or
    /// forceChild is set, else a top-level window owned by parent.
    void buildFromTemplate(const zel::res::DialogTemplate& t, CWnd* parent, bool forceChild = false);
    bool OnUnhandledMessage(const Message& m) override;
    /// Gives the focus to the first enabled, visible tab stop.
    void focusFirstControl();

    CWnd* m_pParentWnd = nullptr;
    UINT templateId_ = 0;

private:
    bool running_ = false;
    bool ended_ = false;
    int result_ = IDCANCEL;
    DWORD defId_ = IDOK;
};
