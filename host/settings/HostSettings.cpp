/*
 * Parses the host's settings from "key = value" text and from command-line flags into a
 * HostSettings. Every route ends in applySetting: loadSettingsFile reads the whole file,
 * parseSettingsText splits it into lines, and applySettingsFlags turns each flag into a key and
 * value or loads a file at that flag's place. Known keys fill typed fields, and any other key goes
 * into options under its lower-cased name. The first error stops the run and keeps whatever was
 * applied before it.
 */
#include "host/settings/HostSettings.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <utility>

namespace host {
namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The whitespace set includes '\r', so lines of a CRLF file read in binary mode lose it; a string
// of only whitespace gives an empty result.
std::string trim(std::string_view s) {
    auto begin = s.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    auto end = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(begin, end - begin + 1));
}

// Words are matched after lower-casing, so "YES" and "On" both work; out is written only on a
// match, so a failed read leaves the target as it was.
bool readFlag(std::string_view text, bool& out) {
    static const std::pair<const char*, bool> kWords[] = {
        {"yes", true}, {"true", true}, {"on", true}, {"1", true},
        {"no", false}, {"false", false}, {"off", false}, {"0", false},
    };
    auto word = lower(text);
    for (const auto& [w, value] : kWords) {
        if (word == w) {
            out = value;
            return true;
        }
    }
    return false;
}

template <class T>
bool readChoice(std::string_view text, const std::pair<const char*, T>* choices, std::size_t count,
                T& out) {
    auto word = lower(text);
    for (std::size_t i = 0; i < count; ++i) {
        if (word == choices[i].first) {
            out = choices[i].second;
            return true;
        }
    }
    return false;
}

// Stores the message only when the caller passed a place for it, and returns false so that callers
// can return its result directly.
bool fail(std::string* error, std::string message) {
    if (error)
        *error = std::move(message);
    return false;
}

}  // namespace

std::string HostSettings::option(std::string_view key, std::string_view fallback) const {
    // applySetting stores option keys lower-cased, so the lookup lower-cases the key too; "Foo"
    // and "foo" find the same entry.
    auto it = options.find(lower(key));
    return it == options.end() ? std::string(fallback) : it->second;
}

bool HostSettings::optionFlag(std::string_view key, bool fallback) const {
    auto it = options.find(lower(key));
    bool value = fallback;
    // A value that is set but is not one of readFlag's words also gives fallback, not false.
    if (it == options.end() || !readFlag(it->second, value))
        return fallback;
    return value;
}

bool applySetting(std::string_view rawKey, std::string_view rawValue, HostSettings& settings,
                  std::string* error) {
    static const std::pair<const char*, TargetMode> kModes[] = {
        {"none", TargetMode::None}, {"a", TargetMode::A}, {"b", TargetMode::B},
        {"c", TargetMode::C}, {"d", TargetMode::D},
    };
    static const std::pair<const char*, JspSwitch> kJsp[] = {
        {"auto", JspSwitch::Auto}, {"on", JspSwitch::On}, {"yes", JspSwitch::On},
        {"off", JspSwitch::Off}, {"no", JspSwitch::Off},
    };
    static const std::pair<const char*, JspVersionSetting> kVersions[] = {
        {"auto", JspVersionSetting::Auto}, {"0.91", JspVersionSetting::V091},
        {"1.0", JspVersionSetting::V10}, {"1.1", JspVersionSetting::V11},
    };
    // Only the key is lower-cased; the value is trimmed but keeps its case, so "Path = /A" stores
    // "/A".
    auto key = lower(trim(rawKey));
    auto value = trim(rawValue);
    if (key.empty())
        return fail(error, "empty setting name");
    bool ok = true;
    // Mode names are compared lower-cased, so both "A" and "a" select TargetMode::A.
    if (key == "mode")
        ok = readChoice(value, kModes, std::size(kModes), settings.targetMode);
    else if (key == "ezweb")
        ok = readFlag(value, settings.ezweb);
    else if (key == "alternate")
        ok = readFlag(value, settings.alternate);
    else if (key == "jsp")
        ok = readChoice(value, kJsp, std::size(kJsp), settings.jsp);
    else if (key == "jsp.version")
        ok = readChoice(value, kVersions, std::size(kVersions), settings.jspVersion);
    else if (key == "mobileweb.installed")
        ok = readFlag(value, settings.mobileWebInstalled);
    else
        settings.options[key] = value;
    if (!ok)
        return fail(error, "bad value \"" + value + "\" for setting " + key);
    return true;
}

bool parseSettingsText(std::string_view text, HostSettings& settings, std::string* error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // A '#' anywhere cuts off the rest of the line, even inside a value.
        if (auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        if (trim(line).empty())
            continue;
        // Splits at the first '=', so the value may itself contain '='.
        auto eq = line.find('=');
        if (eq == std::string::npos)
            return fail(error, "line " + std::to_string(number) + ": expected key = value");
        std::string message;
        // Lines before a failing one stay applied to settings.
        if (!applySetting(line.substr(0, eq), line.substr(eq + 1), settings, &message))
            return fail(error, "line " + std::to_string(number) + ": " + message);
    }
    return true;
}

bool loadSettingsFile(const std::string& path, HostSettings& settings, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(error, "cannot read settings file " + path);
    std::ostringstream text;
    text << in.rdbuf();
    std::string message;
    if (!parseSettingsText(text.str(), settings, &message))
        return fail(error, path + ": " + message);
    return true;
}

bool applySettingsFlags(std::vector<std::string>& args, HostSettings& settings, std::string* error) {
    // Flags that take a value, and the setting each one writes.
    static const std::pair<const char*, const char*> kValued[] = {
        {"--mode", "mode"}, {"--jsp", "jsp"}, {"--jsp-version", "jsp.version"},
    };
    static const std::pair<const char*, const char*> kSwitches[] = {
        {"--ezweb", "ezweb"}, {"--alternate", "alternate"}, {"--mobile-web", "mobileweb.installed"},
    };
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool hasValue = false;
        // Only arguments starting with "--" are split at '=': "--mode=a" gives flag "--mode" and
        // value "a".
        if (auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            hasValue = true;
        }
        // Uses the inline value if there was one; otherwise it consumes the next argument by
        // advancing i, so that argument is not kept in args either.
        auto takeValue = [&]() -> bool {
            if (hasValue)
                return true;
            if (i + 1 >= args.size())
                return fail(error, flag + " needs a value");
            value = args[++i];
            return true;
        };
        bool known = false;
        for (const auto& [name, key] : kSwitches) {
            if (flag != name)
                continue;
            known = true;
            // A switch given alone means "yes"; "--ezweb=no" passes "no" and so turns it off.
            if (!applySetting(key, hasValue ? value : "yes", settings, error))
                return false;
        }
        for (const auto& [name, key] : kValued) {
            if (flag != name)
                continue;
            known = true;
            if (!takeValue() || !applySetting(key, value, settings, error))
                return false;
        }
        // The file is applied at this point in the order, so the file overrides flags before it
        // and flags after it override the file.
        if (flag == "--settings") {
            known = true;
            if (!takeValue() || !loadSettingsFile(value, settings, error))
                return false;
        } else if (flag == "--set") {
            known = true;
            if (!takeValue())
                return false;
            // For "--set a=b=c" the key is "a" and the value "b=c".
            auto eq = value.find('=');
            if (eq == std::string::npos)
                return fail(error, "--set needs KEY=VALUE");
            if (!applySetting(value.substr(0, eq), value.substr(eq + 1), settings, error))
                return false;
        }
        // Unknown arguments, including single-dash ones containing '=', are kept unchanged.
        if (!known)
            rest.push_back(args[i]);
    }
    // args is replaced only when every flag succeeded; on failure it still holds all its
    // arguments, though settings may be partly changed.
    args = std::move(rest);
    return true;
}

}  // namespace host
