// zelattr new-iframe PAGE --at CARET ACTIONS... (--ok|--cancel) [-o OUT]:
// inserts an inline frame at the caret, runs its sheet with a scripted user
// and, when the user's OK is accepted, saves the page (in place or to OUT).
// A cancelled sheet leaves the page as it was.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/EditActions.h"
#include "app/PageFile.h"
#include "toolkit/ScriptedUser.h"

namespace zelattr {
namespace {

const char kSynopsis[] = "PAGE --at CARET ACTIONS... --ok|--cancel [-o OUT]: insert an inline frame and edit it";

int run(const std::vector<std::string>& argv) {
    unsigned flags = kActionFlags | kFinishFlags | kOutputFlag | kTraceFlag;
    if (asksForHelp(argv)) {
        printDialogCommandHelp("new-iframe", kSynopsis, flags,
                               "after the actions:\n"
                               "  --ok, --cancel     end the sheet of the new inline frame\n"
                               "  -o OUT             save to OUT instead of the page\n"
                               "  --trace            print what the scripted user did\n");
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    SessionArgs session;
    EditArgs edit;
    std::string error;
    // Session arguments are taken first; because of the ||, edit arguments are not parsed when
    // that step fails, and either failure is a usage error.
    if (!takeSessionArgs(args, session, error) || !takeEditArgs(args, flags, edit, error)) {
        std::fprintf(stderr, "zelattr new-iframe: %s\n", error.c_str());
        return kExitUsage;
    }
    zel::ScriptedUser user;
    if (!takeFinishedActions("new-iframe", edit, user))
        return kExitUsage;
    DialogSession dialog;
    if (!dialog.open(session, error)) {
        std::fprintf(stderr, "zelattr new-iframe: %s\n", error.c_str());
        return kExitFailure;
    }
    bool accepted = false, badSelection = false;
    // On failure badSelection picks the exit code: kExitUsage when the caret cannot take the
    // frame, kExitNoBook otherwise.
    if (!dialog.runNewInlineFrame(user, accepted, error, badSelection)) {
        std::fprintf(stderr, "zelattr new-iframe: %s\n", error.c_str());
        return badSelection ? kExitUsage : kExitNoBook;
    }
    // The transcript and the script errors are printed before the verdict, so --trace shows the
    // steps even when the script failed.
    if (edit.trace)
        for (const std::string& line : user.transcript())
            std::fprintf(stderr, "%s\n", line.c_str());
    for (const std::string& e : user.errors())
        std::fprintf(stderr, "zelattr new-iframe: %s\n", e.c_str());
    if (user.failed())
        return kExitUsage;
    // Not accepted: if the sheet refused the OK, its messages go to stdout and the exit code is
    // kExitRefused. A plain cancel exits normally, and since nothing is saved the page stays
    // unchanged.
    if (!accepted) {
        if (!user.refusals().empty()) {
            for (const auto& refusal : user.refusals())
                for (const CString& m : refusal.messages)
                    std::printf("%s\n", m.toUtf8().c_str());
            return kExitRefused;
        }
        return kExitOk;
    }
    // The page is saved to -o OUT when it was given, and otherwise over the page file itself.
    const std::string& target = edit.out.empty() ? session.page : edit.out;
    if (!savePageFile(*dialog.document(), target, error)) {
        std::fprintf(stderr, "zelattr new-iframe: %s\n", error.c_str());
        return kExitFailure;
    }
    return kExitOk;
}

const CommandRegistration reg{"new-iframe", kSynopsis, run, Help::Own};

}  // namespace
}  // namespace zelattr
