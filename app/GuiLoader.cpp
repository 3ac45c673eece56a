/*
 * Finds and loads the renderer module once per process. modulePath picks $ZELATTR_GUI_MODULE when
 * it is set and non-empty, and otherwise zelattr-gui.so in the program's own folder. loadGuiModule
 * opens that file, calls its zelattrGuiModule entry for the table and keeps the table in gApi only
 * when its version matches. Later calls then return the kept table at once, and guiModuleLoaded
 * reports whether one is held.
 */
#include "app/GuiLoader.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

#include "gui/GuiModule.h"

namespace zelattr {

namespace {

std::string modulePath() {
    if (const char* given = std::getenv("ZELATTR_GUI_MODULE"); given && *given)
        return given;
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If /proc/self/exe cannot be read, the module is looked for in the current directory instead.
    std::filesystem::path dir = ec ? std::filesystem::path(".") : self.parent_path();
    return (dir / "zelattr-gui.so").string();
}

const zel::gui::ModuleApi* gApi = nullptr;

}  // namespace

bool guiModuleLoaded() { return gApi != nullptr; }

const zel::gui::ModuleApi* loadGuiModule(std::string& error) {
    if (gApi)
        return gApi;
    std::string path = modulePath();
    // Kept loaded for the rest of the process: the Qt objects it made live on.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = ::dlerror();
        error = "cannot load the GUI module: " + std::string(why ? why : path);
        return nullptr;
    }
    using Entry = const zel::gui::ModuleApi* (*)();
    auto entry = reinterpret_cast<Entry>(::dlsym(module, "zelattrGuiModule"));
    const zel::gui::ModuleApi* found = entry ? entry() : nullptr;
    // On a missing entry or a version mismatch gApi stays null, so a later call tries the whole
    // load again.
    if (!found || found->version != zel::gui::ModuleApi::kVersion) {
        error = "the GUI module " + path + " does not belong to this zelattr";
        return nullptr;
    }
    gApi = found;
    return gApi;
}

}  // namespace zelattr
