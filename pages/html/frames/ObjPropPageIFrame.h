#pragma once
// CZelObjPropPageIFrame: an inline frame: source, name, the text shown
// without frames, size, margins, scrolling, border, transparency and
// alignment.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelStyleStatic.h"
#include "toolkit/CStatic.h"

class CZelObjPropPageIFrame : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageIFrame(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void OnChange();
    void OnWidth();
    void OnHeight();
    void OnWidthUnit();
    void OnHeightUnit();
    void OnMarginWidthOn();
    void OnMarginHeightOn();
    void OnFrameBorder();
    void OnTransparency();
    void OnAlign();
    void OnFloatLeft();
    void OnFloatRight();
    void OnBrowse();
    void showAlign(int position);
    void showSizeFields();
    void enableMargins();
    /// The size text of a field and its unit ("" for an empty field).
    CString sizeText(const CString& field, int unit) const;

    CString src_, name_, content_, width_, height_, marginWidth_, marginHeight_;
    int widthUnit_ = 1, heightUnit_ = 1, scrolling_ = 0, align_ = 0;
    int frameBorder_ = 1, transparency_ = 0, marginWidthOn_ = 0, marginHeightOn_ = 0;
    bool textOnly_ = true;
    bool widthChanged_ = false, heightChanged_ = false, alignChanged_ = false;
    bool frameBorderChanged_ = false, transparencyChanged_ = false;
    CBitmap flowLeft_, flowRight_;
    CZelStyleStatic styles_[3];
};
