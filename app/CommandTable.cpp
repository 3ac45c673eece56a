/*
 * Keeps a name-sorted table of subcommands that each CommandRegistration inserts into during
 * static initialisation. The table is a function-local static, so it exists before any
 * registration uses it.
 */
#include "app/CommandTable.h"

#include <algorithm>
#include <cstring>

namespace zelattr {

static std::vector<Command>& table() {
    static std::vector<Command> commands;
    return commands;
}

const std::vector<Command>& commands() { return table(); }

CommandRegistration::CommandRegistration(const char* name, const char* synopsis, CommandFn run, Help help) {
    auto& t = table();
    Command c{name, synopsis, run, help == Help::Own};
    auto at = std::lower_bound(t.begin(), t.end(), c,
                               [](const Command& a, const Command& b) { return std::strcmp(a.name, b.name) < 0; });
    t.insert(at, c);
}

}  // namespace zelattr
