// zelattr shot PAGE --at SEL [--line] [ACTIONS...] -o FILE.png: a picture of
// the attribute dialog of the selection as it stands after the actions,
// drawn without a display. A message box the actions leave open is drawn
// on top of its dialog. Nothing is saved.
//
// The actions are those of `zelattr edit` (app/EditActions.h), played in
// order on the dialog on top.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/EditActions.h"

#ifdef ZEL_HAVE_GUI
#include "app/GuiLoader.h"
#include "gui/GuiModule.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptedUser.h"
#endif

namespace zelattr {
namespace {

const char kSynopsis[] = "PAGE --at SEL|--select S [--line] [ACTIONS...] -o FILE.png: draw the dialog";

int run(const std::vector<std::string>& argv) {
    unsigned flags = kActionFlags | kOutputFlag | kTraceFlag;
    if (asksForHelp(argv)) {
        printDialogCommandHelp("shot", kSynopsis, flags,
                               "the picture:\n"
                               "  -o FILE.png        where the picture goes\n"
                               "  --trace            print what the scripted user did\n");
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    SessionArgs session;
    EditArgs shot;
    std::string error;
    if (!takeSessionArgs(args, session, error) ||
        !takeEditArgs(args, flags, shot, error)) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return kExitUsage;
    }
    if (shot.out.empty()) {
        std::fprintf(stderr, "zelattr shot: give the picture's file with -o FILE.png\n");
        return kExitUsage;
    }
#ifndef ZEL_HAVE_GUI
    std::fprintf(stderr, "zelattr shot: this zelattr was built without the GUI; no pictures\n");
    return kExitFailure;
#else
    zel::ScriptedUser user;
    if (!addActions(shot, user, error)) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return kExitUsage;
    }
    const zel::gui::ModuleApi* gui = loadGuiModule(error);
    if (!gui || !gui->startApplication(true, error)) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return kExitFailure;
    }
    DialogSession dialog;
    std::unique_ptr<eAttr::Ai::BookCore> book;
    if (int code = openSessionBook("shot", session, dialog, book); code != kExitOk)
        return code;
    std::unique_ptr<zel::gui::Camera> camera = gui->makeCamera(user);
    zel::gui::Camera& picture = *camera;
    dialog.runBook(std::move(book), picture);

    if (shot.trace)
        for (const std::string& line : user.transcript())
            std::fprintf(stderr, "%s\n", line.c_str());
    for (const std::string& e : user.errors())
        std::fprintf(stderr, "zelattr shot: %s\n", e.c_str());
    if (user.failed())
        return kExitUsage;
    if (!picture.sawDialog()) {
        for (const auto& box : user.messageBoxes())
            std::fprintf(stderr, "%s\n", box.text.toUtf8().c_str());
        std::fprintf(stderr, "zelattr shot: the selection opens no dialog\n");
        return kExitNoBook;
    }
    if (!picture.save(shot.out, error)) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return kExitFailure;
    }
    return kExitOk;
#endif
}

const CommandRegistration reg{"shot", kSynopsis, run, Help::Own};

}  // namespace
}  // namespace zelattr
