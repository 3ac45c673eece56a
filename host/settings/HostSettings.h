#pragma once
// The host's options and modes: read from a settings file ("key = value"
// lines) and from command-line flags, which win over the file.
//
// Keys (case-insensitive):
//   mode                 none | A | B | C | D    the target mode of the site
//   ezweb                yes | no                the EZweb target
//   alternate            yes | no                the alternate (restricted) mode
//   jsp                  auto | on | off         JSP features (auto: on for pages
//                                                that contain JSP constructs)
//   jsp.version          auto | 0.91 | 1.0 | 1.1
//   mobileweb.installed  yes | no                the mobile-web component
// Other keys are kept as options for the option services.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class TargetMode { None, A, B, C, D };
enum class JspSwitch { Auto, On, Off };
enum class JspVersionSetting { Auto, V091, V10, V11 };

struct HostSettings {
    TargetMode targetMode = TargetMode::None;
    bool ezweb = false;
    bool alternate = false;
    JspSwitch jsp = JspSwitch::Auto;
    JspVersionSetting jspVersion = JspVersionSetting::Auto;
    bool mobileWebInstalled = false;
    /// Every other key, lower-cased, with its value as written.
    std::map<std::string, std::string> options;

    bool isTargetModeA() const { return targetMode == TargetMode::A; }
    bool isTargetModeB() const { return targetMode == TargetMode::B; }
    bool isTargetModeC() const { return targetMode == TargetMode::C; }
    bool isTargetModeD() const { return targetMode == TargetMode::D; }
    bool isEzwebMode() const { return ezweb; }
    bool isAlternateMode() const { return alternate; }
    /// An option's value, or fallback when it is not set.
    std::string option(std::string_view key, std::string_view fallback = {}) const;
    /// An option read as a yes/no flag; fallback when unset or unreadable.
    bool optionFlag(std::string_view key, bool fallback = false) const;
};

/// Applies one key and value. A bad value of a known key is refused (false,
/// with a message in error) and leaves settings as they were.
bool applySetting(std::string_view key, std::string_view value, HostSettings& settings,
                  std::string* error);
/// Reads settings text: one "key = value" per line, '#' starts a comment.
/// Stops at the first bad line and names it in error.
bool parseSettingsText(std::string_view text, HostSettings& settings, std::string* error);
/// Reads a settings file; a missing or unreadable file is an error.
bool loadSettingsFile(const std::string& path, HostSettings& settings, std::string* error);

/// Takes the settings flags out of args and applies them in order:
///   --settings FILE, --mode A|B|C|D|none, --ezweb, --alternate,
///   --jsp on|off|auto, --jsp-version 0.91|1.0|1.1|auto, --mobile-web,
///   --set KEY=VALUE (each also as --flag=value).
/// Other arguments stay in args in their order.
bool applySettingsFlags(std::vector<std::string>& args, HostSettings& settings, std::string* error);

}  // namespace host
