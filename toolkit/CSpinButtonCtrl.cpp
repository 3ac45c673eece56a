/*
 * Keeps an up-down control's range, position and base in members, and when UDS_SETBUDDYINT is set,
 * mirrors the position into a buddy window's text. SetPos32 clamps the position and writes it to
 * the buddy. GetPos32 reads the buddy back and adopts a valid number. userSpin sends UDN_DELTAPOS
 * to the parent and, unless the parent returns nonzero, moves the position. The range may be
 * written downwards (lower above upper), so each clamp uses the min and max of the two ends.
 */
#include "toolkit/CSpinButtonCtrl.h"

#include <algorithm>
#include <cwchar>

CSpinButtonCtrl::CSpinButtonCtrl() : CWnd(L"msctls_updown32") {}

void CSpinButtonCtrl::SetRange32(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    // The position is clamped into the new range, but the buddy text is not rewritten here.
    pos_ = std::clamp(pos_, std::min(lower_, upper_), std::max(lower_, upper_));
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const {
    lower = lower_;
    upper = upper_;
}

DWORD CSpinButtonCtrl::GetRange() const {
    // Packs both ends into 16-bit halves, lower in the high word and upper in the low word,
    // truncating wider values: a range of 0 to 100 gives 0x00000064.
    return (static_cast<DWORD>(static_cast<WORD>(lower_)) << 16) | static_cast<WORD>(upper_);
}

int CSpinButtonCtrl::SetPos32(int position) {
    int old = pos_;
    pos_ = std::clamp(position, std::min(lower_, upper_), std::max(lower_, upper_));
    showInBuddy();
    return old;
}

// Hex ignores grouping and prints a negative as its unsigned bit pattern. Decimal grouping puts a
// comma before each remaining group of three digits: 1234567 gives 1,234,567 and -1234 gives
// -1,234, while three digits or fewer stay as they are.
static CString formatPosition(int pos, UINT base, bool thousands) {
    CString t;
    if (base == 16) {
        t.Format(L"0x%X", static_cast<unsigned>(pos));
        return t;
    }
    t.Format(L"%d", pos);
    if (!thousands)
        return t;
    CString grouped;
    int digits = t.GetLength() - (pos < 0 ? 1 : 0);
    for (int i = 0; i < t.GetLength(); ++i) {
        grouped += t[i];
        int left = t.GetLength() - i - 1;
        if (t[i] != L'-' && left > 0 && left % 3 == 0 && digits > 3)
            grouped += L',';
    }
    return grouped;
}

void CSpinButtonCtrl::showInBuddy() {
    if (!buddy_ || !(GetStyle() & UDS_SETBUDDYINT))
        return;
    buddy_->SetWindowText(formatPosition(pos_, base_, !(GetStyle() & UDS_NOTHOUSANDS)));
}

// Commas and surrounding spaces are removed before parsing. In base 16, wcstoll accepts the 0x
// prefix that formatPosition writes. Empty text, trailing characters or a value outside the range
// set *error and keep the stored position. A valid value is stored, so later reads see it.
int CSpinButtonCtrl::GetPos32(BOOL* error) const {
    if (error)
        *error = FALSE;
    if (!buddy_ || !(GetStyle() & UDS_SETBUDDYINT))
        return pos_;
    CString t = buddy_->windowText();
    t.Remove(L',');
    t.Trim();
    wchar_t* end = nullptr;
    long long v = std::wcstoll(t.GetString(), &end, base_ == 16 ? 16 : 10);
    bool ok = !t.IsEmpty() && end && *end == L'\0' && v >= std::min(lower_, upper_) && v <= std::max(lower_, upper_);
    if (!ok) {
        if (error)
            *error = TRUE;
        return pos_;
    }
    const_cast<CSpinButtonCtrl*>(this)->pos_ = static_cast<int>(v);
    return pos_;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
    CWnd* old = buddy_;
    buddy_ = buddy;
    return old;
}

int CSpinButtonCtrl::SetBase(int base) {
    if (base != 10 && base != 16)
        return 0;
    int old = static_cast<int>(base_);
    base_ = static_cast<UINT>(base);
    return old;
}

// The starting position is read through GetPos32, so a number typed into the buddy counts. A
// downward range reverses the step: with lower 10, upper 0, position 5 and delta 1, next is 4.
bool CSpinButtonCtrl::userSpin(int delta) {
    int current = GetPos32();
    NMUPDOWN nm;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iPos = current;
    nm.iDelta = delta;
    if (notifyParent(nm.hdr) != 0)
        return true;  // the parent took the click itself
    int lo = std::min(lower_, upper_), hi = std::max(lower_, upper_);
    // A range written upwards moves with the arrow; one written downwards against it.
    long long next = static_cast<long long>(current) + (lower_ <= upper_ ? nm.iDelta : -nm.iDelta);
    // Past an end, e.g. range 0 to 9 at position 9 with delta 1 giving 10: UDS_WRAP jumps to 0,
    // and without it the position stays at 9. The long long sum cannot overflow int.
    if (next < lo || next > hi) {
        if (GetStyle() & UDS_WRAP)
            next = next < lo ? hi : lo;
        else
            next = std::clamp<long long>(next, lo, hi);
    }
    SetPos32(static_cast<int>(next));
    return true;
}

// When built from a template with UDS_AUTOBUDDY, the buddy is the window just before this one.
void CSpinButtonCtrl::OnCreatedFromTemplate() {
    if (GetStyle() & UDS_AUTOBUDDY)
        buddy_ = GetWindow(GW_HWNDPREV);
}

// Range, position, buddy and base are copied only when from is also a spin control; otherwise
// nothing is taken.
void CSpinButtonCtrl::takeOver(CWnd& from) {
    if (auto* s = dynamic_cast<CSpinButtonCtrl*>(&from)) {
        lower_ = s->lower_;
        upper_ = s->upper_;
        pos_ = s->pos_;
        buddy_ = s->buddy_;
        base_ = s->base_;
    }
}
