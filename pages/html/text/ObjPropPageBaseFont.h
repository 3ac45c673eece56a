#pragma once
// CZelObjPropPageBaseFont: the colour, face and size of a BASEFONT.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelColorBtn.h"
#include "platform/services/CZelFontListComboBox.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageBaseFont : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageBaseFont(Element* el);

    BOOL initPage() override;
    /// Asks first about a missing size when the user's option says so; then
    /// writes COLOR (when its text changed), SIZE and FACE.
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnColorText();
    void OnColorButton();
    void OnChange();

    CString color_, size_, face_;
    CString loadedColor_;  ///< COLOR as the page had it
    CZelColorBtn colorButton_;
    CZelFontListComboBox faces_;
    CZelStyleStatic styles_[3];
};
