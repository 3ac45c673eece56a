#pragma once
// CWnd: a window of the headless toolkit. It has an id, a window class name
// ("edit", "button", ...), a text, styles, an enabled and a visible state, a
// rectangle in its parent's client coordinates, a parent and children. A
// window "exists" between its creation (from a dialog template, or attached
// to one by SubclassDlgItem) and DestroyWindow; only an existing window sends
// and receives notifications.

#include <map>
#include <memory>
#include <vector>

#include "toolkit/CString.h"
#include "toolkit/Geometry.h"
#include "toolkit/MessageMap.h"
#include "toolkit/WinTypes.h"

namespace zel::res {
struct ControlTemplate;
}

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // Existence.
    /// This window while it exists, else null.
    HWND GetSafeHwnd() const { return exists_ ? const_cast<CWnd*>(this) : nullptr; }
    bool IsWindow() const { return exists_; }
    /// Destroys the children, then the window; the object stays.
    virtual BOOL DestroyWindow();

    // Identity.
    int GetDlgCtrlID() const { return id_; }
    int SetDlgCtrlID(int id);
    /// The window class name ("edit", "button", "combobox", "listbox",
    /// "SysListView32", "msctls_updown32", "SysDateTimePick32", "static", ...).
    const CString& windowClass() const { return className_; }
    DWORD GetStyle() const { return style_; }
    DWORD GetExStyle() const { return exStyle_; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);

    // Text.
    virtual void SetWindowText(LPCTSTR text);
    virtual void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int size) const;
    int GetWindowTextLength() const;
    CString windowText() const;

    // State.
    /// Returns whether the window was disabled before.
    BOOL EnableWindow(BOOL enable = TRUE);
    /// True when this window and every parent are enabled.
    BOOL IsWindowEnabled() const;
    /// Returns whether the window was visible before.
    BOOL ShowWindow(int command);
    /// True when this window and every parent have the visible style.
    BOOL IsWindowVisible() const;

    // The window tree. Children are in creation (tab) order.
    /// The parent of a child window; the owner of a top-level one.
    CWnd* GetParent() const { return parent_ ? parent_ : owner_; }
    CWnd* GetOwner() const { return owner_; }
    void SetOwner(CWnd* owner) { owner_ = owner; }
    const std::vector<CWnd*>& children() const { return children_; }
    /// The direct child with id; null when there is none.
    CWnd* GetDlgItem(int id) const;
    /// GW_CHILD gives the first child; GW_HWNDNEXT/PREV/FIRST/LAST walk the siblings.
    CWnd* GetWindow(UINT relation) const;
    CWnd* GetNextWindow(UINT relation = GW_HWNDNEXT) const { return GetWindow(relation); }
    /// The next (or previous) control of ctl's radio or tab group, wrapping.
    CWnd* GetNextDlgGroupItem(CWnd* ctl, BOOL previous = FALSE) const;

    // Dialog item helpers (controls found by GetDlgItem).
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    /// Checks the radio id and clears the others of first..last.
    void CheckRadioButton(int first, int last, int id);
    /// The checked radio in first..last, or 0.
    int GetCheckedRadioButton(int first, int last) const;

    // Focus: one window in the whole toolkit holds it.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Geometry, in pixels. A top-level window's rectangle is on the screen;
    // a child's is in its parent's client area, which is the whole parent.
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void ScreenToClient(LPRECT rect) const;
    void ScreenToClient(POINT* point) const;
    void ClientToScreen(LPRECT rect) const;
    void ClientToScreen(POINT* point) const;
    /// Centres the window on its parent (or on a 1280 x 1024 screen).
    void CenterWindow(CWnd* alternate = nullptr);

    // Painting does not exist here; these keep the calls meaningful.
    void Invalidate(BOOL erase = TRUE) {}
    void UpdateWindow() {}
    BOOL RedrawWindow() { return TRUE; }
    void SetRedraw(BOOL redraw = TRUE) { redraw_ = redraw != FALSE; }
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    bool isUpdateLocked() const { return updateLocked_; }

    // Timers fire only when a driver (or a test) fires them.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);
    /// Running timers: id to interval in milliseconds.
    const std::map<UINT_PTR, UINT>& timers() const { return timers_; }

    // Dropped files.
    void DragAcceptFiles(BOOL accept = TRUE);
    bool acceptsFiles() const { return (exStyle_ & WS_EX_ACCEPTFILES) != 0; }

    /// Makes this object the window of the control id of parent (whose
    /// template made it): it takes over the control's state and place, and
    /// the control made from the template goes away. False when parent has
    /// no such control or it is of another class.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // Messages.
    /// Delivers m to this window: a handler of its message map, else the
    /// built-in handling. Returns whether anything handled it.
    bool dispatch(const Message& m);
    /// Sends a WM_COMMAND notification from this control to its parent.
    void notifyParent(UINT code);
    /// Sends a WM_NOTIFY notification from this control to its parent;
    /// returns the handler's answer (0 when unhandled).
    LRESULT notifyParent(NMHDR& nm);
    /// WM_TIMER and WM_DROPFILES, routed like the others.
    void sendTimer(UINT_PTR id);
    void sendDropFiles(HDROP drop);

    /// A message box owned by this window's dialog (see zel::afxMessageBox).
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // Help.
    /// The help context of this window (the template number for dialogs).
    UINT helpId() const { return helpId_; }
    void setHelpId(UINT id) { helpId_ = id; }

    // Construction by the toolkit.
    /// Gives this window its place in parent and makes it exist.
    void createWindow(CWnd* parent, int id, const CString& className, const CString& text, DWORD style,
                      DWORD exStyle, const CRect& rect);
    /// Creates a child of class T owned by this window (windows built by code).
    template <class T>
    T* createOwnedChild(int id, const CString& className, const CString& text, DWORD style, const CRect& rect) {
        auto child = std::make_unique<T>();
        T* raw = child.get();
        owned_.push_back(std::move(child));
        raw->createWindow(this, id, className, text, style, 0, rect);
        return raw;
    }
    /// Creates a control of the class of t as a child owned by this window.
    CWnd* createControl(const zel::res::ControlTemplate& t, const CRect& rect);
    /// The template this control was made from, or null.
    const zel::res::ControlTemplate* controlTemplate() const { return template_; }

protected:
    /// A window of the given class that does not exist yet.
    explicit CWnd(const CString& className) : className_(className) {}

    /// The notification table of this class; null for none.
    virtual const MessageMap* GetMessageMap() const { return nullptr; }
    /// What happens to a message no table entry handles.
    virtual bool OnUnhandledMessage(const Message& m) { return false; }
    /// A control's chance to handle its own notification before its parent
    /// sees it (notification reflection); true stops it there.
    virtual bool OnChildNotify(const Message& m) { return false; }
    /// Called when the window is being destroyed, before its children go.
    virtual void OnDestroy() {}
    virtual void OnTimer(UINT_PTR id) {}
    virtual void OnDropFiles(HDROP drop) {}
    /// Called once a control made from a template has its place among its
    /// siblings (a spin button finds its buddy here).
    virtual void OnCreatedFromTemplate() {}
    /// Copies the control state of from, a control of the same class, for
    /// SubclassDlgItem. Each control class copies its own part.
    virtual void takeOver(CWnd& from) {}
    /// A sibling window object was replaced by another (SubclassDlgItem);
    /// controls that point at siblings (a spin's buddy) follow it.
    virtual void OnSiblingReplaced(CWnd* old, CWnd* now) {}

    CString text_;

private:
    void detachFromParent();

    bool exists_ = false;
    int id_ = 0;
    CString className_;
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    CRect rect_;
    CWnd* parent_ = nullptr;
    CWnd* owner_ = nullptr;
    std::vector<CWnd*> children_;
    std::vector<std::unique_ptr<CWnd>> owned_;
    std::map<UINT_PTR, UINT> timers_;
    const zel::res::ControlTemplate* template_ = nullptr;
    UINT helpId_ = 0;
    bool redraw_ = true;
    bool updateLocked_ = false;
};

/// The window class name of hwnd into buffer; returns its length.
int GetClassName(HWND hwnd, LPTSTR buffer, int size);

namespace zel {
/// Dialog units to pixels with the toolkit's fixed base units (a 6 x 13
/// pixel average character).
CRect dialogUnitsToPixels(int x, int y, int cx, int cy);
}  // namespace zel
