#include "framework/FramePages.h"

#include "pages/html/UnknownPage.h"
#include "platform/dom/ElementKind.h"

namespace eAttr::Ai {

// FramePage and FramesetPage, made with (adapter, frames, pvc), belong to
// the frame pages; until they are built the tag source page stands in.
std::unique_ptr<Page> makeFrameLinePage(const PageArgs& args, int kind) {
    switch (kind) {
    case ElementKind::FRAME:     // FramePage
    case ElementKind::FRAMESET:  // FramesetPage
        return std::make_unique<UnknownPage>(args.adapter);
    default:
        return nullptr;
    }
}

}  // namespace eAttr::Ai
