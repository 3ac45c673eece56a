#pragma once
// CMulSelComboBox: an editable combo whose text is a list of words (class
// names, separated by spaces). Picking an item from the list adds that word
// to the text, or takes it out when the text has it already; typing edits
// the text freely.

#include "toolkit/CComboBox.h"

class CMulSelComboBox : public CComboBox {
public:
    /// text with word added at the end, or removed (every occurrence) when
    /// it is there; words compare exactly, runs of spaces count as one.
    static CString toggleWord(const CString& text, const CString& word);

protected:
    bool OnChildNotify(const Message& m) override;

private:
    CString before_;  ///< the text when the list was opened
};
