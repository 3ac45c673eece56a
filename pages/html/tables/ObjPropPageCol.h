#pragma once
// CZelObjPropPageCol: the column page. It lists the table's columns, one
// row each, with the width and alignments their COL elements give, and on
// apply rewrites the COL elements: neighbouring columns with equal
// settings share one COL with a SPAN, and COLs at the end that carry
// nothing but a SPAN are dropped.

#include <memory>

#include <vector>

#include "pages/html/ElementPropPage.h"
#include "platform/domutil/DomUtil.h"
#include "platform/services/CZelObjListCtrl.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageCol : public CZelElementPropPage {
public:
    /// table is not owned; with create, filling makes a COL for every
    /// column no COL covers.
    CZelObjPropPageCol(Element* table, bool create);

    BOOL initPage() override;
    /// Refuses a count or width above 29999 (or not a number); rebuilds
    /// the COL elements when anything changed.
    BOOL OnApply() override;

    // The list's columns.
    enum { kNumber = 0, kWidth = 1, kAlign = 2, kValign = 3 };

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnChangeCount();
    void OnChangeWidth();
    void OnSelchangeAlign();
    void OnSelchangeValign();
    void OnItemChanged(NMHDR* nm, LRESULT* result);

    void appendRow(const CString& width, const CString& align, const CString& valign, Element* col);
    int selectedRow() const;
    /// Fills the width and alignment editors from row.
    void showRow(int row);
    void enableEditors();
    /// The COL that governs row: its own, else the nearest above whose
    /// SPAN reaches it; null when none does.
    Element* governingCol(int row) const;
    void rebuild();
    /// Writes ALIGN or VALIGN from an entry's display text (none removes).
    void writeAlign(Element* col, const wchar_t* name, const CString& text, bool fresh);
    void changed();

    Element* table_;
    bool create_;
    std::vector<Element*> cols_;  // the COL elements found at filling
    int count_ = 0;
    bool changed_ = false;
    bool filling_ = false;
    CZelObjListCtrl list_;
    CZelStyleStatic styles_[3];

    /// The sheet's table utilities (see zel::tables::tableUtil).
    DomUtil* domUtil() const;
    mutable std::unique_ptr<DomUtil> ownUtil_;
};
