#pragma once
// CZelObjPropPageFrame1: the border of a FRAME or FRAMESET: not set, a
// border of a width, or none.

#include "pages/html/ElementPropPage.h"

class CFrmBorderIF;

class CZelObjPropPageFrame1 : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageFrame1(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnType();
    void OnWidth();
    bool bordersDefined() const;
    CFrmBorderIF* border() const;

    int type_ = 0;
    CString width_, savedWidth_ = L"6";
};
