// zelattr urls [--json]: the named-URL lists as the library reads them (the
// predefined one and the user's), with what could not be read.
// zelattr release-urls: the service operation that writes back what
// changed in the lists and forgets them; run alone it reads both files,
// reports their problems and writes nothing.

#include <cstdio>

#include "app/CommandTable.h"
#include "app/ServiceRun.h"
#include "entry/CZelOppIF.h"
#include "toolkit/JsonWriter.h"
#include "urlfiles/UrlFiles.h"

namespace zelattr {
namespace {

// Writes one list as a JSON array with one object per entry, holding name, url (the entry's
// prefix) and params. Each param becomes an object with name, value and readonly. An empty list
// gives "[]".
void writeList(zel::JsonWriter& j, const std::vector<Zelopp::UrlEntry>& list) {
    j.beginArray();
    for (const Zelopp::UrlEntry& e : list) {
        j.beginObject();
        j.key("name").value(e.name);
        j.key("url").value(e.prefix);
        j.key("params").beginArray();
        for (const CVPURL::Param& p : e.params) {
            j.beginObject();
            j.key("name").value(p.name);
            j.key("value").value(p.value);
            j.key("readonly").value(p.readonly);
            j.endObject();
        }
        j.endArray();
        j.endObject();
    }
    j.endArray();
}

// Prints the title, then each entry as a two-space-indented "name<TAB>prefix" line, then its
// params four spaces in as name=value, with "(readonly) " before read-only ones. All text goes
// through CString to UTF-8.
void printList(const char* title, const std::vector<Zelopp::UrlEntry>& list) {
    std::printf("%s\n", title);
    for (const Zelopp::UrlEntry& e : list) {
        std::printf("  %s\t%s\n", CString(e.name).toUtf8().c_str(), CString(e.prefix).toUtf8().c_str());
        for (const CVPURL::Param& p : e.params)
            std::printf("    %s%s=%s\n", p.readonly ? "(readonly) " : "", CString(p.name).toUtf8().c_str(),
                        CString(p.value).toUtf8().c_str());
    }
}

// Passes flags 0 to takeServiceArgs and throws away the EditArgs it fills. On failure it prints
// "zelattr COMMAND: error" to stderr and returns false, which both callers turn into kExitUsage.
bool takeArgs(const char* command, std::vector<std::string>& args, host::HostSettings& settings, bool& json) {
    EditArgs edit;
    std::string error;
    if (!takeServiceArgs(args, 0, settings, edit, json, error)) {
        std::fprintf(stderr, "zelattr %s: %s\n", command, error.c_str());
        return false;
    }
    return true;
}

int listUrls(const std::vector<std::string>& argv) {
    if (asksForHelp(argv)) {
        std::printf("usage: zelattr urls [--json]\n"
                    "Prints the predefined named URLs and the user's, as read from their files\n"
                    "(PREFIX/share/zelattr/etc/purl.xml and the user's uurl.xml), and what of\n"
                    "them could not be read. Exits 0 even then; the files are not changed.\n"
                    "  --json             {\"predefined\": [...], \"user\": [...], \"userFile\": PATH}\n"
                    "  --user-data DIR    where the user's URL file is (see zelattr help)\n");
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    host::HostSettings settings;
    bool json = false;
    if (!takeArgs("urls", args, settings, json))
        return kExitUsage;
    // Lives until the function returns, so every library call below runs while the host set up
    // from settings exists.
    ServiceHost host(settings);
    // Loads both files only if they are not loaded yet, then reads the lists through urlFiles.
    Zelopp::ensureUrlFilesLoaded();
    const Zelopp::UrlFiles& files = Zelopp::urlFiles();
    // Only the JSON output shows this path. The plain output prints the lists alone.
    std::string userPath = Zelopp::urlFilePath(Zelopp::UrlFileKind::User, false);
    if (json) {
        zel::JsonWriter j;
        j.beginObject();
        j.key("predefined");
        writeList(j, files.predefinedUrls);
        j.key("user");
        writeList(j, files.userUrls);
        j.key("userFile").value(userPath);
        j.endObject();
        std::printf("%s\n", j.str().c_str());
    } else {
        printList("predefined:", files.predefinedUrls);
        printList("user:", files.userUrls);
    }
    // The lists are released before the problems are reported, so the report also covers what the
    // release did. A true return from reportUrlFileProblems gives kExitFailure.
    Zelopp::releaseUrlFiles();
    return reportUrlFileProblems("urls") ? kExitFailure : kExitOk;
}

int releaseUrls(const std::vector<std::string>& argv) {
    if (asksForHelp(argv)) {
        std::printf("usage: zelattr release-urls\n"
                    "Reads the named-URL files, writes back the user's list when it changed\n"
                    "and forgets both lists, as the host does when it releases them. Prints\n"
                    "what could not be read or written; exits 1 when a write failed.\n"
                    "  --user-data DIR    where the user's URL file is (see zelattr help)\n");
        return kExitOk;
    }
    std::vector<std::string> args = argv;
    host::HostSettings settings;
    bool json = false;
    if (!takeArgs("release-urls", args, settings, json))
        return kExitUsage;
    ServiceHost host(settings);
    Zelopp::ensureUrlFilesLoaded();
    // Counts are taken before the release, which forgets both lists. Counting afterwards would
    // report what is left after releaseUrlLists, not what was read.
    size_t predefined = Zelopp::urlFiles().predefinedUrls.size(), user = Zelopp::urlFiles().userUrls.size();
    auto service = ZelOppUtil::getOppIF();
    // With no service the result stays 0, nothing is released, and the command exits with
    // kExitFailure.
    int result = service ? service->releaseUrlLists() : 0;
    // Reported after releaseUrlLists, so failed writes of the user's list show up here.
    bool writeFailed = reportUrlFileProblems("release-urls");
    // The counts are those from before the release, for example {"released": true, "predefined":
    // 3, "user": 2}. Without --json a successful run prints nothing but problems.
    if (json)
        std::printf("{\"released\": %s, \"predefined\": %zu, \"user\": %zu}\n", result ? "true" : "false", predefined,
                    user);
    // Fails when a write failed or the service did not release. Either is enough.
    return writeFailed || !result ? kExitFailure : kExitOk;
}

// Registered under the names typed on the command line; main looks commands up by these names.
const CommandRegistration regList{"urls", "[--json]: the named-URL lists and what of their files could not be read",
                                  listUrls};
const CommandRegistration regRelease{"release-urls", ": write back what changed in the named-URL lists and forget them",
                                     releaseUrls};

}  // namespace
}  // namespace zelattr
