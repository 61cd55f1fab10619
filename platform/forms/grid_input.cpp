// User gestures on the grid: clicks on cells, drags over a block, scroll bars and the moving keys.
#include "platform/forms/grid.h"

#include <algorithm>

namespace forms {

namespace {
constexpr int twipsPerPixel = 15;
}

// Geometry: columns and rows laid side by side from the fixed ones, then from LeftCol and TopRow,
// each followed by its grid line.

int Grid::visibleRows() const {
    int room = height();
    for (int r = 0; r < fixedRows_; ++r)
        room -= rowHeights_[static_cast<std::size_t>(r)];
    int count = 0;
    for (int r = topRow_; r < rows(); ++r) {
        room -= rowHeights_[static_cast<std::size_t>(r)] + gridLineWidth_ * twipsPerPixel;
        if (room < 0) break;
        ++count;
    }
    return std::max(count, 1);
}

int Grid::visibleCols() const {
    int room = width();
    for (int c = 0; c < fixedCols_; ++c)
        room -= colWidths_[static_cast<std::size_t>(c)];
    int count = 0;
    for (int c = leftCol_; c < cols_; ++c) {
        room -= colWidths_[static_cast<std::size_t>(c)] + gridLineWidth_ * twipsPerPixel;
        if (room < 0) break;
        ++count;
    }
    return std::max(count, 1);
}

float Grid::cellX(int col) const {
    int line = gridLineWidth_ * twipsPerPixel;
    auto span = [&](int from, int to) {
        int x = 0;
        for (int c = from; c < to; ++c)
            x += colWidths_[static_cast<std::size_t>(c)] + line;
        return x;
    };
    int x;
    if (col < fixedCols_)
        x = span(0, col);
    else if (col >= leftCol_)
        x = span(0, fixedCols_) + span(leftCol_, col);
    else
        x = span(0, fixedCols_) - span(col, leftCol_);
    return static_cast<float>(x + colWidths_[static_cast<std::size_t>(col)] / 2);
}

float Grid::cellY(int row) const {
    int line = gridLineWidth_ * twipsPerPixel;
    auto span = [&](int from, int to) {
        int y = 0;
        for (int r = from; r < to; ++r)
            y += rowHeights_[static_cast<std::size_t>(r)] + line;
        return y;
    };
    int y;
    if (row < fixedRows_)
        y = span(0, row);
    else if (row >= topRow_)
        y = span(0, fixedRows_) + span(topRow_, row);
    else
        y = span(0, fixedRows_) - span(row, topRow_);
    return static_cast<float>(y + rowHeights_[static_cast<std::size_t>(row)] / 2);
}

void Grid::ensureVisible(int row, int col) {
    int top = topRow_;
    int left = leftCol_;
    if (row >= fixedRows_) {
        if (row < top)
            top = row;
        else if (row >= top + visibleRows())
            top = std::max(fixedRows_, row - visibleRows() + 1);
    }
    if (col >= fixedCols_) {
        if (col < left)
            left = col;
        else if (col >= left + visibleCols())
            left = std::max(fixedCols_, col - visibleCols() + 1);
    }
    scrollTo(top, left);
}

// Mouse.

bool Grid::pressCell(int row, int col, int button, int shift) {
    auto inside = [&] { return row >= 0 && row < rows() && col >= 0 && col < cols_; };
    if (!inside()) return false;
    userFocus();
    // Each handler on the way may have hidden the grid or reshaped it.
    if (!acceptsUser() || !inside()) return false;
    if ((row != row_ || col != col_) && !moveTo(row, col)) return false;
    if (!acceptsUser() || !inside()) return false;
    if (button == vbLeftButton) setSelection(row, row, col, col);
    if (!inside()) return false;
    return userMouseDown(button, shift, cellX(col), cellY(row));
}

bool Grid::userPressCell(int row, int col, int button, int shift) {
    if (!acceptsUser()) return false;
    detail::EntryScope scope(true);
    return pressCell(row, col, button, shift);
}

bool Grid::userReleaseCell(int row, int col, int button, int shift, bool click) {
    if (row < 0 || row >= rows() || col < 0 || col >= cols_) return false;
    return userMouseUp(button, shift, cellX(col), cellY(row), click);
}

bool Grid::userClickCell(int row, int col, int button, int shift) {
    detail::EntryScope scope(true);
    return userPressCell(row, col, button, shift) && userReleaseCell(row, col, button, shift);
}

// The original's order for a double click: the click, DblClick, and a second MouseUp.
bool Grid::userDblClickCell(int row, int col) {
    detail::EntryScope scope(true);
    if (!userClickCell(row, col) || !userSecondPress()) return false;
    // A DblClick handler may have shrunk the grid or hidden it: the release then reaches nothing.
    userReleaseCell(row, col, vbLeftButton, 0, false);
    return true;
}

bool Grid::userSelectRange(int row1, int col1, int row2, int col2) {
    if (!acceptsUser() || row2 < 0 || row2 >= rows() || col2 < 0 || col2 >= cols_) return false;
    detail::EntryScope scope(true);
    if (!pressCell(row1, col1, vbLeftButton, 0)) return false;
    if (std::max(row1, row2) >= rows() || std::max(col1, col2) >= cols_) return false;
    setSelection(std::min(row1, row2), std::max(row1, row2), std::min(col1, col2), std::max(col1, col2));
    if (row2 >= rows() || col2 >= cols_) return false;
    return userMouseUp(vbLeftButton, 0, cellX(col2), cellY(row2));
}

bool Grid::userScroll(int topRow, int leftCol) {
    if (!acceptsUser()) return false;
    int top = topRow < 0 ? topRow_ : topRow;
    int left = leftCol < 0 ? leftCol_ : leftCol;
    if (top < fixedRows_ || top >= rows() || left < fixedCols_ || left >= cols_) return false;
    detail::EntryScope scope(true);
    scrollTo(top, left);
    return true;
}

// Keys.

void Grid::keyAction(int keyCode, int shift) {
    int firstRow = fixedRows_;
    int firstCol = fixedCols_;
    int lastRow = rows() - 1;
    int lastCol = cols_ - 1;
    int r = row_;
    int c = col_;
    bool ctrl = (shift & vbCtrlMask) != 0;
    switch (keyCode) {
        case vbKeyUp: r = r - 1; break;
        case vbKeyDown: r = r + 1; break;
        case vbKeyLeft: c = c - 1; break;
        case vbKeyRight: c = c + 1; break;
        case vbKeyPageUp: r = r - visibleRows(); break;
        case vbKeyPageDown: r = r + visibleRows(); break;
        case vbKeyHome:
            c = firstCol;
            if (ctrl) r = firstRow;
            break;
        case vbKeyEnd:
            c = lastCol;
            if (ctrl) r = lastRow;
            break;
        default: return;
    }
    // The keys move among the non-fixed cells only.
    r = std::clamp(r, firstRow, lastRow);
    c = std::clamp(c, firstCol, lastCol);
    if ((r != row_ || c != col_) && !moveTo(r, c)) return;
    setSelection(row_, row_, col_, col_);
    ensureVisible(row_, col_);
}

}  // namespace forms
