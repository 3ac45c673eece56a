/*
 * Dialog that lists the site manager's components so the user can pick one. Each list row carries
 * its component's id as item data, and OnOK turns the selected row back into chosen_.
 */
#include "platform/services/links/SiteManager.h"

#include "resources/ids/links.h"
#include "toolkit/CListBox.h"
#include "toolkit/MessageBox.h"

CZelOpenComLinkDlg::CZelOpenComLinkDlg(CWnd* parent) : CDialog(IDD_HOST_COMLINK, parent) {}

CZelOpenComLinkDlg::~CZelOpenComLinkDlg() = default;

BOOL CZelOpenComLinkDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_HOST_COMLINK_LIST));
    // components_ is filled even when the list control is missing; without a site manager it keeps
    // whatever it held.
    if (SiteMgr50* manager = ZelSiteMgr::getSiteMgr())
        components_ = manager->getComponents();
    if (!list)
        return TRUE;
    for (const SiteRecCell& cell : components_) {
        int index = list->AddString(cell.name);
        if (index >= 0)
            list->SetItemData(index, static_cast<DWORD_PTR>(cell.id));
    }
    if (!components_.empty())
        list->SetCurSel(0);
    return TRUE;
}

void CZelOpenComLinkDlg::OnOK() {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_HOST_COMLINK_LIST));
    int index = list ? list->GetCurSel() : -1;
    // With nothing selected, the dialog stays open after showing a notice.
    if (index < 0) {
        zel::afxMessageBox(IDS_HOST_COMLINK_NONE, MB_OK | MB_ICONINFORMATION);
        return;
    }
    chosen_ = static_cast<UrlID50>(list->GetItemData(index));
    CDialog::OnOK();
}
