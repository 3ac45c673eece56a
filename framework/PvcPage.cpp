/*
 * Adds the registry's advanced attribute page to a page list when the registry has a maker and it
 * returns a page.
 */
#include "framework/PvcPage.h"

#include "framework/PageRegistry.h"
#include "toolkit/CPropertyPage.h"

namespace eAttr::Ai {

void PvcPage::appendAdvancedPage(DialogPageList& list, Element* element) {
    auto make = pageRegistry().advancedPage;
    if (!make)
        return;
    if (auto page = make(getAdapter(), element))
        list.push_back(std::move(page));
}

}  // namespace eAttr::Ai
