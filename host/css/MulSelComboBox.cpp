/*
 * Toggles a picked word in a combo box's space-separated text. When the list drops down, the
 * current text is saved in before_. When an item is then picked, toggleWord adds that item to the
 * saved text, or removes it if the text already has it. The selection is then cleared and the
 * result becomes both the shown text and the new saved text.
 */
#include "platform/services/CMulSelComboBox.h"

#include <vector>

#include "host/css/Words.h"

using host::css::words;

// Keeps the other words in their order and drops every copy of word; only when none was found is
// word appended. If words gives "a" and "b", toggling "b" yields "a" and toggling "c" yields "a b
// c". An empty word is never appended.
CString CMulSelComboBox::toggleWord(const CString& text, const CString& word) {
    std::vector<std::wstring> have = words(text.str());
    std::vector<std::wstring> kept;
    bool removed = false;
    for (const std::wstring& w : have) {
        if (w == word.str())
            removed = true;
        else
            kept.push_back(w);
    }
    if (!removed && !word.IsEmpty())
        kept.push_back(word.str());
    CString out;
    for (const std::wstring& w : kept) {
        if (!out.IsEmpty())
            out += L" ";
        out += CString(w);
    }
    return out;
}

bool CMulSelComboBox::OnChildNotify(const Message& m) {
    if (m.message != WM_COMMAND)
        return false;
    if (m.code == CBN_DROPDOWN) {
        // The saved text is the base for every toggle until the next drop-down.
        GetWindowText(before_);
    } else if (m.code == CBN_SELCHANGE && GetCurSel() >= 0) {
        // Picking a class adds it to the ones the text has, or takes it out.
        CString picked;
        GetLBText(GetCurSel(), picked);
        CString text = toggleWord(before_, picked);
        // The selection is cleared so the box shows the rebuilt word list rather than the picked
        // item alone.
        SetCurSel(-1);
        SetWindowText(text);
        // Keeping before_ current lets a second pick toggle against the text the first pick
        // produced.
        before_ = text;
    }
    return false;
}
