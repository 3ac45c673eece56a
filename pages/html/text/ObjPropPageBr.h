#pragma once
// CZelObjPropPageBr: the CLEAR of a BR.

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageBr : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageBr(Element* el);

    BOOL initPage() override;
    /// Writes CLEAR when the user chose another radio than the loaded one.
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnRadio(UINT id);

    int loaded_ = 0;  ///< the radio id shown at first
    bool changed_ = false;
};
