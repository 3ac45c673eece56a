#pragma once
// The subcommands of zelattr. Each command lives in its own file and adds
// itself to the table with a static CommandRegistration.

#include <string>
#include <vector>

namespace zelattr {

/// Exit codes shared by every subcommand.
enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,      ///< the operation failed (unreadable file, write error...)
    kExitUsage = 2,        ///< bad arguments
    kExitRefused = 3,      ///< a dialog refused the user's input; nothing written
    kExitNoBook = 4,       ///< nothing to open for the selection
    kExitUnchanged = 5,    ///< edit --exit-unchanged: the run changed no page
};

using CommandFn = int (*)(const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* synopsis;  ///< one line for `zelattr help`
    CommandFn run;
    bool ownHelp;          ///< the command answers --help itself
};

/// All registered commands, sorted by name.
const std::vector<Command>& commands();

/// Whether a command prints its own help for --help; the others answer
/// with their synopsis.
enum class Help { Synopsis, Own };

struct CommandRegistration {
    CommandRegistration(const char* name, const char* synopsis, CommandFn run, Help help = Help::Synopsis);
};

}  // namespace zelattr
