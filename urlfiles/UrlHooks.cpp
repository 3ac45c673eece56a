/*
 * Connects the registry's hooks to the named-URL dialogs and to the shared lists: each hook either
 * runs a modal dialog or page, or hands its CString text to the UrlFiles functions as wide
 * strings.
 */
#include "urlfiles/UrlHooks.h"

#include "urlfiles/CVJSPExpFrmDlg.h"
#include "urlfiles/CVUDU.h"
#include "urlfiles/CVUDUEdit.h"
#include "urlfiles/UrlFiles.h"

namespace Zelopp::UrlHooks {

std::unique_ptr<CPropertyPage> makeUserUrlPage(eAttr::Ai::LinkPage& link) { return std::make_unique<CVUDU>(&link); }

bool registerUserUrl(const CString& name, const CString& url) { return Zelopp::registerUserUrl(name.str(), url.str()); }

void editUserUrls(CWnd* parent, const CString& name, const CString& url) {
    CVUDUEdit dialog(name, url, parent, false);
    dialog.DoModal();
}

bool chooseUserUrl(CString& prefix, CString& name) {
    // Select mode, with an empty name and URL and no parent window.
    CVUDUEdit dialog(CString(), CString(), nullptr, true);
    if (dialog.DoModal() != IDOK)
        return false;
    prefix = dialog.prefix();
    name = dialog.name();
    return true;
}

int releaseUrlLists() {
    // The outcome of the write is kept among the lists' problems, not returned.
    releaseUrlFiles();
    return 1;
}

int runJspExpressionFrameDialog(CWnd* parent, int* choice) {
    CVJSPExpFrmDlg dialog(parent);
    int result = static_cast<int>(dialog.DoModal());
    // Any result but cancel stores the choice, when a place for it is given.
    if (result != IDCANCEL && choice)
        *choice = dialog.choice;
    return result;
}

}  // namespace Zelopp::UrlHooks
