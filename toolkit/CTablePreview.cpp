/*
 * Holds a table picture as a row-major vector of cells, plus rule and spacing settings. Every
 * setter and every non-const cell access increments revision_, so a renderer can tell that
 * something may have changed.
 */
#include "toolkit/CTablePreview.h"

CTablePreview::CTablePreview() : CWnd(L"ZelTablePreview") { setGrid(1, 1); }

void CTablePreview::setGrid(int rows, int columns) {
    rows_ = rows > 0 ? rows : 1;
    columns_ = columns > 0 ? columns : 1;
    // Non-positive sizes become 1, so cells_ is never empty and cell()'s fallback to front() has a
    // cell. All cells are reset to their defaults.
    cells_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), Cell{});
    ++revision_;
}

CTablePreview::Cell& CTablePreview::cell(int row, int column) {
    // Counted even when the caller only reads through the reference.
    ++revision_;  // the caller may change it
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return cells_.front();
    // Row-major: in a 3 by 4 grid, (2, 1) is index 2*4+1 = 9.
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

const CTablePreview::Cell& CTablePreview::cell(int row, int column) const {
    if (row < 0 || row >= rows_ || column < 0 || column >= columns_)
        return cells_.front();
    return cells_[static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column)];
}

void CTablePreview::setRules(int width, std::uint32_t color) {
    ruleWidth_ = width < 0 ? 0 : width;
    ruleColor_ = color;
    ++revision_;
}

void CTablePreview::setSpacing(int spacing, int padding) {
    spacing_ = spacing < 0 ? 0 : spacing;
    padding_ = padding < 0 ? 0 : padding;
    ++revision_;
}

void CTablePreview::takeOver(CWnd& from) {
    auto* other = dynamic_cast<CTablePreview*>(&from);
    if (!other)
        return;
    rows_ = other->rows_;
    columns_ = other->columns_;
    cells_ = other->cells_;
    ruleWidth_ = other->ruleWidth_;
    ruleColor_ = other->ruleColor_;
    spacing_ = other->spacing_;
    padding_ = other->padding_;
    ++revision_;
}
