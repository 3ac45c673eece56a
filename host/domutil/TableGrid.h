#pragma once
// The grid of a table: which cell covers each slot of rows and columns.

#include <vector>

#include "platform/dom/Element.h"

namespace host::du {

class TableGrid {
public:
    struct Place {
        int row = -1;
        int col = -1;
    };

    explicit TableGrid(const Element* table);

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int colCount() const { return width_; }
    const std::vector<Element*>& rows() const { return rows_; }
    /// The cell at a slot; null for an empty slot or one outside the grid.
    Element* at(int row, int col) const;
    /// Where a cell or a TR starts; row and col -1 when it is not in the grid.
    Place placeOf(const Element* el) const;
    /// The cells in document order (row by row).
    const std::vector<Element*>& cells() const { return cells_; }

private:
    std::vector<Element*> rows_;
    std::vector<Element*> cells_;
    std::vector<Place> places_;
    std::vector<std::vector<Element*>> slots_;
    int width_ = 0;
};

bool isCell(const Node* n);
int spanOf(const Element* cell, const wchar_t* name);

}  // namespace host::du
