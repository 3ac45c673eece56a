#pragma once
// The window of a toolkit message box: its icon, its text wrapped to a
// readable width, and its buttons. A button (or Escape, or closing the
// window) answers the box as the user's answer.

#include <map>

#include "gui/ModalWindow.h"

class CMessageBox;
class QPushButton;

namespace zel::gui {

class MessageBoxWindow : public ModalWindow {
public:
    MessageBoxWindow(CMessageBox& box, QWidget* parent);

    void sync() override;
    QWidget* widgetFor(const CWnd& window) const override;

protected:
    std::string cancelAction() override;
    std::string enterAction() override;

private:
    CMessageBox& box_;
    std::map<int, QPushButton*> buttons_;  ///< by result
    QWidget* text_ = nullptr;
};

}  // namespace zel::gui
