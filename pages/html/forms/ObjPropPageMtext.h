#pragma once
// CZelObjPropPageMtext: the name, size, flags and initial content of a
// TEXTAREA, edited in its logical page (TextareaPage), which writes them.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelStyleStatic.h"

class PvcServant;

namespace eAttr::Ai {
class TextareaPage;
}

class CZelObjPropPageMtext : public CZelElementPropPage {
public:
    CZelObjPropPageMtext(eAttr::Ai::TextareaPage* page, PvcServant* pvc);
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnFieldChange();

    eAttr::Ai::TextareaPage* page_;
    CZelStyleStatic rowsStyle_, colsStyle_;
};
