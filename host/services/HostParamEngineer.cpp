/*
 * Answers the platform's browser and folder questions from options and the product folders instead
 * of a running browser.
 */
#include "host/services/HostParamEngineer.h"

#include "host/links/AppDataDir.h"
#include "host/services/ProductFolders.h"

#include "platform/adapter/COptionEngineer.h"
#include "platform/services/Cci.h"

namespace host {

namespace {
CString option(std::string_view key) {
    const COptionEngineer* options = COptionEngineer::getInstance();
    return options ? CString(options->getText(key, L"")) : CString();
}
}  // namespace

int HostParamEngineer::getDDEBrowserTopic(std::vector<CString>& topics, int max) {
    topics.clear();
    // A max of 0 or less, or an empty browser.url, gives no topic and returns 0.
    if (max > 0 && !option("browser.url").IsEmpty())
        topics.push_back(kBrowserTopic);
    return static_cast<int>(topics.size());
}

CString HostParamEngineer::getInstallPath() { return CString::fromUtf8(productDataDirectory().string()); }

CString HostParamEngineer::getAppDataDirectory(bool forWriting) {
    std::filesystem::path dir = applicationDataDirectory();
    if (dir.empty())
        return {};
    if (forWriting) {
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
    }
    return CString::fromUtf8(dir.string());
}

}  // namespace host

int Cci::GetWindowInfo(CString& url, CString& title, int index) {
    for (int i = 0; i < static_cast<int>(topics_.size()); ++i) {
        // A negative index searches every stored topic; otherwise only that one.
        if (index >= 0 && i != index)
            continue;
        if (topics_[i] != host::kBrowserTopic)
            continue;
        CString shown = host::option("browser.url");
        if (shown.IsEmpty())
            continue;
        url = shown;
        title = host::option("browser.title");
        // Returns 1 for the first browser topic with a URL set; with none, url and title keep
        // their values and 0 is returned.
        return 1;
    }
    return 0;
}
