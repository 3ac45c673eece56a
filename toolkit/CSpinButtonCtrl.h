#pragma once
// The spin (up-down) button ("msctls_updown32"): a 32-bit range and
// position, and a buddy window (auto-buddy: the control before it) whose
// text shows the position when UDS_SETBUDDYINT is set.

#include "toolkit/CWnd.h"

struct NMUPDOWN {
    NMHDR hdr;
    int iPos = 0;
    int iDelta = 0;
};
using LPNMUPDOWN = NMUPDOWN*;
using NM_UPDOWN = NMUPDOWN;

class CSpinButtonCtrl : public CWnd {
public:
    CSpinButtonCtrl();

    void SetRange(short lower, short upper) { SetRange32(lower, upper); }
    void SetRange32(int lower, int upper);
    void GetRange32(int& lower, int& upper) const;
    /// The 16-bit range: upper in the low word, lower in the high word.
    DWORD GetRange() const;
    /// Sets the position, kept inside the range; updates a buddy that shows
    /// it. Returns the previous position.
    int SetPos32(int position);
    int SetPos(int position) { return SetPos32(position); }
    /// The position; with a buddy that shows it, read from the buddy's text
    /// (error set when that text is no number in the range).
    int GetPos32(BOOL* error = nullptr) const;
    int GetPos() const { return GetPos32(); }
    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const { return buddy_; }
    int SetBase(int base);
    UINT GetBase() const { return base_; }

    /// The user clicks an arrow: UDN_DELTAPOS with the position and delta
    /// (+1 up, -1 down); unless the parent answers non-zero the position
    /// moves by delta, kept in the range (or wrapped with UDS_WRAP).
    bool userSpin(int delta);

protected:
    void OnCreatedFromTemplate() override;
    void takeOver(CWnd& from) override;
    void OnSiblingReplaced(CWnd* old, CWnd* now) override {
        if (buddy_ == old)
            buddy_ = now;
    }

private:
    void showInBuddy();

    int lower_ = 100, upper_ = 0;  // the classic default range runs downwards
    int pos_ = 0;
    CWnd* buddy_ = nullptr;
    UINT base_ = 10;
};
