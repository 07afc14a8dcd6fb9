#pragma once
// The grid: rows and columns of cell texts, the fixed heading rows and columns set at design, a
// current cell, column widths, and the cells the backend has yet to redraw.

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/Control.h"

namespace tk {

class Grid : public Control {
public:
    Grid(Form& form, std::string name, int rows, int cols, int fixedRows, int fixedCols,
         Frame* container = nullptr);
    ControlKind kind() const override { return ControlKind::Grid; }
    int rows() const { return rows_; }
    int cols() const { return cols_; }
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    GridScrollBars scrollBars() const { return scrollBars_; }
    void setScrollBars(GridScrollBars s);

    int row() const { return row_; }
    int col() const { return col_; }
    void setRow(int r);  // out-of-range rows and columns are ignored
    void setCol(int c);
    const std::string& text() const;  // current cell
    void setText(std::string t);      // current cell
    const std::string& cellText(int r, int c) const;
    void setCellText(int r, int c, std::string t);

    int colWidth(int c) const;  // twips; -1 = the grid's default
    void setColWidth(int c, int twips);

    // Cells whose text changed since the backend last looked; the backend clears it.
    std::uint64_t cellsRevision() const { return cellsRevision_; }
    // The changed cells as row * cols() + col, each once, in the order first changed.
    const std::vector<int>& dirtyCells() const { return dirtyCells_; }
    void clearDirtyCells();

private:
    int rows_, cols_, fixedRows_, fixedCols_;
    GridScrollBars scrollBars_ = GridScrollBars::Both;
    int row_ = 0, col_ = 0;
    std::vector<std::string> cells_;
    std::vector<int> colWidths_;
    std::uint64_t cellsRevision_ = 1;
    std::vector<char> dirtyFlags_;
    std::vector<int> dirtyCells_;
};

}  // namespace tk
