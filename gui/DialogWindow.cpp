/*
 * Keeps a Qt window in step with a toolkit dialog. sync sets the title and a fixed size, then
 * syncChildren walks the toolkit's window tree, reusing or creating mirrors through mirrorFor and
 * recording every window it reaches. Mirrors of windows no longer reached are retired afterwards.
 * arrange restacks a sibling group and points label mnemonics, but only when that group gained a
 * mirror. Tab switching by keyboard and dropped files go to the toolkit through act.
 */
#include "gui/DialogWindow.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QUrl>
#include <typeindex>

#include "gui/Mirror.h"
#include "gui/QtConvert.h"
#include "gui/LabelMirror.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

namespace {

/// window's rectangle in its parent's client area (toolkit pixels).
CRect placeInParent(const CWnd& window, const CWnd& parent) {
    CRect r, p;
    window.GetWindowRect(&r);
    parent.GetWindowRect(&p);
    // Moves r from screen-like coordinates to the parent's origin: a child at (130, 60) inside a
    // parent at (100, 40) becomes (30, 20).
    r.OffsetRect(-p.left, -p.top);
    return r;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& dialog, QWidget* parent) : ModalWindow(dialog, parent) {
    setAcceptDrops(true);
}

void DialogWindow::sync() {
    // syncing_ stays true for the whole call and is restored on every return, including the early
    // one.
    QScopedValueRollback<bool> guard(syncing_, true);
    CDialog& d = dialog();
    // When the dialog has no window, nothing is updated and every mirror is kept.
    if (!d.IsWindow())
        return;
    setWindowTitle(toQt(d.windowText()));
    CRect r;
    d.GetWindowRect(&r);
    // Only the dialog's size is used; the window is resized only when that size changes.
    QSize size = metrics().fromToolkit(CRect(0, 0, r.Width(), r.Height())).size();
    if (this->size() != size)
        setFixedSize(size);

    std::unordered_set<const CWnd*> seen;
    syncChildren(d, this, seen);
    std::vector<Mirror*> gone;
    // Retired mirrors are collected first because retire erases from mirrors_, which would break
    // this loop.
    for (auto& [window, mirror] : mirrors_)
        if (!seen.count(window))
            gone.push_back(mirror);
    for (Mirror* m : gone)
        retire(m);
    followFocus();
}

Mirror* DialogWindow::mirrorFor(CWnd& window, QWidget* into, bool& made) {
    auto it = mirrors_.find(&window);
    if (it != mirrors_.end()) {
        Mirror* m = it->second;
        // Another window object at the same address, or moved elsewhere.
        if (m->madeFor() == std::type_index(typeid(window)) && m->widget().parentWidget() == into)
            return m;
        retire(m);
    }
    Mirror* m = makeMirror(window, *this, into);
    // Keyed by the window's address, taking the slot that retire may have just emptied.
    mirrors_[&window] = m;
    made = true;
    return m;
}

void DialogWindow::syncChildren(CWnd& parent, QWidget* into, std::unordered_set<const CWnd*>& seen) {
    std::vector<Mirror*> siblings;
    bool made = false;
    for (CWnd* child : parent.children())
        if (child->IsWindow())
            siblings.push_back(mirrorFor(*child, into, made));
    // Stacking and mnemonic targets are redone only when a mirror is new, so an unchanged group
    // keeps them.
    if (made)
        arrange(siblings);
    for (Mirror* m : siblings) {
        CWnd& w = m->mirrored();
        seen.insert(&w);
        QWidget& widget = m->widget();
        // placeFor may adjust the converted rectangle to suit its widget.
        QRect place = m->placeFor(metrics().fromToolkit(placeInParent(w, parent)));
        if (widget.geometry() != place)
            widget.setGeometry(place);
        widget.setEnabled(!(w.GetStyle() & WS_DISABLED));
        m->syncState();
        // The recursion adds descendants to seen as well, so their mirrors survive the check in
        // sync.
        if (m->holdsChildren())
            syncChildren(w, &widget, seen);
        // Shown last, so a page appears with its controls in place.
        widget.setVisible((w.GetStyle() & WS_VISIBLE) != 0);
    }
}

void DialogWindow::arrange(const std::vector<Mirror*>& siblings) {
    for (Mirror* m : siblings)
        m->widget().raise();
    // Lowering in reverse order leaves the earliest background sibling lowest, so background
    // siblings keep their toolkit order among themselves.
    for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
        if ((*it)->liesBehind())
            (*it)->widget().lower();
    for (size_t i = 0; i < siblings.size(); ++i) {
        auto* label = dynamic_cast<LabelMirror*>(siblings[i]);
        if (!label || !label->takesMnemonic())
            continue;
        QWidget* target = nullptr;
        // The target is the first later sibling with WS_TABSTOP that is not a label; when none is
        // found it stays null.
        for (size_t j = i + 1; j < siblings.size() && !target; ++j)
            if ((siblings[j]->mirrored().GetStyle() & WS_TABSTOP) && !dynamic_cast<LabelMirror*>(siblings[j]))
                target = &siblings[j]->focusTarget();
        label->setMnemonicTarget(target);
    }
}

void DialogWindow::retire(Mirror* mirror) {
    // The mirror leaves the map before its widget goes, so widgetFor stops returning it at once.
    mirrors_.erase(&mirror->mirrored());
    // Its Qt signal may be on the stack: Qt deletes it once back in the loop.
    mirror->widget().hide();
    mirror->widget().deleteLater();
}

QWidget* DialogWindow::widgetFor(const CWnd& window) const {
    auto it = mirrors_.find(&window);
    return it == mirrors_.end() ? nullptr : &it->second->widget();
}

void DialogWindow::followFocus() {
    // Only a move of the toolkit's focus (a page putting it on a refused
    // field) moves Qt's; the person's own moves stay.
    const CWnd* focus = CWnd::GetFocus();
    // When the toolkit's focus is unchanged, focus the user moved in Qt is left where it is.
    if (focus == focus_)
        return;
    focus_ = focus;
    auto it = mirrors_.find(focus);
    // A hidden mirror takes no focus, though focus_ still records the toolkit's choice.
    if (it != mirrors_.end() && it->second->widget().isVisibleTo(this))
        it->second->focusTarget().setFocus(Qt::OtherFocusReason);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    // Ctrl+Tab and Ctrl+PageDown show the next tab of a sheet, with Shift or PageUp the previous.
    auto* sheet = dynamic_cast<CPropertySheet*>(&dialog());
    bool ctrl = event->modifiers() & Qt::ControlModifier;
    int step = 0;
    if (ctrl && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_PageDown))
        step = 1;
    else if (ctrl && (event->key() == Qt::Key_Backtab || event->key() == Qt::Key_PageUp))
        step = -1;
    // A window that is not a sheet, any other key, or a sheet with no pages gets the default key
    // handling.
    if (!sheet || step == 0 || sheet->GetPageCount() == 0) {
        ModalWindow::keyPressEvent(event);
        return;
    }
    int n = sheet->GetPageCount();
    // Wraps around both ends: with 3 pages, active 0 and step -1, (-1 % 3 + 3) % 3 = 2.
    int to = ((sheet->GetActiveIndex() + step) % n + n) % n;
    act([sheet, to] { return zel::user::selectTab(*sheet, to); });
}

CWnd* DialogWindow::dropTarget() const {
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&dialog()))
        if (CPropertyPage* page = sheet->GetActivePage(); page && page->acceptsFiles())
            return page;
    // The active page is preferred when it accepts files; otherwise the dialog itself must accept
    // them.
    return dialog().acceptsFiles() ? &dialog() : nullptr;
}

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
    bool files = event->mimeData()->hasUrls();
    for (const QUrl& url : event->mimeData()->urls())
        files = files && url.isLocalFile();
    if (files && dropTarget())
        event->acceptProposedAction();
}

void DialogWindow::dropEvent(QDropEvent* event) {
    std::vector<CString> files;
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile())
            files.push_back(fromQt(url.toLocalFile()));
    // When no local file is dropped, the drop is not accepted.
    if (files.empty())
        return;
    event->acceptProposedAction();
    // The file list is captured by value for the action.
    act([this, files] { return zel::user::dropFiles(dialog(), files); });
}

}  // namespace zel::gui
