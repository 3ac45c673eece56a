#pragma once
// The resource module as people and programs read it: every template with
// its controls, every string, every bitmap (zelattr resources).

#include <string>

#include "toolkit/JsonWriter.h"

namespace zel {

std::string resourcesText();
void resourcesJson(JsonWriter& json);

}  // namespace zel
