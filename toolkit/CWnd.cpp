/*
 * Implements the toolkit's windows as plain objects: a tree of parent pointers and non-owning
 * child lists, styles and text kept in fields, and geometry built from parent offsets. Windows
 * made from templates or by code are also held in their parent's owned_, which frees them.
 * Notifications go from a control first to itself (reflection), then to its parent's dispatch.
 * SubclassDlgItem swaps a member object into the tree in place of a template-made control.
 */
#include "toolkit/CWnd.h"

#include <algorithm>
#include <cwchar>

#include "resources/Resources.h"
#include "toolkit/ControlFactory.h"

namespace {
// The single focused window for the whole toolkit; destroying or disabling that window clears it.
CWnd* g_focus = nullptr;
}

namespace zel {

CRect dialogUnitsToPixels(int x, int y, int cx, int cy) {
    // Rounds du*6/4 half away from zero: 3 DLUs give (18+2)/4 = 5 pixels and -3 give -5.
    // Vertically it is du*13/8, so 14 give (182+4)/8 = 23.
    auto px = [](int du) { return (du * 6 + (du >= 0 ? 2 : -2)) / 4; };
    auto py = [](int du) { return (du * 13 + (du >= 0 ? 4 : -4)) / 8; };
    // Right and bottom add the converted size to the converted origin, so the width is px(cx)
    // whatever the rounding of x.
    return CRect(px(x), py(y), px(x) + px(cx), py(y) + py(cy));
}

}  // namespace zel

CWnd::CWnd() = default;

CWnd::~CWnd() {
    // Children outlive their window only when somebody else owns them
    // (a page of a sheet, a subclassed member control): they are let go.
    for (CWnd* c : children_)
        c->parent_ = nullptr;
    // Each child's parent_ was nulled first, so owned children freed on the next line do not reach
    // back into this window's list.
    children_.clear();
    owned_.clear();
    timers_.clear();
    if (g_focus == this)
        g_focus = nullptr;
    detachFromParent();
}

void CWnd::detachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

BOOL CWnd::DestroyWindow() {
    if (!exists_)
        return FALSE;
    OnDestroy();
    // Children go first, last created first.
    while (!children_.empty()) {
        CWnd* c = children_.back();
        // Destroying a child detaches it. A child that no longer exists is only detached by the
        // following check, so every pass removes c and the loop ends. The objects stay, and owned
        // ones are freed by owned_.clear().
        if (c->exists_)
            c->DestroyWindow();
        if (!children_.empty() && children_.back() == c)
            c->detachFromParent();
    }
    owned_.clear();
    timers_.clear();
    if (g_focus == this)
        g_focus = nullptr;
    exists_ = false;
    detachFromParent();
    return TRUE;
}

int CWnd::SetDlgCtrlID(int id) {
    int old = id_;
    id_ = id;
    return old;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    DWORD old = style_;
    // Example: style 0x3, remove 0x1, add 0x4 gives 0x6. The return says whether the style
    // changed, and flags is ignored.
    style_ = (style_ & ~remove) | add;
    return old != style_;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    DWORD old = exStyle_;
    exStyle_ = (exStyle_ & ~remove) | add;
    return old != exStyle_;
}

void CWnd::SetWindowText(LPCTSTR text) { text_ = text; }

void CWnd::GetWindowText(CString& text) const { text = text_; }

int CWnd::GetWindowText(LPTSTR buffer, int size) const {
    CString t;
    // Goes through the virtual overload, so controls that keep their text elsewhere are read
    // through it.
    GetWindowText(t);
    if (!buffer || size <= 0)
        return 0;
    // At most size-1 characters plus a terminator; returns the count copied, not the full length.
    int n = std::min(t.GetLength(), size - 1);
    std::wmemcpy(buffer, t.GetString(), n);
    buffer[n] = L'\0';
    return n;
}

int CWnd::GetWindowTextLength() const { return windowText().GetLength(); }

CString CWnd::windowText() const {
    CString t;
    GetWindowText(t);
    return t;
}

BOOL CWnd::EnableWindow(BOOL enable) {
    // Only this window's own style changes; IsWindowEnabled also consults the ancestors.
    BOOL wasDisabled = (style_ & WS_DISABLED) != 0;
    if (enable)
        style_ &= ~WS_DISABLED;
    else
        style_ |= WS_DISABLED;
    // A disabled window cannot keep the focus.
    if (!enable && g_focus && (g_focus == this))
        g_focus = nullptr;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    for (const CWnd* w = this; w; w = w->parent_)
        if (w->style_ & WS_DISABLED)
            return FALSE;
    return TRUE;
}

BOOL CWnd::ShowWindow(int command) {
    BOOL wasVisible = (style_ & WS_VISIBLE) != 0;
    if (command == SW_HIDE)
        style_ &= ~WS_VISIBLE;
    else
        style_ |= WS_VISIBLE;
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const {
    // Existence is checked for this window only; ancestors count just by their WS_VISIBLE style.
    if (!exists_)
        return FALSE;
    for (const CWnd* w = this; w; w = w->parent_)
        if (!(w->style_ & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const {
    // Direct children in creation order, so with duplicate ids the earliest created wins.
    for (CWnd* c : children_)
        if (c->id_ == id)
            return c;
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT relation) const {
    // GW_CHILD needs no parent. The sibling relations need this window in its parent's list and
    // give null past either end, with no wrapping.
    if (relation == GW_CHILD)
        return children_.empty() ? nullptr : children_.front();
    if (!parent_)
        return nullptr;
    const auto& s = parent_->children_;
    auto it = std::find(s.begin(), s.end(), this);
    if (it == s.end())
        return nullptr;
    switch (relation) {
    case GW_HWNDFIRST: return s.front();
    case GW_HWNDLAST: return s.back();
    case GW_HWNDNEXT: return it + 1 == s.end() ? nullptr : *(it + 1);
    case GW_HWNDPREV: return it == s.begin() ? nullptr : *(it - 1);
    default: return nullptr;
    }
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* ctl, BOOL previous) const {
    if (!ctl || ctl->parent_ != this)
        return nullptr;
    // The group runs from a control with WS_GROUP to the next one.
    const auto& s = children_;
    size_t at = std::find(s.begin(), s.end(), ctl) - s.begin();
    size_t first = at;
    // Walks back to the nearest WS_GROUP control or stops at the first child. Example: with
    // A(WS_GROUP), B, C, D(WS_GROUP), E and ctl C, the walk gives first 0, last 2, n 3, offset 2.
    while (first > 0 && !(s[first]->style_ & WS_GROUP))
        --first;
    size_t last = at;
    while (last + 1 < s.size() && !(s[last + 1]->style_ & WS_GROUP))
        ++last;
    size_t n = last - first + 1;
    size_t offset = at - first;
    for (size_t step = 1; step < n; ++step) {
        // From C, forward gives k = (2+1)%3 = 0, wrapping to A, and backward gives k = (2+3-1)%3 =
        // 1, which is B. Disabled or hidden members are skipped, and ctl itself is returned when
        // none qualifies.
        size_t k = previous ? (offset + n - step) % n : (offset + step) % n;
        CWnd* c = s[first + k];
        if (c->IsWindowEnabled() && c->IsWindowVisible())
            return c;
    }
    return ctl;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    CWnd* c = GetDlgItem(id);
    text = c ? c->windowText() : CString();
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString t;
    // Signed mode reinterprets value as int, so 0xFFFFFFFF is written as -1.
    if (isSigned)
        t.Format(L"%d", static_cast<int>(value));
    else
        t.Format(L"%u", value);
    SetDlgItemText(id, t);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    if (translated)
        *translated = FALSE;
    CString t;
    GetDlgItemText(id, t);
    // Surrounding spaces are allowed. Anything left after the digits, as in "12a", makes end stop
    // short and the result 0.
    t.Trim();
    std::wstring s = t.str();
    if (s.empty())
        return 0;
    wchar_t* end = nullptr;
    long long v = std::wcstoll(s.c_str(), &end, 10);
    // Unsigned mode rejects a leading minus outright.
    if (*end != L'\0' || (!isSigned && s[0] == L'-'))
        return 0;
    // wcstoll saturates on overflow, so huge inputs fail here too. A signed -1 is returned as
    // 0xFFFFFFFF for the caller to cast back to int.
    if (isSigned ? (v < INT32_MIN || v > INT32_MAX) : (v < 0 || v > UINT32_MAX))
        return 0;
    if (translated)
        *translated = TRUE;
    return static_cast<UINT>(v);
}

// CheckDlgButton and the other button helpers are in CButton.cpp.

CWnd* CWnd::SetFocus() {
    // A window that does not exist leaves the focus alone but still returns the current holder.
    CWnd* old = g_focus;
    if (exists_)
        g_focus = this;
    return old;
}

CWnd* CWnd::GetFocus() { return g_focus; }

void CWnd::GetWindowRect(LPRECT rect) const {
    CRect r = rect_;
    // Adds each ancestor's top-left, ending in screen coordinates: a child at (10,20) in a
    // top-level window at (100,50) lies at (110,70).
    for (const CWnd* p = parent_; p; p = p->parent_)
        r.OffsetRect(p->rect_.left, p->rect_.top);
    *rect = r;
}

void CWnd::GetClientRect(LPRECT rect) const { *rect = CRect(0, 0, rect_.Width(), rect_.Height()); }

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) { rect_ = CRect(x, y, x + width, y + height); }

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

// insertAfter is ignored. Hide is applied after show, so passing both flags leaves the window
// hidden.
BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    CRect r = rect_;
    if (!(flags & SWP_NOMOVE))
        r.MoveToXY(x, y);
    if (!(flags & SWP_NOSIZE))
        r = CRect(r.left, r.top, r.left + cx, r.top + cy);
    rect_ = r;
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

// The client area equals the window, so the client origin is the window rectangle's top-left on
// the screen.
static CPoint clientOrigin(const CWnd* w) {
    CRect r;
    w->GetWindowRect(&r);
    return r.TopLeft();
}

void CWnd::ScreenToClient(LPRECT rect) const {
    CPoint o = clientOrigin(this);
    static_cast<CRect*>(rect)->OffsetRect(-o.x, -o.y);
}

void CWnd::ScreenToClient(POINT* p) const {
    CPoint o = clientOrigin(this);
    p->x -= o.x, p->y -= o.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
    CPoint o = clientOrigin(this);
    static_cast<CRect*>(rect)->OffsetRect(o.x, o.y);
}

void CWnd::ClientToScreen(POINT* p) const {
    CPoint o = clientOrigin(this);
    p->x += o.x, p->y += o.y;
}

void CWnd::CenterWindow(CWnd* alternate) {
    CWnd* over = alternate ? alternate : parent_;
    CRect area(0, 0, 1280, 1024);
    if (over && over->exists_) {
        over->GetWindowRect(&area);
        // rect_ is in the parent's client coordinates, so the screen rectangle is brought into
        // them.
        if (parent_)
            parent_->ScreenToClient(&area);
    }
    // Example: on the default 1280 x 1024 area, a 400 x 300 window moves to (440, 362), and its
    // size is kept.
    int x = area.left + (area.Width() - rect_.Width()) / 2;
    int y = area.top + (area.Height() - rect_.Height()) / 2;
    rect_.MoveToXY(x, y);
}

BOOL CWnd::LockWindowUpdate() {
    // A flag, not a count: one UnlockWindowUpdate clears any number of locks.
    updateLocked_ = true;
    return TRUE;
}

void CWnd::UnlockWindowUpdate() { updateLocked_ = false; }

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*) {
    if (!exists_)
        return 0;
    // Reusing an id replaces its interval; nothing fires until sendTimer.
    timers_[id] = elapse;
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id) { return timers_.erase(id) ? TRUE : FALSE; }

void CWnd::DragAcceptFiles(BOOL accept) {
    if (accept)
        exStyle_ |= WS_EX_ACCEPTFILES;
    else
        exStyle_ &= ~WS_EX_ACCEPTFILES;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    // Only a member object that does not exist yet can take a control's place.
    if (!parent || exists_)
        return FALSE;
    CWnd* made = parent->GetDlgItem(static_cast<int>(id));
    if (!made || made == this)
        return FALSE;
    // The member must be able to play the control: same window class.
    if (className_.IsEmpty())
        className_ = made->className_;
    if (className_.CompareNoCase(made->className_) != 0)
        return FALSE;
    // takeOver runs first, while made still holds its control state; the common fields follow.
    takeOver(*made);
    id_ = made->id_;
    text_ = made->text_;
    style_ = made->style_;
    exStyle_ = made->exStyle_;
    rect_ = made->rect_;
    template_ = made->template_;
    helpId_ = made->helpId_;
    timers_ = made->timers_;
    parent_ = parent;
    exists_ = true;
    auto& s = parent->children_;
    // Replaced in place, so tab order and GetDlgItem results are unchanged.
    std::replace(s.begin(), s.end(), made, this);
    if (g_focus == made)
        g_focus = this;
    made->parent_ = nullptr;
    made->exists_ = false;
    // made is already out of the tree, so siblings, this one included, can repoint to the new
    // object before made is freed.
    for (CWnd* sibling : s)
        sibling->OnSiblingReplaced(made, this);
    auto& owned = parent->owned_;
    // Freed last, because made was still needed above. A control the parent does not own is only
    // detached.
    owned.erase(std::remove_if(owned.begin(), owned.end(), [made](auto& p) { return p.get() == made; }), owned.end());
    return TRUE;
}

bool CWnd::dispatch(const Message& m) {
    // A message-map entry takes precedence over the built-in WM_TIMER and WM_DROPFILES handling.
    if (const MessageMap* map = GetMessageMap()) {
        if (const MessageEntry* e = map->find(m)) {
            e->call(*this, m);
            return true;
        }
    }
    if (m.message == WM_TIMER) {
        OnTimer(m.timer);
        return true;
    }
    if (m.message == WM_DROPFILES) {
        OnDropFiles(m.drop);
        return true;
    }
    return OnUnhandledMessage(m);
}

void CWnd::notifyParent(UINT code) {
    if (!exists_ || !parent_)
        return;
    Message m;
    m.message = WM_COMMAND;
    m.code = code;
    m.id = id_;
    m.control = this;
    if (OnChildNotify(m))
        return;
    parent_->dispatch(m);
}

LRESULT CWnd::notifyParent(NMHDR& nm) {
    LRESULT result = 0;
    if (!exists_ || !parent_)
        return result;
    nm.hwndFrom = this;
    nm.idFrom = static_cast<UINT_PTR>(id_);
    Message m;
    m.message = WM_NOTIFY;
    m.code = nm.code;
    m.id = id_;
    m.control = this;
    m.nm = &nm;
    // result lives in this frame; a handler writes its answer through the pointer during dispatch,
    // and 0 remains when none does.
    m.result = &result;
    if (OnChildNotify(m))
        return result;
    parent_->dispatch(m);
    return result;
}

void CWnd::sendTimer(UINT_PTR id) {
    if (!exists_)
        return;
    Message m;
    m.message = WM_TIMER;
    m.timer = id;
    dispatch(m);
}

void CWnd::sendDropFiles(HDROP drop) {
    if (!exists_)
        return;
    Message m;
    m.message = WM_DROPFILES;
    m.drop = drop;
    dispatch(m);
}

void CWnd::createWindow(CWnd* parent, int id, const CString& className, const CString& text, DWORD style,
                        DWORD exStyle, const CRect& rect) {
    // Detaching first lets a window be re-created under another parent without staying in the old
    // list; appending makes creation order the tab order.
    detachFromParent();
    id_ = id;
    className_ = className;
    text_ = text;
    style_ = style;
    exStyle_ = exStyle;
    rect_ = rect;
    exists_ = true;
    parent_ = parent;
    if (parent)
        parent->children_.push_back(this);
}

CWnd* CWnd::createControl(const zel::res::ControlTemplate& t, const CRect& rect) {
    std::unique_ptr<CWnd> c = zel::makeControl(t.className);
    CWnd* raw = c.get();
    // The parent owns the control until it is destroyed; the template is kept by pointer, so it
    // must outlive the control.
    owned_.push_back(std::move(c));
    raw->template_ = &t;
    raw->createWindow(this, t.id, t.className, t.caption, t.style, t.exStyle, rect);
    // Called after the control has joined children_, so it can find earlier siblings.
    raw->OnCreatedFromTemplate();
    return raw;
}

int GetClassName(HWND hwnd, LPTSTR buffer, int size) {
    if (!hwnd || !buffer || size <= 0)
        return 0;
    // An HWND here is a window object pointer, as GetSafeHwnd shows; the name is truncated like
    // GetWindowText.
    const CString& c = hwnd->windowClass();
    int n = std::min(c.GetLength(), size - 1);
    std::wmemcpy(buffer, c.GetString(), n);
    buffer[n] = L'\0';
    return n;
}
