#pragma once
// The old grid control: a table of text cells driven through the current cell (Row, Col, Text),
// with a selection kept apart from it (SelStartRow...), Clip and FillStyle. A row number out of
// range raises 30009 "Invalid Row value", a column number 30010 "Invalid Column value"; other
// invalid values raise 380.
#include "platform/forms/control.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

constexpr int ErrInvalidRowValue = 30009;
constexpr int ErrInvalidColumnValue = 30010;

// ColAlignment and FixedAlignment values.
constexpr int gridAlignLeft = 0;
constexpr int gridAlignRight = 1;
constexpr int gridAlignCenter = 2;

// FillStyle values: a write to Text (or a cell style) changes the current cell, or every
// selected cell.
constexpr int gridFillSingle = 0;
constexpr int gridFillRepeat = 1;

// Defaults for new columns and rows, in twips.
constexpr int gridDefaultColWidth = 800;
constexpr int gridDefaultRowHeight = 240;

// An inclusive block of cells.
struct CellRange {
    int row1 = 0;
    int col1 = 0;
    int row2 = -1;
    int col2 = -1;

    bool empty() const { return row2 < row1 || col2 < col1; }
    bool contains(int row, int col) const { return row >= row1 && row <= row2 && col >= col1 && col <= col2; }
    bool operator==(const CellRange&) const = default;
};

// What the product set on one cell; an unset field follows the grid's own value. A cell picture
// would join these fields when a window needs one.
struct CellStyle {
    std::optional<rt::Color> backColor;
    std::optional<rt::Color> foreColor;
    std::optional<std::string> fontName;
    std::optional<float> fontSize;
    std::optional<bool> fontBold;
    std::optional<bool> fontItalic;
    std::optional<bool> fontUnderline;

    bool operator==(const CellStyle&) const = default;
};

class Grid : public Control {
public:
    Grid(Form* form, std::string name);
    // A run-time array element: the design's shape and options, with empty cells.
    Grid(const Grid& design);

    std::string_view typeName() const override { return "Grid"; }
    bool canFocus() const override { return true; }

    // Shape. Rows and Cols must stay above FixedRows and FixedCols (else 380); fewer drops the
    // last rows or columns, more adds empty ones. Current cell, selection and scroll position are
    // pulled back inside, firing their events.
    int rows() const { return static_cast<int>(cells_.size()); }
    void setRows(int rows);
    int cols() const { return cols_; }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);

    // The current cell; code may move it onto fixed cells too. LeaveCell, EnterCell and
    // RowColChange fire when it really moves. The selection does not follow it.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    const std::string& text() const { return cells_[row_][col_]; }
    // FillStyle 1 writes every selected cell instead of the current one.
    void setText(std::string text);
    // Any cell, leaving the current cell alone.
    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);

    // The selection: stored as set (start may lie after end); the block it names is selection().
    // SelChange fires when a value really changes.
    int selStartRow() const { return selStartRow_; }
    void setSelStartRow(int row);
    int selEndRow() const { return selEndRow_; }
    void setSelEndRow(int row);
    int selStartCol() const { return selStartCol_; }
    void setSelStartCol(int col);
    int selEndCol() const { return selEndCol_; }
    void setSelEndCol(int col);
    CellRange selection() const;
    // The selected block's texts, TAB between cells and CR between rows.
    std::string clip() const;
    // Fills the selected block from its top-left with text in the same form; cells the text does
    // not reach keep their texts, text beyond the block is ignored. A CR that ends the text
    // starts no row of its own.
    void setClip(std::string_view text);
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);  // 0 or 1
    bool highLight() const { return highLight_; }
    void setHighLight(bool on);

    // Scroll position: the first non-fixed row and column shown. Scroll fires on a change.
    int topRow() const { return topRow_; }
    void setTopRow(int row);  // FixedRows to Rows - 1
    int leftCol() const { return leftCol_; }
    void setLeftCol(int col);  // FixedCols to Cols - 1

    // Layout, in twips.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    int colAlignment(int col) const;  // body cells: 0 left, 1 right, 2 centre
    void setColAlignment(int col, int alignment);
    int fixedAlignment(int col) const;  // the column's fixed cells
    void setFixedAlignment(int col, int alignment);
    bool gridLines() const { return gridLines_; }
    void setGridLines(bool on);
    int gridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(int width);  // 1-10
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int bars);  // 0 none, 1 horizontal, 2 vertical, 3 both

    // Style of the current cell (every selected cell under FillStyle 1), stored only for cells
    // that were given one. Reads give the value in effect, the grid's own where the cell has none.
    rt::Color cellBackColor() const;
    void setCellBackColor(rt::Color color);
    rt::Color cellForeColor() const;
    void setCellForeColor(rt::Color color);
    std::string cellFontName() const;
    void setCellFontName(std::string name);
    float cellFontSize() const;
    void setCellFontSize(float size);  // zero or negative raises 380
    bool cellFontBold() const;
    void setCellFontBold(bool on);
    bool cellFontItalic() const;
    void setCellFontItalic(bool on);
    bool cellFontUnderline() const;
    void setCellFontUnderline(bool on);
    // For the view: the cell's own style, or nullptr when it has none.
    const CellStyle* cellStyle(int row, int col) const;
    std::size_t styledCellCount() const { return styles_.size(); }

    // The original's row methods: AddItem inserts a row at index (appends when index is -1)
    // filled from TAB-separated text; RemoveItem deletes a row. Rows below move with their
    // texts, heights and styles; Row and the selection keep their numbers.
    void addItem(std::string_view text, int index = -1);
    void removeItem(int index);

    // Cell changes reach the view as property "Cells", with changedCells() naming the block
    // while the note is delivered. Between beginUpdate() and endUpdate() (nestable) the changes
    // gather into one note for the block around them. A Clip write, a FillStyle 1 write, AddItem
    // and RemoveItem each send one note; "Rows" and "Cols" notes come before it.
    void beginUpdate() { ++updateDepth_; }
    void endUpdate();
    const CellRange& changedCells() const { return notified_; }

    // Events of the grid (Click, DblClick, mouse and key events come from Control).
    Event<> RowColChange;
    Event<> SelChange;
    Event<> EnterCell;
    Event<> LeaveCell;
    Event<> Scroll;

    // User gestures, each returning false when the user could not reach the grid or the cell.
    // A left click runs: GotFocus (when the grid takes the focus), LeaveCell, EnterCell,
    // RowColChange, SelChange (the clicked cell becomes the only selected cell), MouseDown,
    // MouseUp, Click. Moving first lets MouseDown handlers read the clicked cell. A right click
    // moves the current cell but keeps the selection, so a handler can act on the selected rows.
    bool userClickCell(int row, int col, int button = vbLeftButton, int shift = 0);
    // The click above in two halves, for a button held down: the press ends with MouseDown, the
    // release runs MouseUp and, for the left button, Click (not for a double click's release).
    bool userPressCell(int row, int col, int button = vbLeftButton, int shift = 0);
    bool userReleaseCell(int row, int col, int button = vbLeftButton, int shift = 0, bool click = true);
    // The click above, then DblClick (userSecondPress) and MouseUp.
    bool userDblClickCell(int row, int col);
    // A drag from (row1, col1) to (row2, col2): the press as in a click, then SelChange for the
    // block (normalised), MouseUp and Click. The current cell stays where the drag began.
    bool userSelectRange(int row1, int col1, int row2, int col2);
    // The scroll bars: either value may be -1 to leave it.
    bool userScroll(int topRow, int leftCol);

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    // Arrows, Home, End, PageUp and PageDown move the current cell among the non-fixed cells,
    // collapse the selection to it and scroll it into view.
    void keyAction(int keyCode, int shift) override;

private:
    using Key = std::int64_t;
    static Key keyOf(int row, int col) {
        return (static_cast<Key>(row) << 32) | static_cast<std::uint32_t>(col);
    }
    static int rowOf(Key k) { return static_cast<int>(k >> 32); }
    static int colOf(Key k) { return static_cast<int>(k & 0xFFFFFFFF); }

    void checkRow(int row) const;
    void checkCol(int col) const;
    void checkShape(int rows, int cols) const;
    // Moves the current cell with LeaveCell, EnterCell and RowColChange; false when the cell
    // is gone after LeaveCell (its handler reshaped the grid).
    bool moveTo(int row, int col);
    // Sets the selection as given, with SelChange on a change.
    void setSelection(int startRow, int endRow, int startCol, int endCol);
    void scrollTo(int topRow, int leftCol);
    // After a shape change: pulls every position back inside, scrolling to (top, left) as far as
    // it can, and fires the events that apply.
    void clampPositions(int top, int left);
    void clampPositions() { clampPositions(topRow_, leftCol_); }
    // The cells a FillStyle-aware write touches.
    CellRange writeTarget() const;
    bool storeText(int row, int col, std::string&& text);
    void cellsChanged(const CellRange& range);
    void sendCells(const CellRange& range);
    template <class V>
    void setStyleField(std::optional<V> CellStyle::*field, V value);
    const CellStyle* currentStyle() const { return cellStyle(row_, col_); }
    void shiftStyles(int fromRow, int by);
    void dropStylesOutside();
    // Counts of non-fixed rows and columns from TopRow and LeftCol that fit the control.
    int visibleRows() const;
    int visibleCols() const;
    void ensureVisible(int row, int col);
    // A point (twips, inside the control) within the cell, for mouse event arguments.
    float cellX(int col) const;
    float cellY(int row) const;
    bool pressCell(int row, int col, int button, int shift);

    std::vector<std::vector<std::string>> cells_;
    int cols_ = 2;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    int row_ = 1;
    int col_ = 1;
    int selStartRow_ = 1;
    int selEndRow_ = 1;
    int selStartCol_ = 1;
    int selEndCol_ = 1;
    int fillStyle_ = gridFillSingle;
    bool highLight_ = true;
    int topRow_ = 1;
    int leftCol_ = 1;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    std::vector<int> colAlignments_;
    std::vector<int> fixedAlignments_;
    bool gridLines_ = true;
    int gridLineWidth_ = 1;
    int scrollBars_ = 3;
    std::map<Key, CellStyle> styles_;

    int updateDepth_ = 0;
    CellRange pending_;
    CellRange notified_;
};

}  // namespace forms
