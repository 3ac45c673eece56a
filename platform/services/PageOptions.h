#pragma once
// The user options the element pages read through COptionEngineer. Each is
// off unless the user's settings turn it on.

#include <string_view>

#include "platform/adapter/COptionEngineer.h"

namespace OptionKey {
/// The image title page is offered for images.
inline constexpr std::string_view kImageTitlePage = "image.title-page";
/// The image page offers to copy the alternative text into TITLE.
inline constexpr std::string_view kImageTitleFromAlt = "image.title-from-alt";
/// Accepting an image without alternative text asks first.
inline constexpr std::string_view kImageAltWarning = "image.alt-warning";
/// Accepting a form or a form control asks first about a missing action,
/// a missing or duplicate name, a duplicate radio value and a text area
/// without its size.
inline constexpr std::string_view kFormCheck = "form.check";
/// Accepting a BASEFONT without a size asks first.
inline constexpr std::string_view kConfirmBasefontSize = "confirm.basefont-size";
}  // namespace OptionKey
