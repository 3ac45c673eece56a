#pragma once
// CZelObjPropPageQ: the CITE address of a Q, with a file chooser.

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageQ : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageQ(Element* el);

    BOOL initPage() override;
    /// Writes CITE (removed when empty).
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnBrowse();
    void OnChangeCite();
};
