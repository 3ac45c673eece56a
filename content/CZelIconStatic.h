#pragma once
// CZelIconStatic: a static control that previews the icon file an address
// names (a page's icon). It shows itself only while an icon is loaded.

#include "toolkit/CStatic.h"

class CZelIconStatic : public CStatic {
public:
    ~CZelIconStatic() override;

    /// Loads the icon of url (a file URL or local path). True when an icon
    /// is now shown; false when none could be loaded (the control is then
    /// disabled and hidden) or when url names the path shown already,
    /// compared without regard to case (nothing is reloaded).
    bool setIconPath(const CString& url);
    /// The path of the icon shown; empty while none is.
    CString iconPath() const { return icon_ ? path_ : CString(); }

private:
    void dropIcon();

    CString path_;
    HICON icon_ = nullptr;
};
