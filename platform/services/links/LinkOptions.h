#pragma once
// The user options and application modes the link pages read.

#include <string_view>

namespace OptionKey {
/// The label lists also offer the IDs of every element, not only of links.
inline constexpr std::string_view kIdsAsLabels = "link.ids-as-labels";
/// The chooser buttons of the link pages run the host's site chooser
/// rather than asking the web browser.
inline constexpr std::string_view kSiteChooser = "link.site-chooser";
/// The link sheets offer the link title page.
inline constexpr std::string_view kLinkTitle = "link.title";
}  // namespace OptionKey
