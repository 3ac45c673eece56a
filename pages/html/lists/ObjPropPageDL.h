#pragma once
// CZelObjPropPageDL: the page of a definition list. COMPACT is kept as the
// page has it; the check box is not offered.

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageDL : public CZelElementPropPage {
public:
    /// dl is not owned.
    explicit CZelObjPropPageDL(Element* dl);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int compact_ = 0;
};
