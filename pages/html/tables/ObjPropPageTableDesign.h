#pragma once
// CZelObjPropPageTableDesign: the table style page. It offers the
// product's style presets with a preview of a small table wearing the
// chosen one, and on apply gives the table the preset's classes and an ID
// that names the preset (and links the presets' style sheet into the
// page's head when the page has no link to it yet).

#include <memory>

#include "pages/html/ElementPropPage.h"
#include "platform/domutil/DomUtil.h"
#include "pages/html/tables/TableXmlData.h"

class CTablePreview;

class CZelObjPropPageTableDesign : public CZelElementPropPage {
public:
    /// table is not owned.
    explicit CZelObjPropPageTableDesign(Element* table);
    ~CZelObjPropPageTableDesign() override;

    BOOL initPage() override;
    BOOL OnApply() override;

    /// The ID a table wearing preset n gets: its ID and the local time as
    /// "%y%m%d%H%M%S".
    CString styledId(int n) const;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelchangeList();
    void OnHeader();
    void OnCompact();
    /// Draws the preview table as the page's controls stand.
    void drawPreview();
    /// The chosen preset (-1 for "none").
    int chosen() const;
    bool styleSheetOffered() const;

    std::unique_ptr<CZelTableXmlData> data_;
    int loaded_ = -1;  // the preset the table wore
    bool loadedHeader_ = false;
    bool changed_ = false;
    CString styleSheetUrl_;

    /// The sheet's table utilities (see zel::tables::tableUtil).
    DomUtil* domUtil() const;
    mutable std::unique_ptr<DomUtil> ownUtil_;
};
