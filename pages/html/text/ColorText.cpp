#include "pages/html/text/ColorText.h"

#include "platform/services/CZelColorBtn.h"

namespace zel::pages {

bool isDefaultColor(const CString& text) { return text.IsEmpty() || text == kDefaultColorText; }

void showColor(CZelColorBtn& button, const CString& text) {
    if (isDefaultColor(text))
        button.SetColor(CLR_NONE);
    else
        button.setColorText(text);
    button.Invalidate();
}

CString buttonColorText(const CZelColorBtn& button, const CString& text) {
    CString chosen = CZelRGBUtil::RGB2Str(button.GetColor());
    return chosen != text ? chosen : CString();
}

CString colorToWrite(const CString& text) {
    // Read from the text, not the page's button: a text restored after a
    // row switch reaches the button by no notification.
    CZelColorBtn shown;
    shown.setColorText(text);
    CString saved = shown.getSaveColor();
    return saved.IsEmpty() ? text : saved;
}

}  // namespace zel::pages
