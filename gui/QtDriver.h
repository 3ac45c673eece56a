#pragma once
// The modal driver that puts the toolkit's dialogs on the screen for a
// person. Each modal run shows its window and runs a Qt event loop until
// the toolkit's dialog has ended; runs nest like the toolkit's. Message
// boxes get a message box window, file choosers a real Qt file dialog,
// running timers fire in real time, and Help shows what help there is.
// A Qt application must exist (see startApplication).

#include <functional>
#include <vector>

#include "toolkit/ModalDriver.h"

class CFileDialog;
class QFileDialog;
class QWidget;

namespace zel::gui {

class ModalWindow;

class QtDriver : public zel::ModalDriver {
public:
    QtDriver();
    ~QtDriver() override;

    void runModal(CDialog& dialog) override;
    void showHelp(CWnd& window, UINT helpId) override;

    /// Called for each modal once it is on the screen, from inside its event
    /// loop: tools and tests act on the window there.
    void setOnShown(std::function<void(CDialog&)> shown) { onShown_ = std::move(shown); }
    /// The window of a running dialog, or null.
    ModalWindow* windowFor(const CDialog& dialog) const;
    /// The file dialog on the screen, or null.
    QFileDialog* fileChooser() const { return fileChooser_; }
    /// The help contexts asked for, in order.
    const std::vector<UINT>& helpRequests() const { return help_; }

private:
    void runFileChooser(CFileDialog& chooser);
    QWidget* topWindow() const;

    std::vector<ModalWindow*> windows_;  ///< the running ones, innermost last
    QFileDialog* fileChooser_ = nullptr;
    std::function<void(CDialog&)> onShown_;
    std::vector<UINT> help_;
};

}  // namespace zel::gui
