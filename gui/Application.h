#pragma once
// Qt for a program that shows the toolkit's dialogs.

#include <string>

namespace zel::gui {

/// Starts Qt for this process unless it is running: on the screen, or
/// offscreen (no display needed; pictures only). Dialogs use the Japanese
/// UI fonts that are installed. False with a message when there is no
/// display to show windows on.
bool startApplication(bool offscreen, std::string& error);

}  // namespace zel::gui
