#pragma once
// Modal runs. DoModal of a dialog, a property sheet, a message box or a file
// chooser builds the window, initialises it and hands it to the installed
// ModalDriver, which plays the user until the window ends. Runs nest: the
// stack holds every modal window now running, the innermost last. With no
// driver installed a run is cancelled at once, so nothing ever waits.

#include <vector>

#include "toolkit/WinTypes.h"

class CDialog;
class CWnd;

namespace zel {

class ModalDriver {
public:
    virtual ~ModalDriver() = default;
    /// Plays the user on dialog, which is initialised and on top of the
    /// modal stack, until it has ended (CDialog::isEnded). Returning earlier
    /// cancels the run.
    virtual void runModal(CDialog& dialog) = 0;
    /// The user asked for help on window (the Help button or key), with the
    /// window's help context. The default ignores it.
    virtual void showHelp(CWnd& window, UINT helpId) {}
};

/// The installed driver, or null.
ModalDriver* modalDriver();
/// Installs driver (null: none); returns the one it replaces.
ModalDriver* setModalDriver(ModalDriver* driver);

/// Installs a driver for the life of the scope, then restores the previous.
class ModalDriverScope {
public:
    explicit ModalDriverScope(ModalDriver* driver) : previous_(setModalDriver(driver)) {}
    ~ModalDriverScope() { setModalDriver(previous_); }
    ModalDriverScope(const ModalDriverScope&) = delete;
    ModalDriverScope& operator=(const ModalDriverScope&) = delete;

private:
    ModalDriver* previous_;
};

/// The modal windows now running, outermost first.
const std::vector<CDialog*>& modalStack();
/// The innermost running modal window, or null.
CDialog* topModal();

namespace detail {
void pushModal(CDialog* dialog);
void popModal(CDialog* dialog);
}  // namespace detail

}  // namespace zel
