#pragma once
// The source text of a node as the page would be saved.

#include <string>

#include "platform/dom/Node.h"

namespace host {

std::wstring nodeSource(const Node* node);

}  // namespace host
