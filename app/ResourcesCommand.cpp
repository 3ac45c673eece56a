// zelattr resources [--json]: the templates (with their controls), strings
// and bitmaps of the resource module.

#include <cstdio>

#include "app/CommandTable.h"
#include "toolkit/JsonWriter.h"
#include "toolkit/ResourceListing.h"

namespace {

// Accepts only --json, any number of times; any other argument prints the usage line and returns
// kExitUsage.
int run(const std::vector<std::string>& args) {
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json") {
            json = true;
            continue;
        }
        std::fprintf(stderr, "usage: zelattr resources [--json]\n");
        return zelattr::kExitUsage;
    }
    std::string out;
    if (json) {
        zel::JsonWriter j;
        zel::resourcesJson(j);
        // A newline is added after the JSON so the output ends like the text listing does.
        out = j.str() + "\n";
    } else {
        out = zel::resourcesText();
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    // The exit code depends on whether the flush to stdout succeeded.
    return std::fflush(stdout) == 0 ? zelattr::kExitOk : zelattr::kExitFailure;
}

const zelattr::CommandRegistration reg{"resources", "list the dialog templates, strings and bitmaps", run};

}  // namespace
