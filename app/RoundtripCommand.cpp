// zelattr roundtrip PAGE [-o OUT]: load a page and save it unchanged, so
// anyone can check on their own pages that the model keeps every byte.

#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/PageFile.h"

namespace zelattr {
namespace {

int run(const std::vector<std::string>& args) {
    std::string page, out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A -o given as the last argument does not match here. It falls to the next branch and is
        // reported as unknown option '-o'.
        if (args[i] == "-o" && i + 1 < args.size()) {
            out = args[++i];
            if (out.empty()) {
                std::fprintf(stderr, "zelattr roundtrip: -o needs a file name (- for standard output)\n");
                return kExitUsage;
            }
        } else if (!args[i].empty() && args[i][0] == '-' && args[i] != "-") {
            std::fprintf(stderr, "zelattr roundtrip: unknown option '%s'\n", args[i].c_str());
            return kExitUsage;
        } else if (page.empty()) {
            page = args[i];
        } else {
            std::fprintf(stderr, "zelattr roundtrip: one page at a time\n");
            return kExitUsage;
        }
    }
    if (page.empty()) {
        std::fprintf(stderr, "usage: zelattr roundtrip PAGE [-o OUT]\n");
        return kExitUsage;
    }
    PageFile file;
    std::string error;
    if (!loadPageFile(page, file, error)) {
        std::fprintf(stderr, "zelattr: %s\n", error.c_str());
        return kExitFailure;
    }
    // Problems the loader reports do not stop the run; they are printed and the page is still
    // saved.
    for (const std::string& p : file.report.problems)
        std::fprintf(stderr, "zelattr: %s: %s\n", page.c_str(), p.c_str());
    // A real file name goes through savePageFile. An empty or "-" output falls through to the
    // direct write to stdout below.
    if (!out.empty() && out != "-") {
        if (!savePageFile(*file.doc, out, error)) {
            std::fprintf(stderr, "zelattr: %s\n", error.c_str());
            return kExitFailure;
        }
        return kExitOk;
    }
    // The page is rendered into memory first, so stdout gets either the full bytes or an error,
    // with a short write also counted as failure.
    std::string bytes = host::savePage(*file.doc);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zelattr: cannot write the page to standard output\n");
        return kExitFailure;
    }
    return kExitOk;
}

CommandRegistration reg{"roundtrip", "PAGE [-o OUT]  load and save a page unchanged (to stdout or OUT)", run};

}  // namespace
}  // namespace zelattr
