// zelattr jsp-expression ACTIONS... --ok|--cancel [--json]: the dialog in
// which the user picks the form of a JSP expression the host inserts;
// prints the form chosen (0, 1 or 2).

#include <cstdio>

#include "app/CommandTable.h"
#include "app/ServiceRun.h"
#include "entry/CZelOppIF.h"

namespace zelattr {
namespace {

const char kSynopsis[] = "ACTIONS... --ok|--cancel [--json]: choose the form of a JSP expression";

// Reads host settings and the scripted actions, which must end in --ok or --cancel. It then runs
// the JSP expression dialog with the scripted user and prints the chosen form.
int run(const std::vector<std::string>& argv) {
    unsigned flags = kActionFlags | kFinishFlags | kTraceFlag;
    if (asksForHelp(argv)) {
        std::printf("usage: zelattr jsp-expression ACTIONS... --ok|--cancel [--json]\n"
                    "Shows the choice of a JSP expression's form and prints the form chosen:\n"
                    "0 (IDC_JSP_EXPR_FORM_EXPR), 1 (IDC_JSP_EXPR_FORM_XML) or 2\n"
                    "(IDC_JSP_EXPR_FORM_PRINT); nothing after --cancel.\n"
                    "  --json             {\"result\": \"ok\"|\"cancel\", \"choice\": N}\n%s",
                    actionFlagsHelp());
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    host::HostSettings settings;
    EditArgs edit;
    bool json = false;
    std::string error;
    if (!takeServiceArgs(args, flags, settings, edit, json, error)) {
        std::fprintf(stderr, "zelattr jsp-expression: %s\n", error.c_str());
        return kExitUsage;
    }
    zel::ScriptedUser user;
    if (!takeFinishedActions("jsp-expression", edit, user))
        return kExitUsage;
    ServiceHost host(settings);
    auto service = ZelOppUtil::getOppIF();
    // The starting values make a missing service read as a cancel with no choice.
    int choice = -1;
    int result = IDCANCEL;
    {
        // While this scope lives, the dialog's modal steps go to the scripted user; the braces end
        // it before the verdict is checked.
        zel::ModalDriverScope scope(&user);
        result = service ? service->runJspExpressionFrameDialog(nullptr, &choice) : IDCANCEL;
    }
    if (int code = scriptVerdict("jsp-expression", user, edit); code != kExitOk)
        return code;
    // Any result other than IDCANCEL counts as OK. After a cancel, the text output prints nothing
    // and the JSON shows choice as -1.
    bool ok = result != IDCANCEL;
    if (json)
        std::printf("{\"result\": \"%s\", \"choice\": %d}\n", ok ? "ok" : "cancel", ok ? choice : -1);
    else if (ok)
        std::printf("%d\n", choice);
    return kExitOk;
}

const CommandRegistration reg{"jsp-expression", kSynopsis, run};

}  // namespace
}  // namespace zelattr
