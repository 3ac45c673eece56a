/*
 * Previews an icon file in a static control. It keeps the loaded handle and its path, so a
 * repeated path is not reloaded and a replaced handle is destroyed.
 */
#include "content/CZelIconStatic.h"

#include "platform/services/IconFiles.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

CZelIconStatic::~CZelIconStatic() { dropIcon(); }

void CZelIconStatic::dropIcon() {
    if (!icon_)
        return;
    // The control lets go of the icon before the handle is destroyed, so it does not keep showing
    // a destroyed handle.
    SetIcon(nullptr);
    DestroyIcon(icon_);
    icon_ = nullptr;
}

bool CZelIconStatic::setIconPath(const CString& url) {
    CString path = SIFUtil::URLtoPCPath(url);
    if (path.IsEmpty())
        path = url;
    if (path.CompareNoCase(path_) == 0)
        return false;
    dropIcon();
    bool shown = false;
    if (is_file(path))
        icon_ = zel::services::loadIconFromFile(path);
    if (icon_) {
        SetIcon(icon_);
        EnableWindow(TRUE);
        ShowWindow(SW_SHOW);
        RedrawWindow();
        shown = true;
    } else {
        EnableWindow(FALSE);
        ShowWindow(SW_HIDE);
    }
    // path_ is recorded even when loading failed, so asking again for the same path returns false
    // without another attempt.
    path_ = path;
    return shown;
}
