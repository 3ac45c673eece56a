#pragma once
// CZelObjPropPageBDO: the writing direction (DIR) of a BDO.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageBDO : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageBDO(Element* el);

    BOOL initPage() override;
    /// Writes DIR when the user chose a direction.
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelchange();

    bool changed_ = false;
    CZelStyleStatic style_;
};
