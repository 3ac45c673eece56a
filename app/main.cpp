// zelattr: open the attribute dialog of a selection in a real page and write
// the result back. Each subcommand is in its own file (see CommandTable.h).

#include "app/CommandTable.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace zelattr;

static int usage(FILE* out) {
    std::fprintf(out, "usage: zelattr COMMAND [ARGS...]\n\ncommands:\n");
    for (const Command& c : commands())
        std::fprintf(out, "  %-12s %s\n", c.name, c.synopsis);
    return out == stdout ? kExitOk : kExitUsage;
}

int main(int argc, char** argv) {
    if (argc < 2)
        return usage(stderr);
    std::string name = argv[1];
    if (name == "help" || name == "--help" || name == "-h")
        return usage(stdout);
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : commands()) {
        if (name != c.name)
            continue;
        // The host turns file-system errors into results; should one still
        // get here, it is a message and a failure, never an abort.
        try {
            return c.run(args);
        } catch (const std::filesystem::filesystem_error& e) {
            std::fprintf(stderr, "zelattr %s: %s\n", c.name, e.what());
            return kExitFailure;
        }
    }
    std::fprintf(stderr, "zelattr: unknown command '%s'\n", name.c_str());
    return usage(stderr);
}
