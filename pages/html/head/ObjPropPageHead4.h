#pragma once
// CZelObjPropPageHead4: the head of the page as source text. Applying puts
// the edited markup in place of the head's content; the rest of the page
// stays as it was. Markup a head cannot hold is refused with the reason.

#include "framework/CZelPropPage.h"
#include "platform/adapter/CZelSrcEditCtrl.h"

class Document;

class CZelObjPropPageHead4 : public CZelPropPage {
public:
    /// doc is not owned.
    explicit CZelObjPropPageHead4(Document* doc);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnScript();
    /// Whether the user changed the text (a text restored after a row
    /// switch carries no modified mark).
    bool textChanged() const;

    Document* doc_;
    CZelSrcEditCtrl editor_;
    CString shown_;
    bool initialised_ = false;
};
