/*
 * Turns the person's keys and the close box into the toolkit's user actions, and runs each action
 * through act. act drops it while the window is syncing or after the dialog has ended, keeps a
 * refusal's message and beeps, re-syncs if the dialog is still running, then calls the acted
 * callback. Escape, the close box and reject all go to cancelAction, Enter goes to enterAction,
 * and F1 goes to the Help button or the dialog's help command.
 */
#include "gui/ModalWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

#include "toolkit/CDialog.h"
#include "toolkit/UserActions.h"

namespace zel::gui {

ModalWindow::ModalWindow(CDialog& dialog, QWidget* parent)
    : QDialog(parent), dialog_(dialog), metrics_(DialogMetrics::fontFor(dialog)) {
    setFont(metrics_.font());
    setModal(true);
    setSizeGripEnabled(false);
}

QWidget* ModalWindow::widgetForId(int id) const {
    CWnd* control = zel::user::findControl(dialog_, id);
    return control ? widgetFor(*control) : nullptr;
}

void ModalWindow::act(const std::function<std::string()>& action) {
    // While sync updates the widgets, Qt emits signals that arrive here; dropping them keeps the
    // toolkit's own state from coming back as input.
    if (syncing_ || dialog_.isEnded())
        return;
    std::string error = action();
    // An empty string means the toolkit accepted the action.
    if (!error.empty()) {
        lastError_ = error;
        QApplication::beep();
    }
    // The dialog may have ended (its windows go once the driver returns).
    if (!dialog_.isEnded())
        sync();
    // Runs whether the action was refused or not, so the driver can check each time whether the
    // dialog has ended.
    if (acted_)
        acted_();
}

std::string ModalWindow::cancelAction() { return zel::user::pressButton(dialog_, IDCANCEL); }

std::string ModalWindow::enterAction() {
    // Enter presses the default button; a dialog without one takes it as OK.
    int id = static_cast<int>(dialog_.GetDefID());
    // A default id with no control behind it, other than IDOK itself, falls back to IDOK.
    if (id != IDOK && !dialog_.GetDlgItem(id))
        id = IDOK;
    return zel::user::pressButton(dialog_, id);
}

void ModalWindow::keyPressEvent(QKeyEvent* event) {
    // Any other modifier, such as Ctrl+Enter or Alt+F1, leaves the key to Qt.
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        act([this] { return cancelAction(); });
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        act([this] { return enterAction(); });
        return;
    case Qt::Key_F1:
        act([this] {
            // With no Help button, F1 sends the help command to the dialog directly and reports no
            // refusal.
            if (dialog_.GetDlgItem(ID_HELP))
                return zel::user::pressButton(dialog_, ID_HELP);
            dialog_.userCommand(ID_HELP);
            return std::string();
        });
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void ModalWindow::closeEvent(QCloseEvent* event) {
    // The window goes when the toolkit's run ends, not before.
    event->ignore();
    act([this] { return cancelAction(); });
}

void ModalWindow::reject() { act([this] { return cancelAction(); }); }

}  // namespace zel::gui
