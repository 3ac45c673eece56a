#pragma once
// CTablePreview ("ZelTablePreview"): a picture of a small table, cell by
// cell, as a renderer draws it: each cell's fill, text colour and weight,
// the grid's rule colour and width. A page fills it; it takes no input.

#include <cstdint>
#include <vector>

#include "toolkit/CWnd.h"

class CTablePreview : public CWnd {
public:
    /// Colours are 0x00BBGGRR; kNone leaves the renderer's own.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;

    struct Cell {
        CString text;
        std::uint32_t back = kNone;
        std::uint32_t color = kNone;
        bool bold = false;
    };

    CTablePreview();

    /// rows by columns of empty cells.
    void setGrid(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    /// The cell at (row, column); the first one for a place outside the grid.
    Cell& cell(int row, int column);
    const Cell& cell(int row, int column) const;
    /// The rules between the cells: their width in pixels (0 none) and colour.
    void setRules(int width, std::uint32_t color);
    int ruleWidth() const { return ruleWidth_; }
    std::uint32_t ruleColor() const { return ruleColor_; }
    /// Pixels between the cells and inside them.
    void setSpacing(int spacing, int padding);
    int spacing() const { return spacing_; }
    int padding() const { return padding_; }
    /// Bumped by every change, so a renderer redraws only when needed.
    unsigned revision() const { return revision_; }

protected:
    void takeOver(CWnd& from) override;

private:
    int rows_ = 0, columns_ = 0;
    std::vector<Cell> cells_;
    int ruleWidth_ = 1;
    std::uint32_t ruleColor_ = 0x808080;
    int spacing_ = 0, padding_ = 2;
    unsigned revision_ = 0;
};
