#pragma once
// CZelObjPropPageFrame0: a FRAME: its source, name, resizing, the size it
// takes in its frame set, scrolling and margins.

#include "pages/html/ElementPropPage.h"

class CFrmNodeIF;

class CZelObjPropPageFrame0 : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageFrame0(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnChange();
    void OnUnit();
    void OnScrolling();
    void OnMarginWidthOn();
    void OnMarginHeightOn();
    void OnMarginWidth();
    void OnMarginHeight();
    void OnBrowse();
    void enableMargins();
    void showSizeField();
    bool refuse(UINT message, int field);
    bool refuse(const CString& message, int field);

    CFrmNodeIF* node_ = nullptr;
    int sizeKey_ = 0, sizeValue_ = 0, unit_ = -1, scrolling_ = 0;
    int noResize_ = 0, marginWidthOn_ = 0, marginHeightOn_ = 0;
    CString src_, loadedSrc_, name_, marginWidth_, marginHeight_;
    bool scrollingChanged_ = false, marginWidthChanged_ = false, marginHeightChanged_ = false;
};
