#pragma once
// host::HostServices: the reference host's process-wide services for the
// library: the numbered host dialogs and functions, and the option and
// application engineers over the settings. One object installs them for
// its lifetime and removes them when it goes.

#include <memory>

#include "host/services/HostHttp.h"
#include "host/settings/HostSettings.h"
#include "platform/adapter/CZelAppEngineer.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelDllFunctionEngineer.h"

namespace host {

/// COptionEngineer over the options of the settings ("key = value").
class HostOptionEngineer : public COptionEngineer {
public:
    explicit HostOptionEngineer(HostSettings* settings) : settings_(settings) {}
    bool getFlag(std::string_view key, bool fallback) const override;
    void setFlag(std::string_view key, bool value) override;
    std::wstring getText(std::string_view key, std::wstring_view fallback) const override;
    void setText(std::string_view key, std::wstring_view value) override;

private:
    HostSettings* settings_;
};

/// CZelAppEngineer: the restricted style mode is the option
/// "app.restricted-style", the site mode the option "app.site-mode".
class HostAppEngineer : public CZelAppEngineer {
public:
    explicit HostAppEngineer(const HostSettings* settings) : settings_(settings) {}
    bool isRestrictedStyleMode() const override;
    bool isSiteMode() const override;

private:
    const HostSettings* settings_;
};

class HostServices {
public:
    explicit HostServices(const HostSettings& settings);
    ~HostServices();
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    HostSettings& settings() { return settings_; }
    CZelDllFunctionEngineer& registry() { return registry_; }

private:
    HostSettings settings_;
    CZelDllFunctionEngineer registry_;
    HostOptionEngineer options_;
    HostAppEngineer app_;
    std::unique_ptr<HostHttp> http_;
};

/// Registers the host's numbered dialogs and functions.
void registerHostEntryPoints(CZelDllFunctionEngineer& registry);
/// Registers those of the link pages (host/links).
void registerLinkEntryPoints(CZelDllFunctionEngineer& registry);

}  // namespace host
