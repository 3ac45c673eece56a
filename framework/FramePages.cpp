/*
 * makeFrameLinePage builds the page for one frame-line row from the registry's frame rows.
 */
#include "framework/FramePages.h"

namespace eAttr::Ai {

std::unique_ptr<Page> makeFrameLinePage(const PageArgs& args, int kind) {
    const PageRegistry& registry = pageRegistry();
    for (const FrameLineRow& row : registry.frameLinePages) {
        if (row.kind != kind)
            continue;
        // The first row of the matching kind decides; a row without a factory falls back to the
        // generic one. The result is null only when neither factory exists.
        PageFactory make = row.page.make ? row.page.make : registry.generic.make;
        return make ? make(args) : nullptr;
    }
    return nullptr;
}

}  // namespace eAttr::Ai
