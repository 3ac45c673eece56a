#pragma once
// The pages of a frame line: FRAME and FRAMESET rows.

#include <memory>

#include "framework/PageDispatch.h"

namespace eAttr::Ai {

/// A new, unbound FramePage for a FRAME or FramesetPage for a FRAMESET;
/// null for other kinds.
std::unique_ptr<Page> makeFrameLinePage(const PageArgs& args, int kind);

}  // namespace eAttr::Ai
