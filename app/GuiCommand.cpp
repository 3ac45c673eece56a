// zelattr gui PAGE --at SEL [--line] [-o OUT] [--changes]: opens the
// attribute dialog of the selection on the screen; when the person presses
// OK the page is saved as `zelattr edit` saves it (in place or to OUT).

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/ChangeList.h"
#include "app/PageFile.h"

#ifdef ZEL_HAVE_GUI
#include "gui/Application.h"
#include "gui/QtDriver.h"
#include "toolkit/MessageBox.h"
#endif

namespace zelattr {
namespace {

#ifdef ZEL_HAVE_GUI
/// The Qt driver, noting whether any dialog (not just a message box) ran.
class GuiDriver : public zel::gui::QtDriver {
public:
    void runModal(CDialog& dialog) override {
        if (!dynamic_cast<CMessageBox*>(&dialog))
            sawDialog = true;
        QtDriver::runModal(dialog);
    }
    bool sawDialog = false;
};
#endif

int run(const std::vector<std::string>& argv) {
    std::vector<std::string> args = argv;
    SessionArgs session;
    std::string error;
    if (!takeSessionArgs(args, session, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitUsage;
    }
    std::string out;
    [[maybe_unused]] bool changes = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if ((args[i] == "-o" || args[i] == "--output") && i + 1 < args.size()) {
            out = args[++i];
        } else if (args[i] == "--changes") {
            changes = true;
        } else {
            std::fprintf(stderr, "zelattr gui: unknown argument '%s'\n", args[i].c_str());
            return kExitUsage;
        }
    }
#ifndef ZEL_HAVE_GUI
    std::fprintf(stderr, "zelattr gui: built without the Qt GUI; try zelattr edit\n");
    return kExitFailure;
#else
    if (!zel::gui::startApplication(false, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitFailure;
    }
    DialogSession dialog;
    if (!dialog.open(session, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitFailure;
    }
    bool badSelection = false;
    auto book = dialog.openBook(error, badSelection);
    if (!book) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return badSelection ? kExitUsage : kExitNoBook;
    }
    GuiDriver driver;
    bool accepted = false;
    {
        zel::ModalDriverScope scope(&driver);
        accepted = book->run(nullptr);
    }
    dialog.closeBook(std::move(book));
    if (!driver.sawDialog) {
        std::fprintf(stderr, "zelattr gui: the selection opens no dialog\n");
        return kExitNoBook;
    }
    if (!accepted)
        return kExitOk;  // cancelled: nothing written
    const std::string& target = out.empty() ? session.page : out;
    if (!savePageFile(*dialog.document(), target, error)) {
        std::fprintf(stderr, "zelattr gui: %s\n", error.c_str());
        return kExitFailure;
    }
    if (changes)
        std::fputs(describeChanges(*dialog.document()).c_str(), stdout);
    return kExitOk;
#endif
}

const CommandRegistration reg{"gui", "PAGE --at SEL|--select S [--line] [-o OUT]: open the dialog on the screen", run};

}  // namespace
}  // namespace zelattr
