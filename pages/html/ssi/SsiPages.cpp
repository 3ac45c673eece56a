/*
 * Binds each server-side include directive kind to its title and its dialog page through a table
 * of static Rows, and gives each logical page class its row. The Rows are namespace-scope
 * constants, so the reference that each SsiPage keeps stays valid for the whole program run.
 */
#include "pages/html/ssi/SsiPages.h"

#include "pages/html/ssi/ObjPropPageSsi.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/ssi.h"

namespace eAttr::Ai {

using namespace ElementKind;

namespace {

// Each dialog class gets its own instantiation, so a Row can hold a plain function pointer that
// builds that page for the bound element.
template <class Dialog>
std::unique_ptr<CPropertyPage> dialog(Element* el) {
    return std::make_unique<Dialog>(el);
}

// clang-format off
const SsiPage::Row kInclude  = {SSI_INCLUDE,  IDS_TITLE_SSI_INCLUDE,  dialog<CZelObjPropPageSsiInclude>};
const SsiPage::Row kEcho     = {SSI_ECHO,     IDS_TITLE_SSI_ECHO,     dialog<CZelObjPropPageSsiEcho>};
const SsiPage::Row kExec     = {SSI_EXEC,     IDS_TITLE_SSI_EXEC,     dialog<CZelObjPropPageSsiExec>};
const SsiPage::Row kFlastmod = {SSI_FLASTMOD, IDS_TITLE_SSI_FLASTMOD, dialog<CZelObjPropPageSsiFlastmod>};
const SsiPage::Row kFsize    = {SSI_FSIZE,    IDS_TITLE_SSI_FSIZE,    dialog<CZelObjPropPageSsiFsize>};
const SsiPage::Row kConfig   = {SSI_CONFIG,   IDS_TITLE_SSI_CONFIG,   dialog<CZelObjPropPageSsiConfig>};
// clang-format on

}  // namespace

void SsiPage::appendDialogPages(DialogPageList& list) {
    // With no bound element no dialog page is added, and startIndex and titleId keep their earlier
    // values.
    if (!element_)
        return;
    startIndex = 0;
    titleId = row_.titleId;
    // The test keeps a factory that returns null from adding an empty entry to the list.
    if (auto page = row_.makeDialogPage(element_))
        list.push_back(std::move(page));
}

SsiIncludePage::SsiIncludePage(CZelCoreAdapterIF* a, PvcServant* p) : SsiPage(a, p, kInclude) {}
SsiEchoPage::SsiEchoPage(CZelCoreAdapterIF* a, PvcServant* p) : SsiPage(a, p, kEcho) {}
SsiExecPage::SsiExecPage(CZelCoreAdapterIF* a, PvcServant* p) : SsiPage(a, p, kExec) {}
SsiFlastmodPage::SsiFlastmodPage(CZelCoreAdapterIF* a, PvcServant* p) : SsiPage(a, p, kFlastmod) {}
SsiFsizePage::SsiFsizePage(CZelCoreAdapterIF* a, PvcServant* p) : SsiPage(a, p, kFsize) {}
SsiConfigPage::SsiConfigPage(CZelCoreAdapterIF* a, PvcServant* p) : SsiPage(a, p, kConfig) {}

}  // namespace eAttr::Ai
