#pragma once
// COptionEngineer: the host's user options. The library reads a few flags
// (and the pages that remember a choice write some back). The host installs
// the engineer; without one every flag reads as its fallback.

#include <string>
#include <string_view>

class COptionEngineer {
public:
    virtual ~COptionEngineer() = default;

    static COptionEngineer* getInstance() { return instance(); }
    /// Installs (or removes with null) the host's engineer; not owned.
    static void setInstance(COptionEngineer* engineer) { instance() = engineer; }

    /// The flag named key, or fallback when the host has no such option.
    virtual bool getFlag(std::string_view key, bool fallback) const = 0;
    virtual void setFlag(std::string_view key, bool value) = 0;
    /// A text option, or fallback.
    virtual std::wstring getText(std::string_view key, std::wstring_view fallback) const = 0;
    virtual void setText(std::string_view key, std::wstring_view value) = 0;

    /// Reads a flag through the installed engineer; fallback without one.
    static bool flag(std::string_view key, bool fallback) {
        const COptionEngineer* e = getInstance();
        return e ? e->getFlag(key, fallback) : fallback;
    }

private:
    static COptionEngineer*& instance() {
        static COptionEngineer* current = nullptr;
        return current;
    }
};

/// Option keys the library reads.
namespace OptionKey {
/// In the alternate mode: the advanced attribute page may be offered.
inline constexpr std::string_view kAllowAdvancedProps = "allow.advanced-properties";
/// In the restricted style mode: style editing may be offered.
inline constexpr std::string_view kAllowStyles = "allow.styles";
}  // namespace OptionKey
