#pragma once
// host::HostColorDlg: the colour chooser of the colour button. The user
// types a colour ("#RRGGBB", "#RGB" or a name) or picks a recently used one.

#include <vector>

#include "platform/services/Colors.h"
#include "toolkit/CDialog.h"

namespace host {

inline constexpr int kColorDialogId = 1921;
inline constexpr int kColorTextId = 25210;
inline constexpr int kColorUsedId = 25211;

class HostColorDlg : public CDialog {
public:
    HostColorDlg(COLORREF initial, const std::vector<COLORREF>& used, CWnd* parent);

    /// After IDOK: the chosen colour.
    COLORREF color() const { return color_; }

    BOOL OnInitDialog() override;
    /// An unreadable colour is refused with a message.
    void OnOK() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnUsedChosen();

    COLORREF color_;
    std::vector<COLORREF> used_;
};

/// The application's recently used colours, newest first.
std::vector<COLORREF>& usedColors();
/// Puts color first among the used colours (at most 16 are kept).
void noteUsedColor(COLORREF color);

}  // namespace host
