#pragma once
// The static control ("static"): a label, a frame, or a picture showing a
// bitmap of the resource module or an icon.

#include "toolkit/CWnd.h"
#include "toolkit/Images.h"

class CStatic : public CWnd {
public:
    CStatic();

    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return bitmap_; }
    HICON SetIcon(HICON icon);
    HICON GetIcon() const { return icon_; }
    bool isPicture() const;

    /// The user clicks a static with SS_NOTIFY: STN_CLICKED.
    void userClick() { notifyParent(STN_CLICKED); }

protected:
    void OnCreatedFromTemplate() override;
    void takeOver(CWnd& from) override;

private:
    HBITMAP bitmap_ = nullptr;
    HICON icon_ = nullptr;
};
