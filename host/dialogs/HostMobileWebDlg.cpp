/*
 * A dialog with three editable strings: the capture, the image and the click action.
 * DoDataExchange moves them between the public members and their controls, and callers read the
 * members once the dialog ends.
 */
#include "host/dialogs/HostMobileWebDlg.h"

#include "resources/ids/hostdialogs.h"
#include "toolkit/DataExchange.h"

namespace host {

HostMobileWebDlg::HostMobileWebDlg(const CString& capture, const CString& img, const CString& onclick, CWnd* parent)
    : CDialog(IDD_HOST_MOBILEWEB, parent), capture(capture), img(img), onclick(onclick) {}

void HostMobileWebDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_HOST_MW_CAPTURE, capture);
    DDX_Text(pDX, IDC_HOST_MW_IMG, img);
    DDX_Text(pDX, IDC_HOST_MW_ONCLICK, onclick);
}

}  // namespace host
