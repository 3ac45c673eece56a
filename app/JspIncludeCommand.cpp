// zelattr jsp-include PAGE ACTIONS... --ok|--cancel [--json]: the sheet of
// a new JSP include as the host's source view opens it; prints the source
// text of the include the user made. The page is not changed.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "app/ServiceRun.h"
#include "entry/CZelOppIF.h"
#include "toolkit/JsonWriter.h"

namespace zelattr {
namespace {

const char kSynopsis[] = "PAGE ACTIONS... --ok|--cancel [--json]: build the source of a new JSP include";

int run(const std::vector<std::string>& argv) {
    unsigned flags = kActionFlags | kFinishFlags | kTraceFlag;
    if (asksForHelp(argv)) {
        std::printf("usage: zelattr jsp-include PAGE ACTIONS... --ok|--cancel [--json]\n"
                    "Runs the sheet of a new JSP include as the host's source view opens it and\n"
                    "prints the include's source text. The page gives the context (its JSP\n"
                    "version, its folder); it is not changed.\n"
                    "  --json             {\"made\": BOOL, \"source\": TEXT}\n"
                    "  --settings FILE, --jsp X, --jsp-version X, --option KEY=VALUE   host settings\n%s",
                    actionFlagsHelp());
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    SessionArgs session;
    EditArgs edit;
    bool json = false;
    std::string error;
    // A first argument that does not start with '-' is taken as the page and removed before
    // takeServiceArgs sees the rest, so the page has to come first.
    if (!args.empty() && args.front().rfind("-", 0) != 0) {
        session.page = args.front();
        args.erase(args.begin());
    }
    if (!takeServiceArgs(args, flags, session.settings, edit, json, error)) {
        std::fprintf(stderr, "zelattr jsp-include: %s\n", error.c_str());
        return kExitUsage;
    }
    // Checked only after the options parsed, so bad options are reported before a missing page.
    if (session.page.empty()) {
        std::fprintf(stderr, "zelattr jsp-include: no page given\n");
        return kExitUsage;
    }
    zel::ScriptedUser user;
    if (!takeFinishedActions("jsp-include", edit, user))
        return kExitUsage;
    DialogSession dialog;
    // The page is opened only to give the sheet its context; this command never saves it.
    if (!dialog.open(session, error)) {
        std::fprintf(stderr, "zelattr jsp-include: %s\n", error.c_str());
        return kExitFailure;
    }
    auto service = ZelOppUtil::getOppIF();
    CString source;
    bool made = false;
    {
        zel::ModalDriverScope scope(&user);
        // made is false when there is no service or when buildJspIncludeSource returns false. Text
        // output prints the source only when made, while JSON always shows both fields.
        made = service && service->buildJspIncludeSource(dialog.adapter(), source, nullptr);
    }
    // A script that failed or did not finish stops here with its exit code, before anything is
    // printed.
    if (int code = scriptVerdict("jsp-include", user, edit); code != kExitOk)
        return code;
    if (json) {
        zel::JsonWriter j;
        j.beginObject();
        j.key("made").value(made);
        j.key("source").value(source.str());
        j.endObject();
        std::printf("%s\n", j.str().c_str());
    } else if (made) {
        std::printf("%s\n", source.toUtf8().c_str());
    }
    return kExitOk;
}

const CommandRegistration reg{"jsp-include", kSynopsis, run};

}  // namespace
}  // namespace zelattr
