#include "framework/PvcPage.h"

#include "framework/AdvancedPageFactory.h"
#include "toolkit/CPropertyPage.h"

namespace eAttr::Ai {

void PvcPage::appendAdvancedPage(DialogPageList& list, Element* element) {
    if (auto page = makeAdvancedPage(getAdapter(), element))
        list.push_back(std::move(page));
}

}  // namespace eAttr::Ai
