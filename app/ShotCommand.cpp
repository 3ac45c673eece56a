// zelattr shot PAGE --at SEL [--line] [ACTIONS...] -o FILE.png: a picture of
// the attribute dialog of the selection as it stands after the actions,
// drawn without a display. A message box the actions leave open is drawn
// on top of its dialog. Nothing is saved.
//
// Actions are those of `zelattr edit`, played in order on the dialog on top:
//   --row N  --tab N|TITLE  --set ID=TEXT  --check ID  --uncheck ID
//   --choose ID=TEXT  --choose ID=#INDEX  --click ID  --answer WORD
//   --file PATH  --script FILE

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"

#ifdef ZEL_HAVE_GUI
#include "gui/Application.h"
#include "gui/ShotDriver.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptedUser.h"
#endif

namespace zelattr {
namespace {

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

struct ShotArgs {
    std::vector<std::string> actions;  ///< scripted lines, in order
    std::string out;
    bool trace = false;
};

/// The action flags as scripted lines, as `zelattr edit` takes them.
bool takeShotArgs(const std::vector<std::string>& args, ShotArgs& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--trace") {
            out.trace = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = a.rfind("--", 0) == 0 || a == "-o" ? a + " needs a value" : "unknown argument '" + a + "'";
            return false;
        }
        const std::string& v = args[++i];
        if (a == "-o" || a == "--output") {
            out.out = v;
        } else if (a == "--row" || a == "--tab" || a == "--answer" || a == "--check" || a == "--uncheck" ||
                   a == "--click" || a == "--file") {
            out.actions.push_back(a.substr(2) + " " + quoted(v));
        } else if (a == "--set" || a == "--choose") {
            auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                error = a + " takes ID=VALUE, not '" + v + "'";
                return false;
            }
            std::string text = v.substr(eq + 1);
            // #INDEX stays a bare word: the scripted user reads it as the item's index.
            bool index = a == "--choose" && text.size() > 1 && text[0] == '#';
            out.actions.push_back(a.substr(2) + " " + quoted(v.substr(0, eq)) + " " + (index ? text : quoted(text)));
        } else if (a == "--script") {
            std::string script;
            if (!readFile(v, script)) {
                error = "cannot read script " + v;
                return false;
            }
            out.actions.push_back(script);
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    if (out.out.empty()) {
        error = "give the picture's file with -o FILE.png";
        return false;
    }
    return true;
}

int run(const std::vector<std::string>& argv) {
    std::vector<std::string> args = argv;
    SessionArgs session;
    ShotArgs shot;
    std::string error;
    if (!takeSessionArgs(args, session, error) || !takeShotArgs(args, shot, error)) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return kExitUsage;
    }
#ifndef ZEL_HAVE_GUI
    std::fprintf(stderr, "zelattr shot: built without the Qt GUI; no pictures\n");
    return kExitFailure;
#else
    zel::ScriptedUser user;
    for (const std::string& action : shot.actions)
        if (!user.addScript(action, error)) {
            std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
            return kExitUsage;
        }
    if (!zel::gui::startApplication(true, error)) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return kExitFailure;
    }
    DialogSession dialog;
    if (!dialog.open(session, error)) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return kExitFailure;
    }
    bool badSelection = false;
    auto book = dialog.openBook(error, badSelection);
    if (!book) {
        std::fprintf(stderr, "zelattr shot: %s\n", error.c_str());
        return badSelection ? kExitUsage : kExitNoBook;
    }
    zel::gui::ShotDriver picture(user);
    {
        zel::ModalDriverScope scope(&picture);
        book->run(nullptr);
    }
    dialog.closeBook(std::move(book));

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

const CommandRegistration reg{"shot", "PAGE --at SEL|--select S [--line] [ACTIONS...] -o FILE.png: draw the dialog",
                              run};

}  // namespace
}  // namespace zelattr
