#pragma once
// CZelObjPropPageFont: the character page. It shows and changes the nest of
// physical style elements around its element (B, I, TT, U, strike, BLINK,
// SUP/SUB) and the colour, size and face of the nearest FONT: ticking a
// style wraps the content, clearing it unwraps every such element around.

#include <vector>

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelColorBtn.h"
#include "platform/services/CZelFontListComboBox.h"
#include "platform/services/CZelStyleStatic.h"

class DomUtBase;

class CZelObjPropPageFont : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageFont(Element* el);

    BOOL initPage() override;
    /// Only when changed: SUP/SUB, then each style in box order, then FONT's
    /// attributes; the elements to unwrap go last.
    BOOL OnApply() override;

    /// The size list: "1".."7", then the same relative to base size 3.
    static std::vector<CString> sizeList();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnColorText();
    void OnColorButton();
    void OnSize();
    void OnFace();
    void OnStyle(UINT id);

    void readStyles(DomUtBase* util);
    void enableControls(DomUtBase* util);
    void readFontAttributes();
    void changed();
    /// Unwraps el at the end of apply (the page's own element too, whose
    /// place the other steps still need).
    void unwrapLater(Element* el);

    CString color_, size_, face_;
    int bold_ = 0, italic_ = 0, tt_ = 0, underline_ = 0, strike_ = 0, blink_ = 0;
    int subSup_ = 0;                 ///< the radio: 0 neither, 1 SUP, 2 SUB
    int subSupState_ = 0;            ///< as loaded
    bool strikeIsStrike_ = false;    ///< the strike box stands for STRIKE, not S
    bool changed_ = false, colorChanged_ = false, sizeChanged_ = false, faceChanged_ = false;
    std::vector<Element*> unwrap_;

    CZelColorBtn colorButton_;
    CZelFontListComboBox faces_;
    CZelStyleStatic styles_[3];
};
