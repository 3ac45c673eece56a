/*
 * Message boxes get a MessageBoxWindow and every other dialog a DialogWindow, and sync runs once
 * so the window starts filled.
 */
#include "gui/DialogWindow.h"
#include "gui/MessageBoxWindow.h"
#include "toolkit/MessageBox.h"

namespace zel::gui {

std::unique_ptr<ModalWindow> makeModalWindow(CDialog& dialog, QWidget* parent) {
    std::unique_ptr<ModalWindow> window;
    if (auto* box = dynamic_cast<CMessageBox*>(&dialog))
        window = std::make_unique<MessageBoxWindow>(*box, parent);
    else
        window = std::make_unique<DialogWindow>(dialog, parent);
    window->sync();
    return window;
}

}  // namespace zel::gui
