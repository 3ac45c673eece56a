#pragma once
// eAttr::Ai::TablePage: the logical page of a selection inside a table. It
// is bound through a TABLE, a row group, a row or a cell and edits the
// whole table: one dialog page per level found (table, row, cells,
// columns, the table's style preset). It keeps the colours the document
// uses for every colour combo of those pages, and writes the dynamic-table
// and classification attributes at commit.

#include <functional>
#include <string>
#include <vector>

#include "framework/DynPage.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {

/// The four loop-range attributes of a dynamic table's inner or outer loop.
struct LoopVariables {
    /// prefix: "INNER" or "OUTER".
    explicit LoopVariables(const wchar_t* prefix);
    void load(const Element* el);
    /// Whether anything changed.
    bool save(Element* el) const;

    std::wstring names[4];
    std::wstring values[4];
    int flags[2] = {0, 0};  // of the third and fourth value
};

class TablePage : public DynPvcPage {
public:
    TablePage(CZelCoreAdapterIF* adapter, PvcServant* pvc);

    void appendDialogPages(DialogPageList& list) override;
    /// The table (bound through it, a row group or a column), the row or
    /// the first cell.
    Element* getElement() override;
    void bind(const HTMLRange& range) override;
    /// Writes the classification and dynamic-table attributes; true when
    /// anything changed.
    bool commit() override;

    Element* table() const { return table_; }
    Element* row() const { return row_; }
    const std::vector<Element*>& cells() const { return cells_; }
    /// A cell of the list was replaced (changed between TD and TH): the
    /// list, and what commit writes, follow it.
    void replaceCell(Element* old, Element* now);
    /// The colours the document uses, read when called, from the page as
    /// it is then. Holds only the document (the host's), so it may outlive
    /// this page.
    std::function<std::vector<std::wstring>()> usedColors() const;
    int tableKind() const { return tableKind_; }
    bool isJspEnabled() const;
    /// The row classification applies: a table and a row, at most one cell.
    bool rowClassificationApplies() const { return table_ && row_ && cells_.size() <= 1; }

    // Finding the parts of a table from an element.
    static Element* tableOfRowGroup(const Element* group);
    static Element* tableOfRow(const Element* row);
    static Element* tableOfCell(const Element* cell);
    static Element* rowOfCell(const Element* cell);

    // The classification state the dynamic pages edit.
    int rowDisplay = 0, cellDisplay = 0;  // 1 present, 2 absent, 0 not loaded
    CString rowClassifier, rowClassification, cellClassifier, cellClassification;

private:
    void loadTable();
    void loadRow();
    /// Writes PSZDISPLAY, PSZCLASSIFIER and PSZCLASSIFICATION of el.
    bool writeClassification(Element* el, int display, const CString& classifier, const CString& classification);
    bool needsDynamic() const;
    bool isNoneClassifier(const CString& classifier) const;

    int tableKind_ = -1;
    bool startAtColumns_ = false;
    Element* table_ = nullptr;
    Element* row_ = nullptr;
    std::vector<Element*> cells_;
    Document* document_ = nullptr;
    bool hasInnerLoop_ = false, hasOuterLoop_ = false;
    std::wstring innerLoopProperty_, outerLoopProperty_;
    LoopVariables innerLoop_{L"INNER"}, outerLoop_{L"OUTER"};
    std::wstring dynamicColors_[2];
};

}  // namespace eAttr::Ai
