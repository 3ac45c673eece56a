#pragma once
// The edit control ("edit"): a text with a read-only flag, a length limit,
// a modified flag and a selection. Setting its text sends EN_CHANGE, as the
// classic control does, which is why pages ignore changes until initialised.

#include "toolkit/CWnd.h"

class CEdit : public CWnd {
public:
    CEdit();

    /// Replaces the text, clears the modified flag and sends EN_CHANGE.
    void SetWindowText(LPCTSTR text) override;

    BOOL SetReadOnly(BOOL readOnly = TRUE);
    bool isReadOnly() const { return (GetStyle() & ES_READONLY) != 0; }
    /// The most characters the user can type; 0 means the largest limit.
    void LimitText(int count = 0) { SetLimitText(count); }
    void SetLimitText(UINT count);
    UINT GetLimitText() const { return limit_; }
    BOOL GetModify() const { return modified_; }
    void SetModify(BOOL modified = TRUE) { modified_ = modified != FALSE; }
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    /// Replaces the selection (the caret when nothing is selected).
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    int GetLineCount() const;

    /// The user types text over the whole field: it is cut to the limit and
    /// cased as the style says, the modified flag is set and EN_UPDATE and
    /// EN_CHANGE are sent. False (nothing changes) when the field takes
    /// digits only and text has others.
    bool userSetText(const CString& text);

protected:
    void takeOver(CWnd& from) override;

private:
    UINT limit_ = 0x7FFFFFFE;
    bool modified_ = false;
    int selStart_ = 0, selEnd_ = 0;
};
