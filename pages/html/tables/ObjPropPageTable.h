#pragma once
// CZelObjPropPageTable: the table page: size, spacing, padding, border,
// placement, caption, background and summary of the TABLE. It writes its
// attributes in its own apply.

#include <memory>

#include "pages/html/ElementPropPage.h"
#include "platform/domutil/DomUtil.h"
#include "platform/services/CZelColorBtn.h"
#include "platform/services/CZelStyleStatic.h"
#include "toolkit/Images.h"

namespace eAttr::Ai {
class TablePage;
}

class CZelObjPropPageTable : public CZelElementPropPage {
public:
    /// owner is not owned; the page edits its table.
    explicit CZelObjPropPageTable(eAttr::Ai::TablePage* owner);

    BOOL initPage() override;
    /// Refuses a number field above 29999 (or not a number); otherwise
    /// writes caption, size, border, spacing, placement, background and
    /// summary.
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void OnChangeWidth();
    void OnChangeHeight();
    void OnChangeSpacing();
    void OnChangePadding();
    void OnChangeBorder();
    void OnChangeBackground();
    void OnChangeSummary();
    void OnCaption(UINT id);
    void OnSelchangeAlign();
    void OnFloatLeft();
    void OnFloatRight();
    void OnBorderOn();
    void OnColorSelected();
    void OnColorTyped();
    void OnColorButton();
    void OnBrowse();

    void modified();
    void changed(bool& flag);
    void alignChanged(int index);
    void showFlow(int index);
    void enableBorderWidth();
    void enableControls();

    eAttr::Ai::TablePage* owner_;
    CString width_, height_, spacing_, padding_, border_, color_, background_, summary_;
    int widthUnit_ = 0, heightUnit_ = 0;
    int borderOn_ = BST_UNCHECKED;
    int align_ = 0;
    int floatLeft_ = BST_UNCHECKED, floatRight_ = BST_UNCHECKED;
    int caption_ = 0;  // 0 none, 1 top, 2 bottom
    std::wstring captionText_;
    // What the user touched: only those attributes are written, so the
    // others keep their text as written.
    bool captionChanged_ = false, alignChanged_ = false, widthChanged_ = false, heightChanged_ = false;
    bool spacingChanged_ = false, paddingChanged_ = false, borderChanged_ = false, colorChanged_ = false;
    bool backgroundChanged_ = false, summaryChanged_ = false;

    CZelColorBtn colorButton_;
    CBitmap flowLeft_, flowRight_;
    CZelStyleStatic styles_[8];

    /// The sheet's table utilities (see zel::tables::tableUtil).
    DomUtil* domUtil() const;
    mutable std::unique_ptr<DomUtil> ownUtil_;
};
