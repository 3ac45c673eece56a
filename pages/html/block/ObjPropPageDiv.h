#pragma once
// CZelObjPropPageDiv: the alignment of a DIV or CENTER, with the id,
// classes and style of the SPAN page. A CENTER aligned otherwise than
// centred becomes a DIV.

#include <functional>

#include "pages/html/text/ObjPropPageSpan.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageDiv : public CZelObjPropPageSpan {
public:
    /// el is not owned. replaced, when given, learns the DIV that took a
    /// CENTER's place.
    explicit CZelObjPropPageDiv(Element* el, std::function<void(Element*)> replaced = {});

    BOOL initPage() override;
    /// The alignment (when changed), then "id" and "class" as on the SPAN page.
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelectAlign();
    /// CENTER becomes DIV; the page goes on with the DIV.
    void centerToDiv();

    bool alignChanged_ = false;
    std::function<void(Element*)> replaced_;
    CZelStyleStatic alignStyle_;
};
