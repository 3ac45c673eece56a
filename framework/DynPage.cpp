/*
 * enclosingLoopProp supplies the loopProp that DynPage and DynPvcPage record when they bind.
 */
#include "framework/DynPage.h"

#include "platform/domutil/eDom.h"

namespace eAttr::Ai {

CString enclosingLoopProp(const HTMLRange& range) {
    Element* parent = range.getParentElement();
    if (!parent)
        return CString();
    std::wstring prop = Zelopp::eDom::GetLoopProp(parent);
    // The nearest dynamic loop above is used only when the parent element has no loop property of
    // its own.
    if (prop.empty())
        prop = Zelopp::eDom::FindParentDynLoopProp(parent);
    return CString(prop);
}

}  // namespace eAttr::Ai
