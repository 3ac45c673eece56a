#pragma once
// The window of a toolkit dialog or property sheet, laid out from its
// windows: each control, page and child dialog gets a mirror placed where
// the toolkit puts it (converted to the real font's dialog units). Every
// sync walks the toolkit's window tree: new windows get mirrors, windows
// that went lose theirs, and every mirror shows its window's state.

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "gui/ModalWindow.h"

namespace zel::gui {

class Mirror;

class DialogWindow : public ModalWindow {
public:
    DialogWindow(CDialog& dialog, QWidget* parent);

    void sync() override;
    QWidget* widgetFor(const CWnd& window) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void syncChildren(CWnd& parent, QWidget* into, std::unordered_set<const CWnd*>& seen);
    /// The mirror of window made under into, or a new one.
    Mirror* mirrorFor(CWnd& window, QWidget* into, bool& made);
    void retire(Mirror* mirror);
    /// Stacking as the toolkit's sibling order, frames at the bottom, and
    /// each label's mnemonic pointed at the control after it.
    static void arrange(const std::vector<Mirror*>& siblings);
    void followFocus();
    /// The window that takes dropped files now, or null.
    CWnd* dropTarget() const;

    std::unordered_map<const CWnd*, Mirror*> mirrors_;
    const CWnd* focus_ = nullptr;
};

}  // namespace zel::gui
