#pragma once
// CZelColorBtn: the host's colour button. It shows a colour; a click opens
// the host's colour chooser and, when the user picks a colour, the button
// takes it and its parent gets the click. A cancelled chooser tells the
// parent nothing.

#include <vector>

#include "platform/services/Colors.h"
#include "toolkit/CButton.h"

class CZelColorBtn : public CButton {
public:
    /// The colour shown; CLR_NONE when none.
    COLORREF GetColor() const { return color_; }
    void SetColor(COLORREF color);
    /// Shows the colour text names; an empty or unreadable text clears the
    /// button. Returns whether a colour is shown.
    bool setColorText(const CString& text);
    /// The colour as the page should write it: the text it was set from
    /// when that named this colour ("red"), else "#RRGGBB"; empty for none.
    CString getSaveColor() const;

    /// The application's recently used colours, offered by the chooser.
    void setUsedColors(const std::vector<COLORREF>& colors) { used_ = colors; }
    const std::vector<COLORREF>& usedColors() const { return used_; }

protected:
    bool OnChildNotify(const Message& m) override;
    void takeOver(CWnd& from) override;

private:
    COLORREF color_ = CLR_NONE;
    CString text_;
    std::vector<COLORREF> used_;
};

namespace zel::services {
/// Gives button the application's used colours (and lets the application
/// learn the colours chosen with it).
void setUsedColor(CZelColorBtn* button);
}  // namespace zel::services
