#include "platform/forms/grid.h"

#include "platform/forms/validate.h"
#include "platform/rt/error.h"

#include <algorithm>

namespace forms {

namespace {
constexpr int maxRowsOrCols = 32767;
// Beyond this the original ran out of memory long before; refusing keeps a bad count from data
// from taking the machine down.
constexpr std::int64_t maxCells = 4 * 1024 * 1024;
constexpr int ErrOutOfMemory = 7;

[[noreturn]] void badRow() { rt::raise(ErrInvalidRowValue, "Invalid Row value"); }
[[noreturn]] void badCol() { rt::raise(ErrInvalidColumnValue, "Invalid Column value"); }
[[noreturn]] void badValue() { rt::raise(rt::ErrInvalidPropertyValue); }

CellRange unite(const CellRange& a, const CellRange& b) {
    if (a.empty()) return b;
    return {std::min(a.row1, b.row1), std::min(a.col1, b.col1), std::max(a.row2, b.row2),
            std::max(a.col2, b.col2)};
}

void checkAlignment(int alignment) { detail::checkRange(alignment, gridAlignLeft, gridAlignCenter); }

// Holds cell notes back until the outermost write is done.
class Batch {
public:
    explicit Batch(Grid& grid) : grid_(grid) { grid_.beginUpdate(); }
    ~Batch() { grid_.endUpdate(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    Grid& grid_;
};
}  // namespace

Grid::Grid(Form* form, std::string name)
    : Control(form, std::move(name)),
      cells_(2, std::vector<std::string>(2)),
      colWidths_(2, gridDefaultColWidth),
      rowHeights_(2, gridDefaultRowHeight),
      colAlignments_(2, gridAlignLeft),
      fixedAlignments_(2, gridAlignLeft) {
    setBackColor(rt::syscolor::WindowBackground);
    setForeColor(rt::syscolor::WindowText);
}

Grid::Grid(const Grid& design)
    : Control(design),
      cells_(design.cells_.size(), std::vector<std::string>(static_cast<std::size_t>(design.cols_))),
      cols_(design.cols_),
      fixedRows_(design.fixedRows_),
      fixedCols_(design.fixedCols_),
      row_(design.fixedRows_),
      col_(design.fixedCols_),
      selStartRow_(design.fixedRows_),
      selEndRow_(design.fixedRows_),
      selStartCol_(design.fixedCols_),
      selEndCol_(design.fixedCols_),
      fillStyle_(design.fillStyle_),
      highLight_(design.highLight_),
      topRow_(design.fixedRows_),
      leftCol_(design.fixedCols_),
      colWidths_(design.colWidths_),
      rowHeights_(design.rowHeights_),
      colAlignments_(design.colAlignments_),
      fixedAlignments_(design.fixedAlignments_),
      gridLines_(design.gridLines_),
      gridLineWidth_(design.gridLineWidth_),
      scrollBars_(design.scrollBars_) {}

void Grid::checkRow(int row) const {
    if (row < 0 || row >= rows()) badRow();
}

void Grid::checkCol(int col) const {
    if (col < 0 || col >= cols_) badCol();
}

void Grid::checkShape(int rows, int cols) const {
    if (rows < 1 || cols < 1 || rows > maxRowsOrCols || cols > maxRowsOrCols) badValue();
    if (static_cast<std::int64_t>(rows) * cols > maxCells) rt::raise(ErrOutOfMemory);
}

// Shape.

void Grid::setRows(int rows) {
    checkShape(rows, cols_);
    if (rows <= fixedRows_) badValue();
    if (rows == this->rows()) return;
    cells_.resize(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols_)));
    rowHeights_.resize(static_cast<std::size_t>(rows), gridDefaultRowHeight);
    dropStylesOutside();
    changed("Rows");
    clampPositions();
}

void Grid::setCols(int cols) {
    checkShape(rows(), cols);
    if (cols <= fixedCols_) badValue();
    if (cols == cols_) return;
    for (auto& r : cells_)
        r.resize(static_cast<std::size_t>(cols));
    cols_ = cols;
    colWidths_.resize(static_cast<std::size_t>(cols), gridDefaultColWidth);
    colAlignments_.resize(static_cast<std::size_t>(cols), gridAlignLeft);
    fixedAlignments_.resize(static_cast<std::size_t>(cols), gridAlignLeft);
    dropStylesOutside();
    changed("Cols");
    clampPositions();
}

void Grid::setFixedRows(int fixedRows) {
    if (fixedRows < 0 || fixedRows >= rows()) badValue();
    // The rows scrolled away stay scrolled away: an unscrolled grid stays unscrolled.
    int scrolled = topRow_ - fixedRows_;
    if (!assign(fixedRows_, fixedRows, "FixedRows")) return;
    clampPositions(fixedRows_ + scrolled, leftCol_);
}

void Grid::setFixedCols(int fixedCols) {
    if (fixedCols < 0 || fixedCols >= cols_) badValue();
    int scrolled = leftCol_ - fixedCols_;
    if (!assign(fixedCols_, fixedCols, "FixedCols")) return;
    clampPositions(topRow_, fixedCols_ + scrolled);
}

void Grid::clampPositions(int top, int left) {
    // Every position is put right first, so the handlers below never see one outside the grid.
    int lastRow = rows() - 1;
    int lastCol = cols_ - 1;
    int oldRow = row_;
    int oldCol = col_;
    row_ = std::min(row_, lastRow);
    col_ = std::min(col_, lastCol);
    int oldSel[4] = {selStartRow_, selEndRow_, selStartCol_, selEndCol_};
    selStartRow_ = std::min(selStartRow_, lastRow);
    selEndRow_ = std::min(selEndRow_, lastRow);
    selStartCol_ = std::min(selStartCol_, lastCol);
    selEndCol_ = std::min(selEndCol_, lastCol);
    int oldTop = topRow_;
    int oldLeft = leftCol_;
    topRow_ = std::clamp(top, fixedRows_, lastRow);
    leftCol_ = std::clamp(left, fixedCols_, lastCol);

    bool moved = row_ != oldRow || col_ != oldCol;
    if (row_ != oldRow) changed("Row");
    if (col_ != oldCol) changed("Col");
    bool selMoved = false;
    const char* selNames[4] = {"SelStartRow", "SelEndRow", "SelStartCol", "SelEndCol"};
    int newSel[4] = {selStartRow_, selEndRow_, selStartCol_, selEndCol_};
    for (int i = 0; i < 4; ++i) {
        if (newSel[i] == oldSel[i]) continue;
        selMoved = true;
        changed(selNames[i]);
    }
    if (topRow_ != oldTop) changed("TopRow");
    if (leftCol_ != oldLeft) changed("LeftCol");
    if (moved) {
        fire(EnterCell);
        fire(RowColChange);
    }
    if (selMoved) fire(SelChange);
    if (topRow_ != oldTop || leftCol_ != oldLeft) fire(Scroll);
}

// The current cell and its text.

void Grid::setRow(int row) {
    checkRow(row);
    if (row != row_ && !moveTo(row, col_)) badRow();
}

void Grid::setCol(int col) {
    checkCol(col);
    if (col != col_ && !moveTo(row_, col)) badCol();
}

bool Grid::moveTo(int row, int col) {
    fire(LeaveCell);
    // A LeaveCell handler may have reshaped the grid or moved the cell itself.
    if (row < 0 || row >= rows() || col < 0 || col >= cols_) return false;
    if (row == row_ && col == col_) return true;
    bool rowMoved = row != row_;
    bool colMoved = col != col_;
    row_ = row;
    col_ = col;
    if (rowMoved) changed("Row");
    if (colMoved) changed("Col");
    fire(EnterCell);
    fire(RowColChange);
    return true;
}

CellRange Grid::writeTarget() const {
    if (fillStyle_ == gridFillRepeat) return selection();
    return {row_, col_, row_, col_};
}

void Grid::setText(std::string text) {
    CellRange t = writeTarget();
    if (t.row1 == t.row2 && t.col1 == t.col2) {
        if (storeText(t.row1, t.col1, std::move(text))) cellsChanged(t);
        return;
    }
    Batch batch(*this);
    for (int r = t.row1; r <= t.row2; ++r)
        for (int c = t.col1; c <= t.col2; ++c)
            if (storeText(r, c, std::string(text))) cellsChanged({r, c, r, c});
}

const std::string& Grid::textMatrix(int row, int col) const {
    checkRow(row);
    checkCol(col);
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void Grid::setTextMatrix(int row, int col, std::string text) {
    checkRow(row);
    checkCol(col);
    if (storeText(row, col, std::move(text))) cellsChanged({row, col, row, col});
}

bool Grid::storeText(int row, int col, std::string&& text) {
    std::string& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    if (cell == text) return false;
    cell = std::move(text);
    return true;
}

// The selection and Clip.

void Grid::setSelStartRow(int row) {
    checkRow(row);
    setSelection(row, selEndRow_, selStartCol_, selEndCol_);
}

void Grid::setSelEndRow(int row) {
    checkRow(row);
    setSelection(selStartRow_, row, selStartCol_, selEndCol_);
}

void Grid::setSelStartCol(int col) {
    checkCol(col);
    setSelection(selStartRow_, selEndRow_, col, selEndCol_);
}

void Grid::setSelEndCol(int col) {
    checkCol(col);
    setSelection(selStartRow_, selEndRow_, selStartCol_, col);
}

void Grid::setSelection(int startRow, int endRow, int startCol, int endCol) {
    bool any = assign(selStartRow_, startRow, "SelStartRow");
    any = assign(selEndRow_, endRow, "SelEndRow") || any;
    any = assign(selStartCol_, startCol, "SelStartCol") || any;
    any = assign(selEndCol_, endCol, "SelEndCol") || any;
    if (any) fire(SelChange);
}

CellRange Grid::selection() const {
    return {std::min(selStartRow_, selEndRow_), std::min(selStartCol_, selEndCol_),
            std::max(selStartRow_, selEndRow_), std::max(selStartCol_, selEndCol_)};
}

std::string Grid::clip() const {
    CellRange s = selection();
    std::string out;
    for (int r = s.row1; r <= s.row2; ++r) {
        if (r > s.row1) out += '\r';
        const auto& cells = cells_[static_cast<std::size_t>(r)];
        for (int c = s.col1; c <= s.col2; ++c) {
            if (c > s.col1) out += '\t';
            out += cells[static_cast<std::size_t>(c)];
        }
    }
    return out;
}

void Grid::setClip(std::string_view text) {
    CellRange s = selection();
    Batch batch(*this);
    std::size_t pos = 0;
    for (int r = s.row1; r <= s.row2; ++r) {
        std::size_t end = text.find('\r', pos);
        std::string_view line =
            text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        std::size_t at = 0;
        for (int c = s.col1; c <= s.col2; ++c) {
            std::size_t tab = line.find('\t', at);
            std::string_view cell =
                line.substr(at, tab == std::string_view::npos ? std::string_view::npos : tab - at);
            if (storeText(r, c, std::string(cell))) cellsChanged({r, c, r, c});
            if (tab == std::string_view::npos) break;
            at = tab + 1;
        }
        if (end == std::string_view::npos || end + 1 == text.size()) break;
        pos = end + 1;
    }
}

void Grid::setFillStyle(int style) {
    detail::checkRange(style, gridFillSingle, gridFillRepeat);
    assign(fillStyle_, style, "FillStyle");
}

void Grid::setHighLight(bool on) { assign(highLight_, on, "HighLight"); }

// Scrolling.

void Grid::setTopRow(int row) {
    if (row < fixedRows_ || row >= rows()) badRow();
    scrollTo(row, leftCol_);
}

void Grid::setLeftCol(int col) {
    if (col < fixedCols_ || col >= cols_) badCol();
    scrollTo(topRow_, col);
}

void Grid::scrollTo(int topRow, int leftCol) {
    bool any = assign(topRow_, topRow, "TopRow");
    any = assign(leftCol_, leftCol, "LeftCol") || any;
    if (any) fire(Scroll);
}

// Layout.

int Grid::colWidth(int col) const {
    checkCol(col);
    return colWidths_[static_cast<std::size_t>(col)];
}

void Grid::setColWidth(int col, int twips) {
    checkCol(col);
    if (twips < 0) badValue();
    assign(colWidths_[static_cast<std::size_t>(col)], twips, "ColWidth");
}

int Grid::rowHeight(int row) const {
    checkRow(row);
    return rowHeights_[static_cast<std::size_t>(row)];
}

void Grid::setRowHeight(int row, int twips) {
    checkRow(row);
    if (twips < 0) badValue();
    assign(rowHeights_[static_cast<std::size_t>(row)], twips, "RowHeight");
}

int Grid::colAlignment(int col) const {
    checkCol(col);
    return colAlignments_[static_cast<std::size_t>(col)];
}

void Grid::setColAlignment(int col, int alignment) {
    checkCol(col);
    checkAlignment(alignment);
    assign(colAlignments_[static_cast<std::size_t>(col)], alignment, "ColAlignment");
}

int Grid::fixedAlignment(int col) const {
    checkCol(col);
    return fixedAlignments_[static_cast<std::size_t>(col)];
}

void Grid::setFixedAlignment(int col, int alignment) {
    checkCol(col);
    checkAlignment(alignment);
    assign(fixedAlignments_[static_cast<std::size_t>(col)], alignment, "FixedAlignment");
}

void Grid::setGridLines(bool on) { assign(gridLines_, on, "GridLines"); }

void Grid::setGridLineWidth(int width) {
    detail::checkRange(width, 1, 10);
    assign(gridLineWidth_, width, "GridLineWidth");
}

void Grid::setScrollBars(int bars) {
    detail::checkRange(bars, 0, 3);
    assign(scrollBars_, bars, "ScrollBars");
}

// Rows by text.

void Grid::addItem(std::string_view text, int index) {
    if (index < -1 || index > rows()) badRow();
    checkShape(rows() + 1, cols_);
    int at = index < 0 ? rows() : index;
    std::vector<std::string> cells(static_cast<std::size_t>(cols_));
    std::size_t pos = 0;
    for (auto& cell : cells) {
        std::size_t tab = text.find('\t', pos);
        cell =
            std::string(text.substr(pos, tab == std::string_view::npos ? std::string_view::npos : tab - pos));
        if (tab == std::string_view::npos) break;
        pos = tab + 1;
    }
    cells_.insert(cells_.begin() + at, std::move(cells));
    rowHeights_.insert(rowHeights_.begin() + at, gridDefaultRowHeight);
    shiftStyles(at, 1);
    changed("Rows");
    cellsChanged({at, 0, rows() - 1, cols_ - 1});
}

void Grid::removeItem(int index) {
    checkRow(index);
    if (rows() - 1 <= fixedRows_) badValue();
    cells_.erase(cells_.begin() + index);
    rowHeights_.erase(rowHeights_.begin() + index);
    shiftStyles(index, -1);
    changed("Rows");
    if (index < rows()) cellsChanged({index, 0, rows() - 1, cols_ - 1});
    clampPositions();
}

// Notes to the view.

void Grid::cellsChanged(const CellRange& range) {
    if (!detail::observed() || !live()) return;
    if (updateDepth_ > 0) {
        pending_ = unite(pending_, range);
        return;
    }
    sendCells(range);
}

void Grid::endUpdate() {
    if (updateDepth_ == 0 || --updateDepth_ > 0 || pending_.empty()) return;
    CellRange range = pending_;
    pending_ = {};
    sendCells(range);
}

void Grid::sendCells(const CellRange& range) {
    CellRange outer = notified_;
    notified_ = range;
    changed("Cells");
    notified_ = outer;
}

}  // namespace forms
