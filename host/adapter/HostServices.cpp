#include "host/adapter/HostServices.h"

#include "toolkit/CString.h"

namespace host {

bool HostOptionEngineer::getFlag(std::string_view key, bool fallback) const {
    return settings_->optionFlag(key, fallback);
}

void HostOptionEngineer::setFlag(std::string_view key, bool value) {
    settings_->options[std::string(key)] = value ? "yes" : "no";
}

std::wstring HostOptionEngineer::getText(std::string_view key, std::wstring_view fallback) const {
    auto it = settings_->options.find(std::string(key));
    if (it == settings_->options.end())
        return std::wstring(fallback);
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
}

HostServices::~HostServices() {
    if (CZelDllFunctionEngineer::getInstance() == &registry_)
        CZelDllFunctionEngineer::setInstance(nullptr);
    if (COptionEngineer::getInstance() == &options_)
        COptionEngineer::setInstance(nullptr);
    if (CZelAppEngineer::getInstance() == &app_)
        CZelAppEngineer::setInstance(nullptr);
}

}  // namespace host
