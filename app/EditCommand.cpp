// zelattr edit PAGE --at SEL [--line] ACTIONS... (--ok|--cancel) [-o OUT]:
// runs the attribute dialog of the selection with a scripted user and, when
// the user's OK is accepted, saves the page (in place or to OUT).
//
// Actions, played in order on the dialog on top:
//   --row N  --tab N|TITLE  --set ID=TEXT  --check ID  --uncheck ID
//   --choose ID=TEXT  --choose ID=#INDEX  --click ID  --answer yes|no|ok|cancel
//   --file PATH  --script FILE (one scripted action per line)
// IDs are numbers or named constants (IDC_...). --changes prints what
// changed in the page; --trace prints what the scripted user did.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/ChangeList.h"
#include "app/PageFile.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptedUser.h"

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

/// A text as one quoted word of a scripted action.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

struct EditArgs {
    std::vector<std::string> actions;  ///< scripted lines, in order
    std::string out;
    bool changes = false;
    bool trace = false;
    bool finished = false;  ///< --ok or --cancel given (or in a script)
};

bool splitIdValue(const std::string& flag, const std::string& v, std::string& id, std::string& value,
                  std::string& error) {
    auto eq = v.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = flag + " takes ID=VALUE, not '" + v + "'";
        return false;
    }
    id = v.substr(0, eq);
    value = v.substr(eq + 1);
    return true;
}

bool takeEditArgs(const std::vector<std::string>& args, EditArgs& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        std::string id, text;
        if (a == "--ok" || a == "--cancel") {
            out.actions.push_back(a.substr(2));
            out.finished = true;
        } else if (a == "--changes") {
            out.changes = true;
        } else if (a == "--trace") {
            out.trace = true;
        } else if (a == "-o" || a == "--output") {
            if (!value())
                return false;
            out.out = v;
        } else if (a == "--row" || a == "--tab" || a == "--answer" || a == "--check" || a == "--uncheck" ||
                   a == "--click") {
            if (!value())
                return false;
            out.actions.push_back(a.substr(2) + " " + quoted(v));
        } else if (a == "--file") {
            if (!value())
                return false;
            out.actions.push_back("file " + quoted(v));
        } else if (a == "--set" || a == "--choose") {
            if (!value() || !splitIdValue(a, v, id, text, error))
                return false;
            // #INDEX stays a bare word: the scripted user reads it as the item's index.
            bool index = a == "--choose" && text.size() > 1 && text[0] == '#';
            out.actions.push_back(a.substr(2) + " " + quoted(id) + " " + (index ? text : quoted(text)));
        } else if (a == "--script") {
            if (!value())
                return false;
            std::string script;
            if (!readFile(v, script)) {
                error = "cannot read script " + v;
                return false;
            }
            out.actions.push_back(script);
            out.finished = true;  // a script says itself how it ends
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    if (!out.finished) {
        error = "end the actions with --ok or --cancel";
        return false;
    }
    return true;
}

int run(const std::vector<std::string>& argv) {
    std::vector<std::string> args = argv;
    SessionArgs session;
    EditArgs edit;
    std::string error;
    if (!takeSessionArgs(args, session, error) || !takeEditArgs(args, edit, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitUsage;
    }
    EditDriver user;
    for (const std::string& action : edit.actions) {
        if (!user.addScript(action, error)) {
            std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
            return kExitUsage;
        }
    }
    DialogSession dialog;
    if (!dialog.open(session, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitFailure;
    }
    bool badSelection = false;
    auto book = dialog.openBook(error, badSelection);
    if (!book) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return badSelection ? kExitUsage : kExitNoBook;
    }
    bool accepted = false;
    {
        zel::ModalDriverScope scope(&user);
        accepted = book->run(nullptr);
    }
    dialog.closeBook(std::move(book));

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
        return kExitOk;
    }
    const std::string& target = edit.out.empty() ? session.page : edit.out;
    if (!savePageFile(*dialog.document(), target, error)) {
        std::fprintf(stderr, "zelattr edit: %s\n", error.c_str());
        return kExitFailure;
    }
    if (edit.changes)
        std::fputs(describeChanges(*dialog.document()).c_str(), stdout);
    return kExitOk;
}

const CommandRegistration reg{"edit",
                              "PAGE --at SEL|--select S [--line] ACTIONS... --ok|--cancel [-o OUT]: edit and save",
                              run};

}  // namespace
}  // namespace zelattr
