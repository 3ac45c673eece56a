/*
 * Turns a dialog command's own flags into an EditArgs and feeds the result to a scripted user.
 * Action flags are looked up in a table, where each entry has a form and a group bit. A flag
 * counts only when the caller's accepted mask holds its group, and it becomes one scripted line.
 * Other flags set output, changes, trace and batch options, or add pages and globs. addActions
 * plays the lines into a ScriptedUser in the order given. takeFinishedActions first demands an
 * --ok, a --cancel or a script, and printDialogCommandHelp prints the usage together with the
 * session and action flags.
 */
#include "app/EditActions.h"

#include <cstdio>
#include <string_view>

#include "app/DialogSession.h"
#include "toolkit/ScriptedUser.h"

namespace zelattr {
namespace {

/// How an action flag becomes a scripted line.
enum class Form {
    Bare,     ///< the verb alone (--ok)
    Word,     ///< the verb and its value as one word (--row 2)
    IdValue,  ///< ID=VALUE: the verb, the id and the value (--set 20794=text)
};

// One table entry: the flag as typed, how its value turns into a line, and the group bit that a
// command must accept before the flag is recognised.
struct ActionFlag {
    const char* flag;
    Form form;
    unsigned group;
};

// --ok and --cancel alone sit in kFinishFlags, so only they (or --script) mark the actions as
// finished.
const ActionFlag kFlagTable[] = {
    {"--row", Form::Word, kActionFlags},      {"--tab", Form::Word, kActionFlags},
    {"--answer", Form::Word, kActionFlags},   {"--check", Form::Word, kActionFlags},
    {"--uncheck", Form::Word, kActionFlags},  {"--click", Form::Word, kActionFlags},
    {"--file", Form::Word, kActionFlags},     {"--set", Form::IdValue, kActionFlags},
    {"--choose", Form::IdValue, kActionFlags}, {"--spin", Form::IdValue, kActionFlags},
    {"--wait", Form::Bare, kActionFlags},
    {"--ok", Form::Bare, kFinishFlags},
    {"--cancel", Form::Bare, kFinishFlags},
};

// Returns the first exact match whose group is in accepted; a flag outside the mask falls through
// to takeEditArgs' other branches and usually ends as "unknown argument".
const ActionFlag* findActionFlag(const std::string& a, unsigned accepted) {
    for (const ActionFlag& f : kFlagTable)
        if (a == f.flag && (accepted & f.group))
            return &f;
    return nullptr;
}

/// The scripted line of flag f with value v.
bool actionLine(const ActionFlag& f, const std::string& v, std::string& line, std::string& error) {
    // The verb is the flag without its dashes: "--set" gives "set".
    std::string verb = std::string(f.flag).substr(2);
    switch (f.form) {
    case Form::Bare: line = verb; return true;
    case Form::Word: line = verb + " " + zel::ScriptedUser::quote(v); return true;
    // Splits at the first '=', so "--set 20794=a=b" types "a=b"; an empty ID ("=x") is refused, an
    // empty text ("20794=") is allowed.
    case Form::IdValue: {
        auto eq = v.find('=');
        if (eq == std::string::npos || eq == 0) {
            error = std::string(f.flag) + " takes ID=VALUE, not '" + v + "'";
            return false;
        }
        std::string text = v.substr(eq + 1);
        // #INDEX stays a bare word: the scripted user reads it as the item's index.
        bool index = (verb == "choose" && text.size() > 1 && text[0] == '#') || verb == "spin";
        // The text has the escapes of a quoted text, so that one flag can type several lines.
        line = verb + " " + zel::ScriptedUser::quote(v.substr(0, eq)) + " " +
               (index ? text : zel::ScriptedUser::quote(zel::ScriptedUser::unescape(text)));
        return true;
    }
    }
    // Reached only by a form outside the enum.
    return false;
}

}  // namespace

// Goes through args in order; the first bad or unrecognised argument stops it with a message, and
// out may already be partly filled.
bool takeEditArgs(const std::vector<std::string>& args, unsigned accepted, EditArgs& out, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        std::string v;
        // Consumes the next argument as the value by advancing i, so the loop skips it; fails when
        // the flag is last.
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        if (const ActionFlag* f = findActionFlag(a, accepted)) {
            if (f->form != Form::Bare && !value())
                return false;
            std::string line;
            if (!actionLine(*f, v, line, error))
                return false;
            out.actions.push_back(line);
            // Once a finishing flag is seen this stays true, even if more actions follow it.
            out.finished = out.finished || f->group == kFinishFlags;
        } else if (a == "--script" && (accepted & kActionFlags)) {
            if (!value())
                return false;
            std::string script;
            if (!readFile(v, script)) {
                error = "cannot read script " + v;
                return false;
            }
            // The whole file goes in as one entry, later given to addScript in one piece.
            out.actions.push_back(script);
            out.finished = true;  // a script says itself how it ends
        } else if ((a == "-o" || a == "--output") && (accepted & kOutputFlag)) {
            if (!value())
                return false;
            // An unset variable must not turn into "save over the page".
            if (v.empty()) {
                error = a + " needs a file name (- for standard output)";
                return false;
            }
            out.out = v;
        } else if (a == "--changes" && (accepted & kChangesFlag)) {
            out.changes = true;
        } else if (a == "--trace" && (accepted & kTraceFlag)) {
            out.trace = true;
        } else if ((accepted & kBatchFlags) && (a == "--all" || a == "--dry-run" || a == "--json" ||
                                                a == "--exit-unchanged" || a == "--recursive" || a == "-r")) {
            // Picks the field to set; both "--recursive" and "-r" reach the last arm.
            bool& flag = a == "--all"         ? out.all
                         : a == "--dry-run"   ? out.dryRun
                         : a == "--json"      ? out.json
                         : a == "--exit-unchanged" ? out.exitUnchanged
                                                   : out.recursive;
            flag = true;
        } else if (a == "--glob" && (accepted & kBatchFlags)) {
            if (!value())
                return false;
            // "*.html;*.htm" or "*.html,*.htm": several patterns in one value.
            std::size_t at = 0;
            // Stepping past the last separator makes at equal v.size() + 1, which ends the loop.
            // Empty pieces are skipped: "*.html;;*.htm" yields two patterns, while ";" yields
            // none.
            while (at <= v.size()) {
                std::size_t end = v.find_first_of(";,", at);
                if (end == std::string::npos)
                    end = v.size();
                if (end > at)
                    out.globs.push_back(v.substr(at, end - at));
                at = end + 1;
            }
            // Patterns gather across several --glob flags, so only a first --glob with no pattern
            // fails here.
            if (out.globs.empty()) {
                error = "--glob needs a pattern (*.html)";
                return false;
            }
        } else if ((accepted & kBatchFlags) && !a.empty() && a[0] != '-') {
            out.pages.push_back(a);
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    return true;
}

bool addActions(const EditArgs& args, zel::ScriptedUser& user, std::string& error) {
    for (const std::string& action : args.actions)
        if (!user.addScript(action, error))
            return false;
    return true;
}

bool takeFinishedActions(const char* command, const EditArgs& args, zel::ScriptedUser& user) {
    // Without a finishing flag nothing is added to user, and the message is printed at once.
    std::string error = args.finished ? std::string() : "end the actions with --ok or --cancel";
    if (error.empty() && addActions(args, user, error))
        return true;
    std::fprintf(stderr, "zelattr %s: %s\n", command, error.c_str());
    return false;
}

bool asksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h")
            return true;
    return false;
}

void printDialogCommandHelp(const char* command, const char* synopsis, unsigned accepted, const char* others) {
    std::string_view text(synopsis);
    // synopsis reads "USAGE: WHAT". With no ": " in it, the whole text is the usage, what is empty
    // and no extra newline is printed.
    std::size_t colon = text.find(": ");
    std::string_view usage = text.substr(0, colon);
    std::string_view what = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 2);
    std::printf("usage: zelattr %s %.*s\n%.*s%s\n%s", command, static_cast<int>(usage.size()), usage.data(),
                static_cast<int>(what.size()), what.data(), what.empty() ? "" : "\n", sessionArgsHelp());
    if (accepted & kActionFlags)
        std::fputs("actions, played in order on the dialog on top:\n"
                   "  --row N            show row N of the object list (from 0)\n"
                   "  --tab N|TITLE      show a tab of the sheet\n"
                   "  --set ID=TEXT      type TEXT into a field (in TEXT, \\n is a new line,\n"
                   "                     \\t a tab and \\\\ a backslash)\n"
                   "  --check ID, --uncheck ID\n"
                   "  --choose ID=TEXT   pick an item by its text, escaped as for --set\n"
                   "                     (ID=#N: by its index)\n"
                   "  --click ID         press a button\n"
                   "  --spin ID=DELTA    click a spin's arrows (1 up, -1 down)\n"
                   "  --answer WORD      answer the message box on top (yes, no, ok, cancel...)\n"
                   "  --file PATH        pick PATH in the file chooser on top\n"
                   "  --wait             let the dialog on top end by itself (a download)\n"
                   "  --script FILE      the actions of a script, one per line\n"
                   "  IDs are numbers or named constants (IDC_...).\n",
                   stdout);
    // The command's own flags come last, printed exactly as given.
    std::fputs(others, stdout);
}

}  // namespace zelattr
