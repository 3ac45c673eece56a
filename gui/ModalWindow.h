#pragma once
// The Qt window of one running toolkit modal (a dialog, a property sheet, a
// message box). The toolkit holds the state; the window shows it (sync) and
// turns what the person does into the toolkit's user actions (act), the same
// ones the scripted user plays, so a page cannot tell who is at the keyboard.

#include <QDialog>
#include <functional>
#include <string>

#include "gui/DialogMetrics.h"

class CDialog;
class CWnd;

namespace zel::gui {

class ModalWindow : public QDialog {
public:
    ModalWindow(CDialog& dialog, QWidget* parent);

    CDialog& dialog() const { return dialog_; }
    const DialogMetrics& metrics() const { return metrics_; }

    /// Shows the toolkit's present state of the dialog and all it holds.
    virtual void sync() = 0;
    /// The widget that shows window, or null.
    virtual QWidget* widgetFor(const CWnd& window) const { return nullptr; }
    /// The widget of control id where the user finds it (in a sheet, on the
    /// page on show first), or null.
    QWidget* widgetForId(int id) const;

    /// Does action as the user; then shows the new state, or, once the
    /// dialog has ended, lets the driver know. Ignored while syncing (Qt
    /// reporting our own updates). A refused action beeps; its reason is
    /// kept in lastError.
    void act(const std::function<std::string()>& action);
    bool isSyncing() const { return syncing_; }
    /// Called after every action; the driver ends its loop there.
    void setActed(std::function<void()> acted) { acted_ = std::move(acted); }
    const std::string& lastError() const { return lastError_; }

protected:
    /// What Escape and closing the window do, and what Enter does.
    virtual std::string cancelAction();
    virtual std::string enterAction();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

    bool syncing_ = false;

private:
    CDialog& dialog_;
    DialogMetrics metrics_;
    std::function<void()> acted_;
    std::string lastError_;
};

}  // namespace zel::gui

#include <memory>

namespace zel::gui {
/// The window for a running toolkit modal: a message box gets a message box
/// window; any other dialog, sheet or chooser a window laid out from its
/// toolkit windows (DialogWindow). Synced, not yet shown.
std::unique_ptr<ModalWindow> makeModalWindow(CDialog& dialog, QWidget* parent);
}  // namespace zel::gui
