// zelattr edit PAGE --at SEL [--line] ACTIONS... (--ok|--cancel) [-o OUT]:
// runs the attribute dialog of the selection with a scripted user and, when
// the user's OK is accepted, saves the page (in place or to OUT).
//
// The actions are those of app/EditActions.h, played in order on the dialog
// on top. --changes prints what changed in the page; --trace prints what the
// scripted user did.

#include <cstdio>

#include "app/ChangeList.h"
#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/EditActions.h"
#include "app/PageFile.h"
#include "app/ServiceRun.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptedUser.h"
#include "urlfiles/UrlFiles.h"

namespace zelattr {
namespace {

/// The scripted user, noting whether any dialog (not just a message box) ran.
class EditDriver : public zel::ScriptedUser {
public:
    void runModal(CDialog& dialog) override {
        if (!dynamic_cast<CMessageBox*>(&dialog))
            sawDialog = true;
        ScriptedUser::runModal(dialog);
    }
    bool sawDialog = false;
};

const char kSynopsis[] = "PAGE --at SEL|--select S [--line] ACTIONS... --ok|--cancel [-o OUT]: edit and save";

int run(const std::vector<std::string>& argv) {
    unsigned flags = kActionFlags | kFinishFlags | kOutputFlag | kChangesFlag | kTraceFlag;
    if (asksForHelp(argv)) {
        printDialogCommandHelp("edit", kSynopsis, flags,
                               "after the actions:\n"
                               "  --ok, --cancel     end the dialog (a script may end it itself)\n"
                               "  -o OUT             save to OUT instead of the page\n"
                               "  --changes          print the lines of the page that changed\n"
                               "  --trace            print what the scripted user did\n");
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    SessionArgs session;
    EditArgs edit;
    std::string error;
    if (!takeSessionArgs(args, session, error) || !takeEditArgs(args, flags, edit, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitUsage;
    }
    if (!edit.finished) {
        std::fprintf(stderr, "zelattr edit: end the actions with --ok or --cancel\n");
        return kExitUsage;
    }
    EditDriver user;
    if (!addActions(edit, user, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitUsage;
    }
    DialogSession dialog;
    std::unique_ptr<eAttr::Ai::BookCore> book;
    if (int code = openSessionBook("edit", session, dialog, book); code != kExitOk)
        return code;
    bool accepted = dialog.runBook(std::move(book), user);
    // The host releases the named-URL lists when it is done: what a
    // register button changed is written (again) now, and a failure shows.
    Zelopp::releaseUrlFiles();
    bool urlWriteFailed = reportUrlFileProblems("edit");

    if (edit.trace)
        for (const std::string& line : user.transcript())
            std::fprintf(stderr, "%s\n", line.c_str());
    for (const std::string& e : user.errors())
        std::fprintf(stderr, "zelattr edit: %s\n", e.c_str());
    if (user.failed())
        return kExitUsage;

    if (!user.sawDialog) {
        for (const auto& box : user.messageBoxes())
            std::fprintf(stderr, "%s\n", box.text.toUtf8().c_str());
        std::fprintf(stderr, "zelattr edit: the selection opens no dialog\n");
        return kExitNoBook;
    }
    if (!accepted) {
        if (!user.refusals().empty()) {
            // The dialog refused the input: its messages, and nothing written.
            for (const auto& refusal : user.refusals())
                for (const CString& m : refusal.messages)
                    std::printf("%s\n", m.toUtf8().c_str());
            return kExitRefused;
        }
        if (!user.leftOpen().empty()) {
            // The actions ended before the dialog did (an --ok taken by a
            // nested dialog, say): cancelled is not what the run asked for.
            std::fprintf(stderr,
                         "zelattr edit: the actions ran out with the %s still open; it was cancelled and nothing "
                         "was written\n",
                         user.leftOpen().front().c_str());
            return kExitUsage;
        }
        return urlWriteFailed ? kExitFailure : kExitOk;
    }
    const std::string& target = edit.out.empty() ? session.page : edit.out;
    if (!savePageFile(*dialog.document(), target, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitFailure;
    }
    if (edit.changes)
        std::fputs(describeChanges(*dialog.document(), dialog.bytes()).c_str(), stdout);
    return urlWriteFailed ? kExitFailure : kExitOk;
}

const CommandRegistration reg{"edit", kSynopsis, run, Help::Own};

}  // namespace
}  // namespace zelattr
