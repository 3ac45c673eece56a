#pragma once
// CZelObjPropPageButton: a BUTTON element: its type, name, value and
// DISABLED, or, for an e-learning button, which of the SCO or test actions
// it runs.

#include "pages/html/ElementPropPage.h"
#include "pages/html/forms/ElearningButtons.h"

class CZelObjPropPageButton : public CZelElementPropPage {
public:
    /// el is not owned; kind as ButtonPage found it.
    CZelObjPropPageButton(Element* el, zel::forms::ButtonKind kind);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnRadio(UINT id);
    void OnSubmit() { OnRadio(20913); }
    void OnReset() { OnRadio(20914); }
    void OnButton() { OnRadio(21006); }
    void OnScoDone() { OnRadio(24394); }
    void OnScoSuspend() { OnRadio(24395); }
    void OnTestStart() { OnRadio(24396); }
    void OnTestCheck() { OnRadio(24397); }
    void OnFieldChange();
    void hideRadio(int id);

    zel::forms::ButtonKind kind_;
    int selected_ = 0;
    bool typeChanged_ = false;
};
