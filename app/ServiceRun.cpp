/*
 * Holds the helpers shared by the page-less service subcommands. takeServiceArgs splits the
 * command line three ways: settings flags go to host::applySettingsFlags, --json becomes a bool,
 * and the rest is handed to takeEditArgs. A ServiceHost owns the host and content services for the
 * length of a command. After the scripted user has played its actions, scriptVerdict turns the
 * user's state into an exit code. reportUrlFileProblems drains the queued named-URL file problems
 * and prints each one on stderr.
 */
#include "app/ServiceRun.h"

#include <cstdio>

#include "app/CommandTable.h"
#include "app/DialogSession.h"
#include "host/adapter/HostServices.h"
#include "host/services/ContentServices.h"
#include "urlfiles/UrlFiles.h"

namespace zelattr {

// Both service objects are created here and owned. They are destroyed in reverse order, content_
// first.
ServiceHost::ServiceHost(const host::HostSettings& settings)
    : services_(std::make_unique<host::HostServices>(settings)), content_(std::make_unique<host::ContentServices>()) {}

// Defined here, where HostServices and ContentServices are complete types, because the header only
// declares them.
ServiceHost::~ServiceHost() = default;

bool takeServiceArgs(std::vector<std::string>& args, unsigned accepted, host::HostSettings& settings, EditArgs& edit,
                     bool& json, std::string& error) {
    // Only these go to the settings: --set is the scripted user's.
    static const std::pair<const char*, bool> kSettingsFlags[] = {
        {"--settings", true}, {"--mode", true},       {"--jsp", true},         {"--jsp-version", true},
        {"--ezweb", false},   {"--alternate", false}, {"--mobile-web", false},
    };
    std::vector<std::string> settingsArgs, rest;
    json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // flag is the text before any '='. For example, "--mode=x" gives flag "--mode" with flag
        // != a, so takesValue is false and the value stays inside the argument. A bare "--mode"
        // takes the next argument instead.
        std::string flag = a.substr(0, a.find('='));
        bool takesValue = false, isSetting = false;
        for (const auto& s : kSettingsFlags)
            if (flag == s.first)
                isSetting = true, takesValue = s.second && flag == a;
        // --option V is passed on as "--set V", so applySettingsFlags sees it as a settings
        // assignment.
        if (a == "--option") {
            if (i + 1 >= args.size()) {
                error = "--option needs a value";
                return false;
            }
            settingsArgs.push_back("--set");
            settingsArgs.push_back(args[++i]);
        } else if (isSetting) {
            settingsArgs.push_back(a);
            if (takesValue) {
                if (i + 1 >= args.size()) {
                    error = a + " needs a value";
                    return false;
                }
                settingsArgs.push_back(args[++i]);
            }
        } else if (a == "--json") {
            json = true;
        } else {
            rest.push_back(a);
        }
    }
    if (!host::applySettingsFlags(settingsArgs, settings, &error))
        return false;
    // Only the arguments that were neither settings flags nor --json are left for the edit flags.
    args = rest;
    return takeEditArgs(args, accepted, edit, error);
}

// The checks run in a fixed order. An action that could not be done wins over a refusal, and a
// refusal wins over a dialog left open.
int scriptVerdict(const char* command, const zel::ScriptedUser& user, const EditArgs& edit) {
    if (edit.trace)
        for (const std::string& line : user.transcript())
            std::fprintf(stderr, "%s\n", line.c_str());
    for (const std::string& e : user.errors())
        std::fprintf(stderr, "zelattr %s: %s\n", command, e.c_str());
    if (user.failed())
        return kExitUsage;
    if (!user.refusals().empty()) {
        // Refusal messages go to stdout, not stderr, as the command's own result.
        for (const auto& refusal : user.refusals())
            for (const CString& m : refusal.messages)
                std::printf("%s\n", m.toUtf8().c_str());
        return kExitRefused;
    }
    if (!user.leftOpen().empty()) {
        // Only the first dialog in leftOpen is named, even when several are still open.
        std::fprintf(stderr, "zelattr %s: the actions ran out with the %s still open; it was cancelled\n", command,
                     user.leftOpen().front().c_str());
        return kExitUsage;
    }
    return kExitOk;
}

bool reportUrlFileProblems(const char* command) {
    using P = Zelopp::UrlFileProblem;
    bool writeFailed = false;
    // takeUrlFileProblems hands back the queued problems, so a second call right after prints
    // nothing again.
    for (const P& p : Zelopp::takeUrlFileProblems()) {
        const char* which = p.file == Zelopp::UrlFileKind::User ? "user URL file" : "predefined URL file";
        std::string what;
        switch (p.kind) {
        case P::Unreadable: what = "cannot be read (" + p.detail + "); its URLs are not offered"; break;
        case P::Empty: what = "is empty; it holds no URLs"; break;
        case P::NotUtf8:
            what = "is not UTF-8: " + std::to_string(p.count) + " byte sequence(s) read as U+FFFD";
            break;
        case P::NoRoot: what = "has no URL list element; nothing was read from it"; break;
        case P::Unclosed: what = "ends before its list is closed (cut short?); the URLs up to there were read"; break;
        case P::SkippedEntries:
            what = std::to_string(p.count) + " url element(s) without an address were skipped";
            break;
        case P::SkippedContent:
            what = std::to_string(p.count) + " piece(s) of content that are not URLs were skipped";
            break;
        // WriteFailed is the only kind that sets the return value; every other kind is just
        // printed.
        case P::WriteFailed:
            what = "could not be written: " + p.detail + "; the change is not saved";
            writeFailed = true;
            break;
        case P::KeptCopy: what = "could not be read whole before; it was copied to " + p.detail + " first"; break;
        }
        std::fprintf(stderr, "zelattr %s: %s %s %s\n", command, which, p.path.c_str(), what.c_str());
    }
    return writeFailed;
}

// Returns a string literal with static storage, so the pointer stays valid and the caller must not
// free it.
const char* actionFlagsHelp() {
    return "actions, played in order on the dialog:\n"
           "  --set ID=TEXT, --check ID, --uncheck ID, --choose ID=TEXT|#N, --click ID,\n"
           "  --answer WORD, --file PATH, --script FILE   (as for zelattr edit)\n"
           "  --ok, --cancel     end the dialog\n"
           "  --trace            print what the scripted user did\n";
}

}  // namespace zelattr
