#pragma once
// Message boxes: a modal window with a text, an icon and the buttons of its
// type, run through the modal driver like any dialog. The result is the id
// of the button pressed (IDOK, IDCANCEL, IDYES, IDNO...).

#include <vector>

#include "toolkit/CDialog.h"

class CMessageBox : public CDialog {
public:
    /// The id of the static that holds the text.
    static constexpr int kTextId = 0xFFFF;

    CMessageBox(const CString& text, UINT type, UINT helpId, CWnd* owner);

    const CString& text() const { return message_; }
    /// The title bar text; the toolkit's message caption unless set.
    void setCaption(const CString& caption) { caption_ = caption; }
    UINT type() const { return type_; }
    /// The results of the buttons, left to right.
    std::vector<int> buttons() const;
    /// The button Enter presses (MB_DEFBUTTON1..3).
    int defaultButton() const;
    /// What closing the box gives: IDCANCEL when it has Cancel, IDOK for a
    /// box with OK alone, IDNO for Yes/No, IDABORT for Abort/Retry/Ignore.
    int cancelResult() const;
    /// "error", "warning", "question", "information" or "" by the icon bits.
    const char* iconName() const;

    void userCommand(int id) override;

protected:
    bool buildWindow(CWnd* parent) override;
    bool OnUnhandledMessage(const Message& m) override;
    void OnCancel() override { EndDialog(cancelResult()); }

private:
    CString message_;
    CString caption_;
    UINT type_;
};

namespace zel {
/// Shows string resource stringId (a missing string shows its number).
int afxMessageBox(UINT stringId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
/// Shows text.
int afxMessageBox(LPCTSTR text, UINT type = MB_OK, UINT helpId = 0);
}  // namespace zel
