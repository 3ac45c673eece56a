#pragma once
// host::HostParamEngineer: the reference host's CParamEngineer. There is no
// running web browser to ask here: the page a browser would show is the
// option "browser.url" (and its title "browser.title"). Without the option
// no browser answers.

#include "platform/services/CParamEngineer.h"

namespace host {

class HostParamEngineer : public CParamEngineer {
public:
    /// One topic, "browser", while the option "browser.url" is set.
    int getDDEBrowserTopic(std::vector<CString>& topics, int max) override;
    /// The product's data folder (see productDataDirectory).
    CString getInstallPath() override;
    /// host::applicationDataDirectory(), created when forWriting.
    CString getAppDataDirectory(bool forWriting) override;
};

/// The topic the host's browser answers to.
inline constexpr const wchar_t* kBrowserTopic = L"browser";

}  // namespace host
