// The host's image menu: its one entry chooses a picture file.

#include "platform/services/CZelFileSelectUtil.h"

#include "platform/services/CZelAdapterFileIF.h"

bool CZelFileSelectUtil::selectImageMenu(CWnd*, CString& result, const CString&, int, CWnd* page) {
    result.Empty();
    CZelAdapterFileIF* files = getAdapterFiles(adapter_);
    if (!files)
        return false;
    // The chooser gives addresses relative to the page, so it starts there.
    return files->chooseFile(result, kChooseImage, files->getSite(), files->getDocumentLocation(1), CString(),
                             CString(), page) &&
           !result.IsEmpty();
}
