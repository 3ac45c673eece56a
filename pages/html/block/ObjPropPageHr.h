#pragma once
// CZelObjPropPageHr: alignment, width (pixels or percent), thickness and
// shading of a horizontal rule.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageHr : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageHr(Element* el);

    BOOL initPage() override;
    /// Writes every field. A percentage above 100 is refused (message 2195,
    /// the page stays open) and nothing is written.
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnChange();

    enum Unit : int { kPixels = 0, kPercent = 1 };
    int align_ = 0;
    CString width_, size_;
    int unit_ = kPercent;
    int noshade_ = 0;
    CZelStyleStatic styles_[3];
};
