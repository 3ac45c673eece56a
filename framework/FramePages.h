#pragma once
// The pages of a frame line: FRAME and FRAMESET rows.

#include <memory>

#include "framework/PageRegistry.h"

namespace eAttr::Ai {

/// A new, unbound page for a FRAME or FRAMESET row as the registry's frame
/// rows give it (the generic page for a row with no factory); null for
/// other kinds.
std::unique_ptr<Page> makeFrameLinePage(const PageArgs& args, int kind);

}  // namespace eAttr::Ai
