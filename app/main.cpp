// zelattr: open the attribute dialog of a selection in a real page and write
// the result back. Each subcommand is in its own file (see CommandTable.h).

#include "app/CommandTable.h"
#include "app/GuiLoader.h"
#include "app/PageFile.h"
#include "host/links/AppDataDir.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace zelattr;

static int usage(FILE* out) {
    std::fprintf(out, "usage: zelattr COMMAND [ARGS...]\n\ncommands:\n");
    for (const Command& c : commands())
        std::fprintf(out, "  %-14s %s\n", c.name, c.synopsis);
    std::fprintf(out, "\nevery command:\n"
                      "  --user-data DIR  keep the user's data (named URLs, recent addresses) in DIR\n"
                      "                   instead of $ZELATTR_USER_DATA, $XDG_DATA_HOME/zelattr or\n"
                      "                   ~/.local/share/zelattr\n");
    return out == stdout ? kExitOk : kExitUsage;
}

int main(int argc, char** argv) {
    if (argc < 2)
        return usage(stderr);
    std::string name = argv[1];
    if ((name == "help" && argc == 2) || name == "--help" || name == "-h")
        return usage(stdout);
    std::vector<std::string> args;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--user-data" || a.rfind("--user-data=", 0) == 0) {
            std::string dir = a == "--user-data" ? (i + 1 < argc ? argv[++i] : "") : a.substr(12);
            if (dir.empty()) {
                std::fprintf(stderr, "zelattr: --user-data needs a folder\n");
                return kExitUsage;
            }
            std::error_code ec;
            std::filesystem::path absolute = std::filesystem::absolute(dir, ec);
            host::setApplicationDataDirectory(ec ? std::filesystem::path(dir) : absolute);
            continue;
        }
        args.push_back(a);
    }
    // "zelattr help CMD" is "zelattr CMD --help".
    if (name == "help" && !args.empty()) {
        name = args[0];
        args = {"--help"};
    }
    for (const Command& c : commands()) {
        if (name != c.name)
            continue;
        // Commands without a help of their own answer with their synopsis.
        if (!c.ownHelp && args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
            std::printf("usage: zelattr %s %s\n", c.name, c.synopsis);
            return kExitOk;
        }
        // One command per process: its last page is left for the exit.
        keepLastPageToExit();
        // The host turns file-system errors into results; should one still
        // get here, it is a message and a failure, never an abort.
        try {
            int code = c.run(args);
            // A command that loaded the renderer leaves Qt and its threads
            // to the end of the process: tearing them down in the exit
            // handlers only costs time, and the thread tracing of leak
            // checkers trips over them.
            if (guiModuleLoaded()) {
                std::fflush(nullptr);
                std::_Exit(code);
            }
            return code;
        } catch (const std::filesystem::filesystem_error& e) {
            std::fprintf(stderr, "zelattr %s: %s\n", c.name, e.what());
            return kExitFailure;
        }
    }
    std::fprintf(stderr, "zelattr: unknown command '%s'\n", name.c_str());
    return usage(stderr);
}
