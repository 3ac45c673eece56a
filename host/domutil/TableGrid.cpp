/*
 * Builds a slot grid for an HTML table. The constructor gathers the rows, then places each cell at
 * the first free slot of its row and marks every slot its ROWSPAN and COLSPAN cover. at, placeOf
 * and the accessors only read what the constructor stored. A grid therefore shows the table as it
 * was when built, and a changed table needs a new grid.
 */
#include "host/domutil/TableGrid.h"

#include <algorithm>
#include <cwchar>

#include "host/domutil/DomHelpers.h"
#include "platform/dom/ElementKind.h"

namespace host::du {

bool isCell(const Node* n) { return isKind(n, ElementKind::TD) || isKind(n, ElementKind::TH); }

// Parses the attribute as a decimal number. Missing, non-numeric, zero or negative values give 1,
// and large ones are capped at 1000.
int spanOf(const Element* cell, const wchar_t* name) {
    if (!cell)
        return 1;
    int value = static_cast<int>(std::wcstol(cell->getAttribute(name).c_str(), nullptr, 10));
    return value > 0 ? std::min(value, 1000) : 1;
}

TableGrid::TableGrid(const Element* table) {
    if (!isKind(table, ElementKind::TABLE))
        return;
    // Rows straight under the table or in its row groups.
    for (Node* n = table->getFirstChild(); n; n = n->getNextSibling()) {
        if (isKind(n, ElementKind::TR)) {
            rows_.push_back(asElement(n));
            continue;
        }
        if (isKind(n, ElementKind::THEAD) || isKind(n, ElementKind::TBODY) || isKind(n, ElementKind::TFOOT))
            for (Node* r = n->getFirstChild(); r; r = r->getNextSibling())
                if (isKind(r, ElementKind::TR))
                    rows_.push_back(asElement(r));
    }
    slots_.resize(rows_.size());
    for (int r = 0; r < rowCount(); ++r) {
        int col = 0;
        for (Node* n = rows_[r]->getFirstChild(); n; n = n->getNextSibling()) {
            if (!isCell(n))
                continue;
            Element* cell = asElement(n);
            // Skips slots already filled by a cell spanning down from an earlier row. Example: row
            // 0 holds A with ROWSPAN 2 then B, and row 1 holds C. A fills (0,0) and (1,0), B fills
            // (0,1), and C starts at (1,1).
            while (col < static_cast<int>(slots_[r].size()) && slots_[r][col])
                ++col;
            // Row spans stop at the last row. Column spans are not limited, so rows can differ in
            // length and width_ is the longest.
            int rs = std::min(spanOf(cell, L"ROWSPAN"), rowCount() - r);
            int cs = spanOf(cell, L"COLSPAN");
            for (int y = r; y < r + rs; ++y) {
                if (static_cast<int>(slots_[y].size()) < col + cs)
                    slots_[y].resize(col + cs, nullptr);
                // Where two cells claim a slot, the cell placed first keeps it.
                for (int x = col; x < col + cs; ++x)
                    if (!slots_[y][x])
                        slots_[y][x] = cell;
            }
            cells_.push_back(cell);
            places_.push_back({r, col});
            width_ = std::max(width_, col + cs);
            col += cs;
        }
    }
}

Element* TableGrid::at(int row, int col) const {
    if (row < 0 || row >= rowCount() || col < 0 || col >= static_cast<int>(slots_[row].size()))
        return nullptr;
    return slots_[row][col];
}

// A cell maps to where it starts and a TR maps to its row and column 0. Anything else gives the
// default -1, -1.
TableGrid::Place TableGrid::placeOf(const Element* el) const {
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] == el)
            return places_[i];
    for (int r = 0; r < rowCount(); ++r)
        if (rows_[r] == el)
            return {r, 0};
    return {};
}

}  // namespace host::du
