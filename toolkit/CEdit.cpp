/*
 * Keeps the edit control's text, selection, length limit and modified flag in members. Program
 * calls (SetWindowText, ReplaceSel) and the scripted user (userSetText) each change the text, then
 * send EN_UPDATE and then EN_CHANGE to the parent.
 */
#include "toolkit/CEdit.h"

#include <algorithm>

CEdit::CEdit() : CWnd(L"edit") {}

void CEdit::SetWindowText(LPCTSTR text) {
    text_ = text;
    modified_ = false;
    // A new text drops the selection to the start and counts as unmodified, unlike ReplaceSel and
    // userSetText.
    selStart_ = selEnd_ = 0;
    notifyParent(EN_UPDATE);
    notifyParent(EN_CHANGE);
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    // ModifyStyle takes the bits to remove first, then the bits to add.
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}

void CEdit::SetLimitText(UINT count) { limit_ = count == 0 ? 0x7FFFFFFE : count; }

void CEdit::SetSel(int start, int end, BOOL) {
    int n = text_.GetLength();
    // Start -1 collapses the selection to a caret after the last character, whatever end is.
    if (start == -1) {
        selStart_ = selEnd_ = n;  // -1 removes the selection
        return;
    }
    if (end == -1 || end > n)
        end = n;
    // Reversed ends are put in order and both are clamped: SetSel(7, 2) on a 5-character text
    // gives 2..5.
    selStart_ = std::clamp(std::min(start, end), 0, n);
    selEnd_ = std::clamp(std::max(start, end), 0, n);
}

void CEdit::GetSel(int& start, int& end) const {
    start = selStart_;
    end = selEnd_;
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    CString t = text_;
    // The stored ends are clamped again, so a selection beyond the text still cuts inside it.
    int s = std::min(selStart_, t.GetLength()), e = std::min(selEnd_, t.GetLength());
    CString inserted(text);
    text_ = t.Left(s) + inserted + t.Mid(e);
    selStart_ = selEnd_ = s + inserted.GetLength();
    modified_ = true;
    notifyParent(EN_UPDATE);
    notifyParent(EN_CHANGE);
}

int CEdit::GetLineCount() const {
    // Only line feeds are counted, so an empty text is one line and a\r\nb is two.
    int lines = 1;
    for (int i = 0; i < text_.GetLength(); ++i)
        if (text_[i] == L'\n')
            ++lines;
    return lines;
}

bool CEdit::userSetText(const CString& typed) {
    CString t = typed;
    // The digit check runs on the whole typed text before the line cut, so 12\r\n34 is refused
    // even in a single-line field.
    if (GetStyle() & ES_NUMBER)
        for (int i = 0; i < t.GetLength(); ++i)
            if (t[i] < L'0' || t[i] > L'9')
                return false;
    if (!(GetStyle() & ES_MULTILINE)) {
        // A single-line field keeps the first line of what is pasted.
        int nl = t.FindOneOf(L"\r\n");
        if (nl >= 0)
            t = t.Left(nl);
    }
    if (GetStyle() & ES_UPPERCASE)
        t.MakeUpper();
    // Lowercase is applied last, so with both case styles the text ends lowercase.
    if (GetStyle() & ES_LOWERCASE)
        t.MakeLower();
    if (static_cast<UINT>(t.GetLength()) > limit_)
        t = t.Left(static_cast<int>(limit_));
    text_ = t;
    modified_ = true;
    selStart_ = selEnd_ = t.GetLength();
    notifyParent(EN_UPDATE);
    notifyParent(EN_CHANGE);
    return true;
}

void CEdit::takeOver(CWnd& from) {
    if (auto* e = dynamic_cast<CEdit*>(&from)) {
        limit_ = e->limit_;
        modified_ = e->modified_;
        selStart_ = e->selStart_;
        selEnd_ = e->selEnd_;
    }
}
