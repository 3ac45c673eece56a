#pragma once
// CZelObjPropPageTd: the cell page. It edits one cell, or several selected
// cells at once (the span controls are then hidden, and what the advanced
// editors set goes to a template cell and from there to every cell); it
// can change cells between TD and TH and merge a single cell with its
// neighbours through its spans.

#include <memory>

#include <vector>

#include "pages/html/ElementPropPage.h"
#include "platform/domutil/DomUtil.h"
#include "platform/services/CZelColorBtn.h"
#include "platform/services/CZelStyleStatic.h"

namespace eAttr::Ai {
class TablePage;
}

class CZelObjPropPageTd : public CZelElementPropPage {
public:
    /// owner is not owned; the page edits its cells.
    explicit CZelObjPropPageTd(eAttr::Ai::TablePage* owner);
    ~CZelObjPropPageTd() override;

    BOOL initPage() override;
    /// Refuses a width, height or span above 29999 (or not a number);
    /// otherwise writes what the user touched to every cell.
    BOOL OnApply() override;

    /// The cell shown (after an apply, the last one written).
    Element* cell() const { return cell_; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void OnType(UINT id);
    void OnSelchangeAlign();
    void OnSelchangeValign();
    void OnWrap();
    void OnChangeBackground();
    void OnChangeWidth();
    void OnChangeHeight();
    void OnChangeSpan();
    void OnColorSelected();
    void OnColorTyped();
    void OnColorButton();
    void OnBrowse();
    void OnExtend();
    void changed(bool& flag);
    void freeTemplate();
    /// The cells apply writes: the selected ones, or the column of the
    /// shown cell with the extend box, or the shown cell.
    std::vector<Element*> cellsToWrite() const;

    eAttr::Ai::TablePage* owner_;
    Element* cell_ = nullptr;
    std::vector<Element*> cells_;
    Element* template_ = nullptr;  // owned from initialisation until the page goes
    int loadedRowSpan_ = -1, loadedColSpan_ = -1;

    int type_ = 1;  // 0 TH, 1 TD
    int align_ = 0, valign_ = 0;
    CString width_, height_, colSpan_, rowSpan_, color_, background_;
    int widthUnit_ = 0;
    int wrap_ = BST_CHECKED, extend_ = BST_UNCHECKED;
    bool typeChanged_ = false, alignChanged_ = false, valignChanged_ = false, wrapChanged_ = false;
    bool backgroundChanged_ = false, widthChanged_ = false, heightChanged_ = false, colorChanged_ = false;
    bool anyChange_ = false;

    CZelColorBtn colorButton_;
    CZelStyleStatic styles_[6];

    /// The sheet's table utilities (see zel::tables::tableUtil).
    DomUtil* domUtil() const;
    mutable std::unique_ptr<DomUtil> ownUtil_;
};
