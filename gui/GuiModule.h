#pragma once
// The renderer as a module loaded at run time: what it offers the program
// that loads it. Only the commands that put a dialog on a screen or into a
// picture load it, so every other command starts without the GUI libraries.
// The program calls the module only through this table and virtual calls.

#include <memory>
#include <string>

#include "toolkit/ModalDriver.h"

namespace zel {
class ScriptedUser;
}

namespace zel::gui {

/// Takes a picture of the first dialog shown, playing the scripted user.
class Camera : public zel::ModalDriver {
public:
    /// Whether any dialog other than a message box ran.
    virtual bool sawDialog() const = 0;
    /// Writes the picture as a PNG file (see ShotDriver::save).
    virtual bool save(const std::string& path, std::string& error) const = 0;
};

struct ModuleApi {
    static constexpr int kVersion = 1;
    int version;
    bool (*startApplication)(bool offscreen, std::string& error);
    /// Shows each dialog in a window for the person at the screen.
    std::unique_ptr<zel::ModalDriver> (*makeScreenDriver)();
    std::unique_ptr<Camera> (*makeCamera)(zel::ScriptedUser& user);
};

}  // namespace zel::gui

/// The module's one entry point, looked up by name.
extern "C" const zel::gui::ModuleApi* zelattrGuiModule();
