#pragma once
// One toolkit window shown as a Qt widget. Each kind of control has its
// mirror, a Qt widget class that also derives from Mirror; Qt owns it as a
// child of its parent's widget. The dialog window keeps the mirrors in step
// with the toolkit: it places them, enables and shows them, and asks each
// to show the rest of its state (syncState). What the person does to a
// mirror goes back to the toolkit through act.

#include <QRect>
#include <functional>
#include <string>
#include <typeindex>

#include "gui/ModalWindow.h"

class QWidget;
class CWnd;

namespace zel::gui {

class Mirror {
public:
    Mirror(CWnd& window, ModalWindow& owner);
    virtual ~Mirror() = default;
    Mirror(const Mirror&) = delete;
    Mirror& operator=(const Mirror&) = delete;

    virtual QWidget& widget() = 0;
    /// Shows the window's own state: text, check, items, selection...
    virtual void syncState() = 0;
    /// Where the widget goes, given the window's rectangle in real pixels
    /// (a combo box shows its closed height, not its list's).
    virtual QRect placeFor(const QRect& rect) const { return rect; }
    /// The window's children are shown inside this widget (child dialogs
    /// such as pages and the object-list bar).
    virtual bool holdsChildren() const { return false; }
    /// Frames and group boxes lie under their siblings.
    virtual bool liesBehind() const { return false; }
    /// The widget that takes the focus for the window.
    virtual QWidget& focusTarget() { return widget(); }

    CWnd& mirrored() const { return *window_; }
    ModalWindow& owner() const { return owner_; }
    /// The toolkit type the mirror was made for: a window object of another
    /// type at the same address gets a new mirror.
    std::type_index madeFor() const { return madeFor_; }

protected:
    /// Does action as the user (see ModalWindow::act). The mirror itself may
    /// be gone afterwards: nothing of it is used once the action ran.
    void act(const std::function<std::string()>& action) const;
    bool syncing() const { return owner_.isSyncing(); }
    const DialogMetrics& metrics() const { return owner_.metrics(); }

private:
    CWnd* window_;
    ModalWindow& owner_;
    std::type_index madeFor_;
};

/// A new mirror for window as a child widget of parent: the kind its window
/// class asks for; a window of a class the renderer does not know shows
/// as a plain frame with its text.
Mirror* makeMirror(CWnd& window, ModalWindow& owner, QWidget* parent);

// The kinds (gui/mirrors/).
Mirror* makeEditMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeButtonMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeComboMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeListBoxMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeListViewMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeSpinMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeDateTimeMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeStaticMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeTabMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
Mirror* makeTablePreviewMirror(CWnd& window, ModalWindow& owner, QWidget* parent);
/// Child dialogs, and windows of unknown classes.
Mirror* makeContainerMirror(CWnd& window, ModalWindow& owner, QWidget* parent);

}  // namespace zel::gui
