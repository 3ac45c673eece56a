#pragma once
// What the subcommands of the service operations share (choose-url,
// release-urls, urls, jsp-expression, jsp-include, view): their arguments,
// the host they run in, the scripted user's verdict and the named-URL
// files' problems.

#include <memory>
#include <string>
#include <vector>

#include "app/EditActions.h"
#include "host/settings/HostSettings.h"
#include "toolkit/ScriptedUser.h"

namespace host {
class ContentServices;
class HostServices;
}  // namespace host

namespace zelattr {

/// The host services a command without a page runs in (options, places),
/// installed while it lives.
class ServiceHost {
public:
    explicit ServiceHost(const host::HostSettings& settings);
    ~ServiceHost();

private:
    std::unique_ptr<host::HostServices> services_;
    std::unique_ptr<host::ContentServices> content_;
};

/// Takes the settings flags and --json out of args, then the edit flags in
/// accepted. False with a message.
bool takeServiceArgs(std::vector<std::string>& args, unsigned accepted, host::HostSettings& settings, EditArgs& edit,
                     bool& json, std::string& error);

/// After the run: prints the trace and the user's errors. kExitOk when the
/// actions ran as asked, else the exit code (a refused OK prints its
/// messages: kExitRefused; an action that could not be done: kExitUsage;
/// a dialog the actions left open: kExitUsage).
int scriptVerdict(const char* command, const zel::ScriptedUser& user, const EditArgs& edit);

/// Prints what the named-URL files could not do as "zelattr COMMAND:
/// ..." lines on stderr (and forgets it). True when a write failed.
bool reportUrlFileProblems(const char* command);

/// The help text of the action flags.
const char* actionFlagsHelp();

}  // namespace zelattr
