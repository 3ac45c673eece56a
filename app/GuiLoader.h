#pragma once
// Loading the renderer module (see gui/GuiModule.h) for the commands that
// need a screen or a picture.

#include <string>

namespace zel::gui {
struct ModuleApi;
}

namespace zelattr {

/// The module's table, loading it on first use from beside the program
/// (or from $ZELATTR_GUI_MODULE). Null with a message when it cannot be
/// loaded.
const zel::gui::ModuleApi* loadGuiModule(std::string& error);

/// Whether the module was loaded in this process.
bool guiModuleLoaded();

}  // namespace zelattr
