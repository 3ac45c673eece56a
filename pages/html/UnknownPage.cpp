/*
 * Binds any element the range targets and, once one is bound, offers the tag source page under a
 * title that carries the tag name in upper case.
 */
#include "pages/html/UnknownPage.h"

#include <cwctype>

#include "pages/html/UnknownPageTagSource.h"
#include "resources/ids/framework.h"

namespace eAttr::Ai {

// A range with no target leaves the earlier binding as it was.
void UnknownPage::bind(const HTMLRange& range) {
    if (Element* target = range.getTargetElement())
        element_ = target;
}

void UnknownPage::appendDialogPages(DialogPageList& list) {
    if (!element_)
        return;
    titleId = IDS_TITLE_UNKNOWN;
    titleDetail = element_->getTagName();
    for (wchar_t& c : titleDetail)
        c = static_cast<wchar_t>(std::towupper(c));
    startIndex = 0;
    list.push_back(std::make_unique<CZelObjPropPageUnknown>(element_));
}

}  // namespace eAttr::Ai
