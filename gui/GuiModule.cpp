/*
 * Fills the module's function table with startApplication and two factories, one for the on-screen
 * QtDriver and one for a Camera wrapping ShotDriver. zelattrGuiModule hands out that table's
 * address.
 */
#include "gui/GuiModule.h"

#include "gui/Application.h"
#include "gui/QtDriver.h"
#include "gui/ShotDriver.h"

namespace zel::gui {
namespace {

// Adapts ShotDriver to the Camera interface by forwarding each call to the driver it owns.
class ShotCamera final : public Camera {
public:
    explicit ShotCamera(zel::ScriptedUser& user) : shot_(user) {}
    void runModal(CDialog& dialog) override { shot_.runModal(dialog); }
    void showHelp(CWnd& window, UINT helpId) override { shot_.showHelp(window, helpId); }
    bool sawDialog() const override { return shot_.sawDialog(); }
    bool save(const std::string& path, std::string& error) const override { return shot_.save(path, error); }

private:
    ShotDriver shot_;
};

std::unique_ptr<zel::ModalDriver> makeScreenDriver() { return std::make_unique<QtDriver>(); }

std::unique_ptr<Camera> makeCamera(zel::ScriptedUser& user) { return std::make_unique<ShotCamera>(user); }

// version carries kVersion, the value declared beside the table layout.
const ModuleApi kApi{ModuleApi::kVersion, startApplication, makeScreenDriver, makeCamera};

}  // namespace
}  // namespace zel::gui

extern "C" const zel::gui::ModuleApi* zelattrGuiModule() { return &zel::gui::kApi; }
