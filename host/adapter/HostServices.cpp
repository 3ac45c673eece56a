/*
 * Installs the host's option, application, numbered-entry and HTTP services as process-wide
 * instances for the lifetime of one HostServices. Each service works over the object's own copy of
 * the settings. Options are kept as UTF-8 strings keyed by name.
 */
#include "host/adapter/HostServices.h"

#include <algorithm>
#include <cstdlib>

#include "toolkit/CString.h"

namespace host {

bool HostOptionEngineer::getFlag(std::string_view key, bool fallback) const {
    return settings_->optionFlag(key, fallback);
}

void HostOptionEngineer::setFlag(std::string_view key, bool value) {
    // Flags are stored as "yes" or "no".
    settings_->options[std::string(key)] = value ? "yes" : "no";
}

std::wstring HostOptionEngineer::getText(std::string_view key, std::wstring_view fallback) const {
    auto it = settings_->options.find(std::string(key));
    if (it == settings_->options.end())
        return std::wstring(fallback);
    // The stored UTF-8 value is decoded. A missing key gives the fallback, but a key present with
    // an empty value gives an empty string.
    return CString::fromUtf8(it->second).str();
}

void HostOptionEngineer::setText(std::string_view key, std::wstring_view value) {
    settings_->options[std::string(key)] = CString(value).toUtf8();
}

bool HostAppEngineer::isRestrictedStyleMode() const { return settings_->optionFlag("app.restricted-style", false); }

bool HostAppEngineer::isSiteMode() const { return settings_->optionFlag("app.site-mode", false); }

HostServices::HostServices(const HostSettings& settings)
    : settings_(settings), options_(&settings_), app_(&settings_) {
    registerHostEntryPoints(registry_);
    CZelDllFunctionEngineer::setInstance(&registry_);
    COptionEngineer::setInstance(&options_);
    CZelAppEngineer::setInstance(&app_);
    // "http.timeout-ms": how long a fetch may take (the tests shorten it).
    long timeout = 15000;
    if (auto it = settings_.options.find("http.timeout-ms"); it != settings_.options.end())
        timeout = std::max(1L, std::strtol(it->second.c_str(), nullptr, 10));
    http_ = std::make_unique<HostHttp>(timeout);
    CZelHttp::setInstance(http_.get());
}

HostServices::~HostServices() {
    // Each instance is cleared only if it is still this object's, so services installed later by
    // someone else are left in place.
    if (CZelDllFunctionEngineer::getInstance() == &registry_)
        CZelDllFunctionEngineer::setInstance(nullptr);
    if (COptionEngineer::getInstance() == &options_)
        COptionEngineer::setInstance(nullptr);
    if (CZelAppEngineer::getInstance() == &app_)
        CZelAppEngineer::setInstance(nullptr);
    if (CZelHttp::getInstance() == http_.get())
        CZelHttp::setInstance(nullptr);
}

}  // namespace host
