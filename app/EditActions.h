#pragma once
// The flags with which `zelattr edit`, `shot` and `gui` say what the user
// does in the dialog and what happens after it. Each action flag becomes
// one line of the scripted user (toolkit/ScriptedUser.h):
//
//   --row N  --tab N|TITLE  --set ID=TEXT  --check ID  --uncheck ID
//   --choose ID=TEXT  --choose ID=#INDEX  --click ID  --answer WORD
//   --file PATH  --script FILE (one scripted action per line)
//   --ok  --cancel
//
// and the others: -o/--output FILE, --changes, --trace, edit's batch flags
// (--all, --dry-run, --json, --exit-unchanged, --recursive, --glob
// PATTERNS and further pages). A command names
// the flags it takes; any other is an unknown argument.
//
// The TEXT of --set and --choose has the escapes of the scripted user's
// quoted texts: \n is a new line, \t a tab, \\ a backslash (a backslash
// before anything else stands for itself). Every other value is taken as
// it stands.

#include <string>
#include <vector>

namespace zel {
class ScriptedUser;
}

namespace zelattr {

/// The groups of flags a command may take.
enum EditFlags : unsigned {
    kActionFlags = 1u << 0,  ///< --row ... --script
    kFinishFlags = 1u << 1,  ///< --ok, --cancel
    kOutputFlag = 1u << 2,   ///< -o/--output FILE
    kChangesFlag = 1u << 3,  ///< --changes
    kTraceFlag = 1u << 4,    ///< --trace
    kBatchFlags = 1u << 5,   ///< --all, --dry-run, --json, --exit-unchanged, --recursive, --glob, more pages
};

struct EditArgs {
    std::vector<std::string> actions;  ///< scripted lines (or whole scripts), in order
    std::string out;
    bool changes = false;
    bool trace = false;
    bool finished = false;  ///< --ok or --cancel given, or a script (which says itself how it ends)

    // kBatchFlags
    bool all = false;            ///< every match of a selector is a target
    bool dryRun = false;         ///< print a diff, write nothing
    bool json = false;           ///< a JSON report on stdout
    bool exitUnchanged = false;  ///< a distinct exit code when nothing changed
    bool recursive = false;      ///< folders: their sub-folders too
    std::vector<std::string> globs;  ///< the names of the pages taken from folders
    std::vector<std::string> pages;  ///< pages (or folders) after the first
};

/// Reads args (what the session left) into out, taking only the flags in
/// accepted. False with a message on an unknown flag, a missing value, a
/// malformed ID=VALUE or an unreadable script.
bool takeEditArgs(const std::vector<std::string>& args, unsigned accepted, EditArgs& out, std::string& error);

/// Gives the actions to user. False with a message on a bad scripted line.
bool addActions(const EditArgs& args, zel::ScriptedUser& user, std::string& error);

/// The last check of a command that plays a dialog: the actions end with
/// --ok or --cancel, and user takes them all. False after a "zelattr
/// COMMAND: ..." line on stderr (the command then exits with kExitUsage).
bool takeFinishedActions(const char* command, const EditArgs& args, zel::ScriptedUser& user);

/// Whether args ask for the command's help (--help or -h anywhere).
bool asksForHelp(const std::vector<std::string>& args);

/// Prints the help of a command that opens a dialog: its synopsis ("ARGS:
/// what it does"), the session's arguments, the action flags when accepted
/// has them, then its own lines (others).
void printDialogCommandHelp(const char* command, const char* synopsis, unsigned accepted, const char* others);

}  // namespace zelattr
