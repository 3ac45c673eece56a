// zelattr choose-url ACTIONS... --ok|--cancel [--json]: the list of the
// user's named URLs in select mode, as the host opens it to let the user
// pick one; prints the chosen name and URL.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/ServiceRun.h"
#include "entry/CZelOppIF.h"
#include "toolkit/JsonWriter.h"

namespace zelattr {
namespace {

const char kSynopsis[] = "ACTIONS... --ok|--cancel [--json]: choose one of the user's named URLs";

int run(const std::vector<std::string>& argv) {
    // Only the action, finish and trace flag groups are taken from the command line.
    unsigned flags = kActionFlags | kFinishFlags | kTraceFlag;
    if (asksForHelp(argv)) {
        std::printf("usage: zelattr choose-url ACTIONS... --ok|--cancel [--json]\n"
                    "Shows the user's named URLs (read only) and prints the one chosen:\n"
                    "its name, a tab and its URL (--json: {\"chosen\", \"name\", \"url\"}).\n"
                    "The list is IDC_USERURL_ENTRIES: --choose IDC_USERURL_ENTRIES=NAME --ok.\n"
                    "  --json             print the result as JSON\n"
                    "  --user-data DIR    where the user's URL file is (see zelattr help)\n"
                    "  --settings FILE, --option KEY=VALUE   host settings\n%s",
                    actionFlagsHelp());
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    host::HostSettings settings;
    EditArgs edit;
    bool json = false;
    std::string error;
    if (!takeServiceArgs(args, flags, settings, edit, json, error)) {
        std::fprintf(stderr, "zelattr choose-url: %s\n", error.c_str());
        return kExitUsage;
    }
    zel::ScriptedUser user;
    // A failure here ends the command with the usage code before any host or service is set up.
    if (!takeFinishedActions("choose-url", edit, user))
        return kExitUsage;
    ServiceHost host(settings);
    auto service = ZelOppUtil::getOppIF();
    CString prefix, name;
    bool chosen = false;
    {
        zel::ModalDriverScope scope(&user);
        chosen = service && service->chooseUserUrl(prefix, name);
    }
    // The URL lists are released whether or not a name was chosen, and before any problems with
    // the URL file are reported.
    if (service)
        service->releaseUrlLists();
    bool writeFailed = reportUrlFileProblems("choose-url");
    // A script verdict other than OK replaces the output, so nothing is printed for a run whose
    // script did not finish as given.
    if (int code = scriptVerdict("choose-url", user, edit); code != kExitOk)
        return code;
    // JSON output is printed even when nothing was chosen, with chosen false and whatever name and
    // prefix hold; plain output prints a line only for a choice.
    if (json) {
        zel::JsonWriter j;
        j.beginObject();
        j.key("chosen").value(chosen);
        j.key("name").value(name.str());
        j.key("url").value(prefix.str());
        j.endObject();
        std::printf("%s\n", j.str().c_str());
    } else if (chosen) {
        std::printf("%s\t%s\n", name.toUtf8().c_str(), prefix.toUtf8().c_str());
    }
    // A failed write of the URL file still prints the choice, but the command exits with
    // kExitFailure.
    return writeFailed ? kExitFailure : kExitOk;
}

const CommandRegistration reg{"choose-url", kSynopsis, run};

}  // namespace
}  // namespace zelattr
