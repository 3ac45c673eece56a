// zelattr gui PAGE --at SEL [--line] [-o OUT] [--changes]: opens the
// attribute dialog of the selection on the screen; when the person presses
// OK the page is saved as `zelattr edit` saves it (in place or to OUT).

#include <cstdio>

#include "app/ChangeList.h"
#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/EditActions.h"
#include "app/PageFile.h"

#ifdef ZEL_HAVE_GUI
#include "app/GuiLoader.h"
#include "gui/GuiModule.h"
#include "toolkit/MessageBox.h"
#endif

namespace zelattr {
namespace {

#ifdef ZEL_HAVE_GUI
/// The module's screen driver, noting whether any dialog (not just a
/// message box) ran.
class GuiDriver : public zel::ModalDriver {
public:
    explicit GuiDriver(std::unique_ptr<zel::ModalDriver> screen) : screen_(std::move(screen)) {}
    void runModal(CDialog& dialog) override {
        if (!dynamic_cast<CMessageBox*>(&dialog))
            sawDialog = true;
        screen_->runModal(dialog);
    }
    void showHelp(CWnd& window, UINT helpId) override { screen_->showHelp(window, helpId); }
    bool sawDialog = false;

private:
    std::unique_ptr<zel::ModalDriver> screen_;
};
#endif

const char kSynopsis[] = "PAGE --at SEL|--select S [--line] [-o OUT] [--changes]: open the dialog on the screen";

int run(const std::vector<std::string>& argv) {
    unsigned flags = kOutputFlag | kChangesFlag;
    if (asksForHelp(argv)) {
        printDialogCommandHelp("gui", kSynopsis, flags,
                               "after OK:\n"
                               "  -o OUT             save to OUT instead of the page\n"
                               "  --changes          print what changed in the page\n");
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    SessionArgs session;
    std::string error;
    if (!takeSessionArgs(args, session, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitUsage;
    }
    // The person at the screen plays the actions: only what follows the dialog.
    EditArgs gui;
    if (!takeEditArgs(args, flags, gui, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitUsage;
    }
#ifndef ZEL_HAVE_GUI
    std::fprintf(stderr, "zelattr gui: this zelattr was built without the GUI; try zelattr edit\n");
    return kExitFailure;
#else
    const zel::gui::ModuleApi* module = loadGuiModule(error);
    if (!module || !module->startApplication(false, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitFailure;
    }
    DialogSession dialog;
    std::unique_ptr<eAttr::Ai::BookCore> book;
    if (int code = openSessionBook("gui", session, dialog, book); code != kExitOk)
        return code;
    GuiDriver driver(module->makeScreenDriver());
    bool accepted = dialog.runBook(std::move(book), driver);
    if (!driver.sawDialog) {
        std::fprintf(stderr, "zelattr gui: the selection opens no dialog\n");
        return kExitNoBook;
    }
    if (!accepted)
        return kExitOk;  // cancelled: nothing written
    const std::string& target = gui.out.empty() ? session.page : gui.out;
    if (!savePageFile(*dialog.document(), target, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitFailure;
    }
    if (gui.changes)
        std::fputs(describeChanges(*dialog.document(), dialog.bytes()).c_str(), stdout);
    return kExitOk;
#endif
}

const CommandRegistration reg{"gui", kSynopsis, run, Help::Own};

}  // namespace
}  // namespace zelattr
