/*
 * Runs the host's page chooser for the CITE address and turns the chosen file into a long,
 * normalised path. address is emptied first, so it stays empty on every false return.
 */
#include "pages/html/text/CiteAddress.h"

#include "framework/SheetServices.h"
#include "platform/services/CZelAdapterFileIF.h"

namespace zel::pages {

bool chooseCiteAddress(CZelAdapterFileIF* files, CWnd* page, CString& address) {
    address.Empty();
    if (!files)
        return false;
    CString result;
    if (!files->chooseFile(result, kChoosePage, files->getSite(), files->getDocumentLocation(1), CString(), CString(),
                           page) ||
        result.IsEmpty())
        return false;
    zel::sheet::toLongPath(result);
    if (!result.IsEmpty())
        zel::sheet::normalizeFilePath(result);
    address = result;
    return true;
}

}  // namespace zel::pages
