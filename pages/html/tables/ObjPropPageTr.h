#pragma once
// CZelObjPropPageTr: the row page: alignment, background colour and image
// of the TR of the selection.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelColorBtn.h"
#include "platform/services/CZelStyleStatic.h"

namespace eAttr::Ai {
class TablePage;
}

class CZelObjPropPageTr : public CZelElementPropPage {
public:
    /// owner is not owned; the page edits its row.
    explicit CZelObjPropPageTr(eAttr::Ai::TablePage* owner);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void OnSelchangeAlign();
    void OnSelchangeValign();
    void OnColorSelected();
    void OnColorTyped();
    void OnColorButton();
    void OnChangeBackground();
    void OnBrowse();
    void changed(bool& flag);

    eAttr::Ai::TablePage* owner_;
    int align_ = 0, valign_ = 0;
    CString color_, background_;
    bool alignChanged_ = false, valignChanged_ = false, colorChanged_ = false, backgroundChanged_ = false;
    CZelColorBtn colorButton_;
    CZelStyleStatic styles_[4];
};
