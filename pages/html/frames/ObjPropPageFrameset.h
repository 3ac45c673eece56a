#pragma once
// CZelObjPropPageFrameset: the size a nested FRAMESET takes in its parent.

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageFrameset : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageFrameset(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnUnit();
    void OnSize();
    void showSizeField();

    int sizeKey_ = 0, sizeValue_ = 0, unit_ = -1;
};
