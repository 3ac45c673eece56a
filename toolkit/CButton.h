#pragma once
// The button control ("button"): push buttons, check boxes (two and three
// states), radio buttons and group boxes, told apart by the style's low bits.
// Radio buttons form a group from one with WS_GROUP to the next.

#include "toolkit/CWnd.h"
#include "toolkit/Images.h"

class CButton : public CWnd {
public:
    CButton();

    int GetCheck() const { return check_; }
    /// Sets the check state without notifying anyone.
    void SetCheck(int check);
    UINT GetButtonStyle() const { return GetStyle() & 0xFFFF; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    UINT GetState() const { return check_ | (highlighted_ ? 0x4 : 0); }
    void SetState(BOOL highlight) { highlighted_ = highlight != FALSE; }
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const { return bitmap_; }
    HICON SetIcon(HICON icon);
    HICON GetIcon() const { return icon_; }

    bool isPushButton() const;
    bool isCheckBox() const;
    bool isRadioButton() const;
    bool isGroupBox() const;
    /// The radio buttons of this button's group, in order (this one included).
    std::vector<CButton*> radioGroup() const;

    /// The user clicks: an automatic check box cycles its state, an automatic
    /// radio button checks itself and clears the rest of its group; then
    /// BN_CLICKED goes to the parent.
    void userClick();

protected:
    void takeOver(CWnd& from) override;

private:
    UINT type() const { return GetStyle() & BS_TYPEMASK; }

    int check_ = BST_UNCHECKED;
    bool highlighted_ = false;
    HBITMAP bitmap_ = nullptr;
    HICON icon_ = nullptr;
};
