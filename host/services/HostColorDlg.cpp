/*
 * Runs the colour chooser for CZelColorBtn and keeps the application's recently used colours. A
 * button click opens HostColorDlg with the button's colour and its copy of the used list. The
 * dialog fills its text field and used-colour combo, and copies a picked used colour into the
 * field. On OK it accepts the field only if Str2RGB reads it. The chosen colour is then noted as
 * used, and the button's list is refreshed from the shared one.
 */
#include "host/services/HostColorDlg.h"

#include <algorithm>

#include "platform/services/CZelColorBtn.h"
#include "toolkit/CComboBox.h"
#include "toolkit/MessageBox.h"

namespace host {

namespace {
constexpr size_t kMaxUsedColors = 16;
constexpr UINT kBadColorMessage = 25200;
}  // namespace

std::vector<COLORREF>& usedColors() {
    // A single function-local list, created on first use and shared by every dialog and button.
    static std::vector<COLORREF> colors;
    return colors;
}

void noteUsedColor(COLORREF color) {
    if (color == CLR_NONE)
        return;
    auto& colors = usedColors();
    // Removing the colour first keeps each colour once: noting B on [A, B, C] gives [B, A, C], and
    // a 17th distinct colour drops the oldest.
    std::erase(colors, color);
    colors.insert(colors.begin(), color);
    if (colors.size() > kMaxUsedColors)
        colors.resize(kMaxUsedColors);
}

HostColorDlg::HostColorDlg(COLORREF initial, const std::vector<COLORREF>& used, CWnd* parent)
    : CDialog(kColorDialogId, parent), color_(initial), used_(used) {}

BOOL HostColorDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // A CLR_NONE start shows an empty field.
    SetDlgItemText(kColorTextId, CZelRGBUtil::RGB2Str(color_));
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kColorUsedId)))
        for (COLORREF c : used_)
            combo->AddString(CZelRGBUtil::RGB2Str(c));
    return TRUE;
}

void HostColorDlg::OnUsedChosen() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kColorUsedId));
    if (!combo || combo->GetCurSel() < 0)
        return;
    CString text;
    combo->GetLBText(combo->GetCurSel(), text);
    SetDlgItemText(kColorTextId, text);
}

void HostColorDlg::OnOK() {
    CString text;
    GetDlgItemText(kColorTextId, text);
    COLORREF chosen = CLR_NONE;
    // On failure the message is shown, focus returns to the field and the dialog stays open with
    // color_ unchanged.
    if (!CZelRGBUtil::Str2RGB(text, chosen)) {
        zel::afxMessageBox(kBadColorMessage, MB_OK | MB_ICONEXCLAMATION, 0);
        if (CWnd* field = GetDlgItem(kColorTextId))
            field->SetFocus();
        return;
    }
    color_ = chosen;
    EndDialog(IDOK);
}

const MessageMap* HostColorDlg::GetMessageMap() const {
    static const MessageMap map(CDialog::GetMessageMap(), {
                                                              {CBN_SELCHANGE, kColorUsedId, &HostColorDlg::OnUsedChosen},
                                                          });
    return &map;
}

}  // namespace host

// --- CZelColorBtn ---

void CZelColorBtn::SetColor(COLORREF color) {
    color_ = color;
    text_ = CZelRGBUtil::RGB2Str(color);
}

bool CZelColorBtn::setColorText(const CString& text) {
    COLORREF color = CLR_NONE;
    if (!CZelRGBUtil::Str2RGB(text, color)) {
        // Unreadable text clears the button to no colour.
        color_ = CLR_NONE;
        text_.Empty();
        return false;
    }
    color_ = color;
    // The trimmed text as typed, e.g. "Red", is kept so getSaveColor writes it back unchanged.
    // SetColor instead stores the "#RRGGBB" form.
    text_ = text;
    text_.Trim();
    return true;
}

CString CZelColorBtn::getSaveColor() const {
    if (color_ == CLR_NONE)
        return CString();
    return text_.IsEmpty() ? CZelRGBUtil::RGB2Str(color_) : text_;
}

bool CZelColorBtn::OnChildNotify(const Message& m) {
    if (m.message != WM_COMMAND || m.code != BN_CLICKED)
        return false;
    host::HostColorDlg chooser(color_, used_, GetParent());
    if (chooser.DoModal() != IDOK)
        return true;  // nothing chosen: the page hears nothing
    SetColor(chooser.color());
    host::noteUsedColor(color_);
    // used_ takes the shared list, so the next chooser shows this colour first.
    used_ = host::usedColors();
    return false;
}

void CZelColorBtn::takeOver(CWnd& from) {
    CButton::takeOver(from);
    // Colour state is copied only when the source is itself a colour button.
    if (auto* other = dynamic_cast<CZelColorBtn*>(&from)) {
        color_ = other->color_;
        text_ = other->text_;
        used_ = other->used_;
    }
}

namespace zel::services {
void setUsedColor(CZelColorBtn* button) {
    if (button)
        button->setUsedColors(host::usedColors());
}
}  // namespace zel::services
