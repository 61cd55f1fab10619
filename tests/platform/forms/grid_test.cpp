#include "platform/forms/grid.h"

#include "forms_test_support.h"
#include "platform/forms/control_array.h"
#include "platform/forms/observer.h"
#include "platform/forms/text_box.h"
#include "platform/rt/error.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using forms::CellRange;
using forms::Grid;

// A grid whose every cell holds its own coordinates ("r,c"), so a test sees which cells moved.
class GridTest : public ::testing::Test {
protected:
    GridTest() : grid(nullptr, "StatGrid") {}

    void shape(int rows, int cols, int fixedRows = 1, int fixedCols = 0) {
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setRows(rows);
        grid.setCols(cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                grid.setTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
        grid.setFixedRows(fixedRows);
        grid.setFixedCols(fixedCols);
    }
    void select(int r1, int c1, int r2, int c2) {
        grid.setSelStartRow(r1);
        grid.setSelStartCol(c1);
        grid.setSelEndRow(r2);
        grid.setSelEndCol(c2);
    }
    // Every cell, rows joined by "|" and cells by " ".
    std::string dump() const {
        std::string out;
        for (int r = 0; r < grid.rows(); ++r) {
            if (r) out += "|";
            for (int c = 0; c < grid.cols(); ++c)
                out += (c ? " " : "") + grid.textMatrix(r, c);
        }
        return out;
    }

    Grid grid;
};

// Clip.

struct ClipCase {
    const char* name;
    CellRange selection;  // as set: start row, start col, end row, end col
    const char* written;
    const char* readBack;  // the block's Clip after the write
};

void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }

class GridClip : public GridTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(GridClip, FillsTheBlockFromItsTopLeftAndLeavesTheRestAlone) {
    const ClipCase& c = GetParam();
    shape(5, 5);
    const std::string before = dump();
    select(c.selection.row1, c.selection.col1, c.selection.row2, c.selection.col2);
    grid.setClip(c.written);
    EXPECT_EQ(grid.clip(), c.readBack);

    // Outside the block nothing changed: put the block's old texts back and compare.
    CellRange block = grid.selection();
    for (int r = block.row1; r <= block.row2; ++r)
        for (int col = block.col1; col <= block.col2; ++col)
            grid.setTextMatrix(r, col, std::to_string(r) + "," + std::to_string(col));
    EXPECT_EQ(dump(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridClip,
    ::testing::Values(
        ClipCase{"WholeBlock", {1, 1, 3, 3}, "a\tb\tc\rd\te\tf\rg\th\ti", "a\tb\tc\rd\te\tf\rg\th\ti"},
        ClipCase{
            "EndingCrStartsNoRow", {1, 1, 3, 3}, "a\tb\tc\rd\te\tf\r", "a\tb\tc\rd\te\tf\r3,1\t3,2\t3,3"},
        ClipCase{"ShortTextLeavesTheRest", {1, 1, 3, 3}, "a\tb\rd", "a\tb\t1,3\rd\t2,2\t2,3\r3,1\t3,2\t3,3"},
        ClipCase{"EmptyCellsAreWritten", {1, 1, 3, 3}, "\tb\r\r", "\tb\t1,3\r\t2,2\t2,3\r3,1\t3,2\t3,3"},
        ClipCase{"ExtraTextIgnored",
                 {1, 1, 3, 3},
                 "a\tb\tc\tX\rd\te\tf\tY\rg\th\ti\tZ\rW",
                 "a\tb\tc\rd\te\tf\rg\th\ti"},
        ClipCase{"ReversedSelectionUsesItsBlock",
                 {3, 3, 1, 1},
                 "a\tb\tc\rd",
                 "a\tb\tc\rd\t2,2\t2,3\r3,1\t3,2\t3,3"},
        ClipCase{"OneRowIntoFixedCells", {0, 0, 0, 4}, "#\tName\r", "#\tName\t0,2\t0,3\t0,4"}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(GridTest, ClipReadsTabsBetweenCellsAndCrBetweenRows) {
    shape(4, 4);
    select(1, 2, 2, 3);
    EXPECT_EQ(grid.clip(), "1,2\t1,3\r2,2\t2,3");
    select(2, 0, 2, 0);
    EXPECT_EQ(grid.clip(), "2,0");
}

// FillStyle and the selection apart from the current cell.

TEST_F(GridTest, FillStyleRepeatWritesEverySelectedCellAndNothingElse) {
    shape(4, 4);
    grid.setRow(3);
    grid.setCol(0);
    select(1, 1, 2, 2);

    grid.setText("one");
    EXPECT_EQ(grid.textMatrix(3, 0), "one");
    EXPECT_EQ(grid.textMatrix(1, 1), "1,1");

    grid.setFillStyle(forms::gridFillRepeat);
    grid.setText("all");
    EXPECT_EQ(dump(), "0,0 0,1 0,2 0,3|1,0 all all 1,3|2,0 all all 2,3|one 3,1 3,2 3,3");
    EXPECT_EQ(grid.text(), "one");  // reads stay on the current cell

    // How the stat viewer stores a row: select it, empty it, then paste the new cells.
    select(2, 0, 2, 3);
    grid.setText("");
    grid.setClip("x\ty\r");
    EXPECT_EQ(dump(), "0,0 0,1 0,2 0,3|1,0 all all 1,3|x y  |one 3,1 3,2 3,3");
}

TEST_F(GridTest, SelectionAndCurrentCellMoveIndependently) {
    shape(5, 5);
    select(1, 1, 2, 3);
    grid.setRow(4);
    grid.setCol(0);
    EXPECT_EQ(grid.selection(), (CellRange{1, 1, 2, 3}));
    select(3, 2, 3, 2);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.col(), 0);
    EXPECT_EQ(grid.topRow(), 1);  // neither scrolls

    // A user's left click collapses the selection onto the clicked cell.
    select(1, 1, 3, 3);
    ASSERT_TRUE(grid.userClickCell(2, 4));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 4);
    EXPECT_EQ(grid.selection(), (CellRange{2, 4, 2, 4}));

    // A right click moves the current cell but keeps the rows the user had selected.
    ASSERT_TRUE(grid.userSelectRange(1, 0, 3, 4));
    ASSERT_TRUE(grid.userClickCell(2, 3, forms::vbRightButton));
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(grid.col(), 3);
    EXPECT_EQ(grid.selection(), (CellRange{1, 0, 3, 4}));
}

// Values out of range.

struct RefusedCase {
    const char* property;
    const char* value;
    int error;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.property << " = " << c.value; }

class GridRefuses : public GridTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(GridRefuses, RaisesTheOriginalsNumberAndKeepsTheValue) {
    const RefusedCase& c = GetParam();
    shape(4, 3);  // one fixed row, no fixed column
    grid.setColWidth(1, 1000);
    const std::string name = c.property;
    const bool indexed = name.find('(') != std::string::npos;
    const std::string before = indexed ? "" : grid.property(name);
    try {
        grid.setProperty(name, c.value);
        FAIL() << name << " = " << c.value << " was taken";
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), c.error);
        if (c.error == forms::ErrInvalidRowValue) {
            EXPECT_EQ(e.description(), "Invalid Row value");
        }
        if (c.error == forms::ErrInvalidColumnValue) {
            EXPECT_EQ(e.description(), "Invalid Column value");
        }
    }
    if (!indexed) {
        EXPECT_EQ(grid.property(name), before);
    }
    EXPECT_EQ(grid.colWidth(1), 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridRefuses,
    ::testing::Values(RefusedCase{"Row", "-1", 30009}, RefusedCase{"Row", "4", 30009},
                      RefusedCase{"Col", "3", 30010}, RefusedCase{"SelStartRow", "9", 30009},
                      RefusedCase{"SelEndCol", "-1", 30010}, RefusedCase{"TopRow", "0", 30009},
                      RefusedCase{"TopRow", "4", 30009}, RefusedCase{"LeftCol", "3", 30010},
                      RefusedCase{"ColWidth(3)", "500", 30010}, RefusedCase{"RowHeight(4)", "500", 30009},
                      RefusedCase{"TextMatrix(4,0)", "x", 30009}, RefusedCase{"TextMatrix(0,3)", "x", 30010},
                      RefusedCase{"ColWidth(1)", "-5", 380}, RefusedCase{"Rows", "1", 380},
                      RefusedCase{"Rows", "0", 380}, RefusedCase{"Cols", "0", 380},
                      RefusedCase{"FixedRows", "4", 380}, RefusedCase{"FixedCols", "3", 380},
                      RefusedCase{"FillStyle", "2", 380}, RefusedCase{"ColAlignment(0)", "3", 380},
                      RefusedCase{"GridLineWidth", "0", 380}),
    [](const auto& tp) {
        std::string n = std::string(tp.param.property) + "_" + tp.param.value;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

// Shape changes.

TEST_F(GridTest, ChangingRowsAndColsKeepsTheCellsThatRemain) {
    shape(4, 4);
    grid.setColWidth(1, 1500);
    grid.setRows(6);
    grid.setCols(3);
    EXPECT_EQ(dump(), "0,0 0,1 0,2|1,0 1,1 1,2|2,0 2,1 2,2|3,0 3,1 3,2|  |  ");
    EXPECT_EQ(grid.colWidth(1), 1500);
    EXPECT_EQ(grid.rowHeight(5), forms::gridDefaultRowHeight);
    grid.setCols(5);
    EXPECT_EQ(grid.textMatrix(0, 3), "");  // a column dropped and added again comes back empty
    EXPECT_EQ(grid.colWidth(4), forms::gridDefaultColWidth);
}

TEST_F(GridTest, ShrinkingPullsTheCurrentCellSelectionAndScrollBackInside) {
    shape(10, 4);
    grid.setRow(8);
    grid.setCol(3);
    select(5, 1, 9, 3);
    grid.setTopRow(7);
    std::vector<std::string> log;
    grid.RowColChange = [&] { log.push_back("RowColChange " + std::to_string(grid.row())); };
    grid.SelChange = [&] { log.push_back("SelChange " + std::to_string(grid.selEndRow())); };
    grid.Scroll = [&] { log.push_back("Scroll " + std::to_string(grid.topRow())); };

    grid.setRows(4);
    EXPECT_EQ(log, (std::vector<std::string>{"RowColChange 3", "SelChange 3", "Scroll 3"}));
    EXPECT_EQ(grid.text(), "3,3");
    EXPECT_EQ(grid.selection(), (CellRange{3, 1, 3, 3}));
}

TEST_F(GridTest, ACopiedElementHasTheShapeButNoTexts) {
    shape(3, 4, 1, 1);
    grid.setColWidth(2, 1234);
    Grid element(grid);
    EXPECT_EQ(element.rows(), 3);
    EXPECT_EQ(element.cols(), 4);
    EXPECT_EQ(element.fixedCols(), 1);
    EXPECT_EQ(element.colWidth(2), 1234);
    EXPECT_EQ(element.textMatrix(1, 1), "");
    EXPECT_EQ(element.row(), 1);
    EXPECT_EQ(element.col(), 1);
}

// Events.

struct EventCase {
    const char* name;
    std::function<void(Grid&)> action;
    std::vector<std::string> fired;
};

void PrintTo(const EventCase& c, std::ostream* os) { *os << c.name; }

class GridEvents : public GridTest, public ::testing::WithParamInterface<EventCase> {
protected:
    void SetUp() override {
        shape(6, 5);
        grid.setHeight(5000);  // every cell on show, so no key move scrolls
        grid.setWidth(6000);
        grid.setRow(2);
        grid.setCol(2);
        grid.setSelStartRow(2);
        grid.setSelEndRow(2);
        grid.setSelStartCol(2);
        grid.setSelEndCol(2);
        auto note = [this](const char* what) { return [this, what](auto&&...) { log.push_back(what); }; };
        grid.LeaveCell = note("LeaveCell");
        grid.EnterCell = note("EnterCell");
        grid.RowColChange = note("RowColChange");
        grid.SelChange = note("SelChange");
        grid.Scroll = note("Scroll");
        grid.MouseDown = note("MouseDown");
        grid.MouseUp = note("MouseUp");
        grid.Click = note("Click");
        grid.DblClick = note("DblClick");
        grid.KeyDown = note("KeyDown");
        grid.KeyUp = note("KeyUp");
    }
    std::vector<std::string> log;
};

TEST_P(GridEvents, FireOnlyOnChangeInTheDocumentedOrder) {
    GetParam().action(grid);
    EXPECT_EQ(log, GetParam().fired);
}

const std::vector<std::string> press = {"LeaveCell", "EnterCell", "RowColChange", "SelChange", "MouseDown"};

std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridEvents,
    ::testing::Values(
        EventCase{"SameRowFromCode", [](Grid& g) { g.setRow(2); }, {}},
        EventCase{"NewRowFromCode", [](Grid& g) { g.setRow(4); }, {"LeaveCell", "EnterCell", "RowColChange"}},
        EventCase{"SameSelection", [](Grid& g) { g.setSelEndCol(2); }, {}},
        EventCase{"NewSelection", [](Grid& g) { g.setSelEndCol(4); }, {"SelChange"}},
        EventCase{"TextWriteFiresNothing", [](Grid& g) { g.setText("x"); }, {}},
        EventCase{"ClickNewCell", [](Grid& g) { g.userClickCell(3, 1); },
                  press + std::vector<std::string>{"MouseUp", "Click"}},
        EventCase{
            "ClickCurrentCell", [](Grid& g) { g.userClickCell(2, 2); }, {"MouseDown", "MouseUp", "Click"}},
        EventCase{"DoubleClick", [](Grid& g) { g.userDblClickCell(4, 0); },
                  press + std::vector<std::string>{"MouseUp", "Click", "DblClick", "MouseUp"}},
        EventCase{"DragOverABlock", [](Grid& g) { g.userSelectRange(4, 3, 1, 1); },
                  press + std::vector<std::string>{"SelChange", "MouseUp", "Click"}},
        EventCase{"ClickOutsideTheGrid", [](Grid& g) { g.userClickCell(6, 0); }, {}},
        EventCase{"ArrowKey",
                  [](Grid& g) { g.userKey(forms::vbKeyDown); },
                  {"KeyDown", "LeaveCell", "EnterCell", "RowColChange", "SelChange", "KeyUp"}},
        EventCase{"ScrollBar", [](Grid& g) { g.userScroll(3, -1); }, {"Scroll"}},
        EventCase{"ScrollBarToTheSamePlace", [](Grid& g) { g.userScroll(g.topRow(), g.leftCol()); }, {}}),
    [](const auto& tp) { return std::string(tp.param.name); });

TEST_F(GridTest, MouseDownHandlersReadTheClickedCell) {
    shape(5, 5);
    std::string seen;
    grid.MouseDown = [&](int button, int, float, float) {
        seen = std::to_string(button) + ":" + std::to_string(grid.row()) + "," + std::to_string(grid.col()) +
               "=" + grid.text();
    };
    grid.userClickCell(3, 4, forms::vbRightButton);
    EXPECT_EQ(seen, "2:3,4=3,4");
}

TEST_F(GridTest, ArrowKeysStayOffFixedCellsAndScrollTheCellIntoView) {
    shape(40, 3, 1, 1);
    grid.setHeight(1200);  // the fixed row and a few rows below it
    grid.setRow(1);
    grid.setCol(1);
    grid.userKey(forms::vbKeyUp);
    grid.userKey(forms::vbKeyLeft);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
    for (int i = 0; i < 10; ++i)
        grid.userKey(forms::vbKeyDown);
    EXPECT_EQ(grid.row(), 11);
    EXPECT_GT(grid.topRow(), 1);
    EXPECT_LE(grid.topRow(), 11);
    grid.userKey(forms::vbKeyHome, forms::vbCtrlMask);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.topRow(), 1);
    EXPECT_EQ(grid.selection(), (CellRange{1, 1, 1, 1}));
}

// AddItem and RemoveItem.

TEST_F(GridTest, AddItemAndRemoveItemShiftTheRowsBelow) {
    shape(4, 3);
    grid.setRowHeight(2, 500);
    grid.setRow(2);
    grid.addItem("x\ty\tz\textra", 1);
    EXPECT_EQ(dump(), "0,0 0,1 0,2|x y z|1,0 1,1 1,2|2,0 2,1 2,2|3,0 3,1 3,2");
    EXPECT_EQ(grid.rowHeight(3), 500);  // heights travel with their rows
    EXPECT_EQ(grid.row(), 2);           // the current row keeps its number
    EXPECT_EQ(grid.text(), "1,1");

    grid.addItem("last");
    EXPECT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.textMatrix(5, 0), "last");
    EXPECT_EQ(grid.textMatrix(5, 1), "");

    grid.removeItem(1);
    grid.removeItem(4);
    EXPECT_EQ(dump(), "0,0 0,1 0,2|1,0 1,1 1,2|2,0 2,1 2,2|3,0 3,1 3,2");
    EXPECT_EQ(grid.rowHeight(2), 500);

    EXPECT_THROW(grid.addItem("x", 5), rt::Error);
    grid.removeItem(3);
    grid.removeItem(0);
    EXPECT_EQ(dump(), "1,0 1,1 1,2|2,0 2,1 2,2");
    try {
        grid.removeItem(1);  // would leave only the fixed row
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), rt::ErrInvalidPropertyValue);
    }
}

TEST_F(GridTest, RemovingTheLastRowsPullsTheCurrentRowUp) {
    shape(4, 2);
    grid.setRow(3);
    int changes = 0;
    grid.RowColChange = [&] { ++changes; };
    grid.removeItem(3);
    EXPECT_EQ(grid.row(), 2);
    EXPECT_EQ(changes, 1);
}

// Scrolling.

TEST_F(GridTest, TopRowRunsOverTheNonFixedRowsAndFollowsFixedRows) {
    shape(10, 3);
    std::vector<int> scrolled;
    grid.Scroll = [&] { scrolled.push_back(grid.topRow()); };
    for (int top : {1, 9, 9, 5})
        grid.setTopRow(top);
    EXPECT_EQ(scrolled, (std::vector<int>{9, 5}));  // 1 was already the top row
    EXPECT_THROW(grid.setTopRow(0), rt::Error);
    EXPECT_THROW(grid.setTopRow(10), rt::Error);

    // Changing FixedRows keeps the number of rows scrolled away, within the grid.
    grid.setTopRow(2);
    grid.setFixedRows(3);
    EXPECT_EQ(grid.topRow(), 4);
    EXPECT_EQ(scrolled.back(), 4);
    grid.setFixedRows(0);
    EXPECT_EQ(grid.topRow(), 1);
    grid.setTopRow(9);
    grid.setFixedRows(5);
    EXPECT_EQ(grid.topRow(), 9);
    grid.setFixedRows(0);
    grid.setTopRow(0);
    EXPECT_EQ(grid.topRow(), 0);
}

// Cell styles.

TEST_F(GridTest, CellStylesAreKeptOnlyForStyledCellsAndMoveWithTheirRows) {
    shape(30, 40);
    const rt::Color red = rt::rgb(255, 0, 0);
    grid.setRow(5);
    grid.setCol(7);
    grid.setCellBackColor(red);
    grid.setCellFontBold(true);
    EXPECT_EQ(grid.styledCellCount(), 1u);
    EXPECT_EQ(grid.cellBackColor(), red);
    EXPECT_TRUE(grid.cellFontBold());
    grid.setCol(8);
    EXPECT_EQ(grid.cellBackColor(), grid.backColor());
    EXPECT_FALSE(grid.cellFontBold());
    EXPECT_EQ(grid.cellStyle(5, 8), nullptr);

    // FillStyle 1 styles the selection.
    grid.setFillStyle(forms::gridFillRepeat);
    select(10, 0, 11, 1);
    grid.setCellForeColor(red);
    EXPECT_EQ(grid.styledCellCount(), 5u);

    grid.removeItem(2);
    ASSERT_NE(grid.cellStyle(4, 7), nullptr);
    EXPECT_EQ(grid.cellStyle(4, 7)->backColor, red);
    EXPECT_EQ(grid.cellStyle(5, 7), nullptr);
    grid.addItem("", 0);
    EXPECT_NE(grid.cellStyle(5, 7), nullptr);
    EXPECT_NE(grid.cellStyle(11, 1), nullptr);

    grid.setRows(11);  // drops the styled rows 11 and beyond
    EXPECT_EQ(grid.styledCellCount(), 3u);
    grid.setCols(1);
    EXPECT_EQ(grid.styledCellCount(), 1u);
    EXPECT_THROW(grid.setCellFontSize(0), rt::Error);
}

// Properties by name.

struct NamedCase {
    const char* property;
    const char* value;
};

void PrintTo(const NamedCase& c, std::ostream* os) { *os << c.property << " = " << c.value; }

class GridByName : public GridTest, public ::testing::WithParamInterface<NamedCase> {};

TEST_P(GridByName, WritesAndReadsBack) {
    shape(5, 5);
    grid.setProperty(GetParam().property, GetParam().value);
    EXPECT_EQ(grid.property(GetParam().property), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridByName,
                         ::testing::Values(NamedCase{"Rows", "12"}, NamedCase{"Cols", "3"},
                                           NamedCase{"Row", "4"}, NamedCase{"col", "2"},
                                           NamedCase{"Text", "Team Totals"}, NamedCase{"ColWidth(2)", "1440"},
                                           NamedCase{"FillStyle", "1"}, NamedCase{"HighLight", "False"},
                                           NamedCase{"SelEndRow", "3"}),
                         [](const auto& tp) {
                             std::string n = tp.param.property;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(GridTest, ByNameTextGoesToTheCurrentCellAndEventsFire) {
    shape(5, 5);
    int changes = 0;
    grid.RowColChange = [&] { ++changes; };
    grid.setProperty("Row", "3");
    grid.setProperty("Col", "4");
    grid.setProperty("Text", "12");
    EXPECT_EQ(grid.textMatrix(3, 4), "12");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(grid.property("Clip"), "1,1");  // the selection stayed where it was
    try {
        (void)grid.property("ColWidth");
        FAIL();
    } catch (const rt::Error& e) {
        EXPECT_EQ(e.number(), 450);
    }
}

// Notes to the view.

class CellRecorder : public forms::ModelObserver {
public:
    void propertyChanged(forms::Control& control, std::string_view property) override {
        if (property == "Cells")
            cells.push_back(static_cast<Grid&>(control).changedCells());
        else
            others.emplace_back(property);
    }
    std::vector<CellRange> cells;
    std::vector<std::string> others;
};

class GridNotes : public GridTest {
protected:
    void SetUp() override {
        shape(30, 40);
        forms::addObserver(&recorder);
    }
    void TearDown() override { forms::removeObserver(&recorder); }
    CellRecorder recorder;
};

TEST_F(GridNotes, EachWriteNamesItsCellsOnlyWhenTheTextChanges) {
    grid.setRow(4);
    grid.setCol(6);
    grid.setText("4,6");  // unchanged
    grid.setText("12");
    grid.setTextMatrix(7, 2, "x");
    EXPECT_EQ(recorder.cells, (std::vector<CellRange>{{4, 6, 4, 6}, {7, 2, 7, 2}}));
    EXPECT_EQ(recorder.others, (std::vector<std::string>{"Row", "Col"}));
}

TEST_F(GridNotes, BlockWritesComeAsOneNote) {
    select(2, 3, 4, 5);
    grid.setClip("a\tb\tc\rd\te\tf\rg\th\ti");
    grid.setFillStyle(forms::gridFillRepeat);
    grid.setText("");
    grid.setFillStyle(forms::gridFillSingle);

    grid.beginUpdate();
    grid.setTextMatrix(1, 1, "p");
    grid.setTextMatrix(9, 0, "q");
    grid.beginUpdate();
    grid.setTextMatrix(3, 8, "r");
    grid.endUpdate();
    EXPECT_EQ(recorder.cells.size(), 2u);  // nothing until the outer update ends
    grid.endUpdate();

    EXPECT_EQ(recorder.cells, (std::vector<CellRange>{{2, 3, 4, 5}, {2, 3, 4, 5}, {1, 0, 9, 8}}));
}

// In a window: design values, array elements, focus and handler errors.

class FrmSheets : public forms::Form {
public:
    forms::TextBox txtNotes{this, "txtNotes"};
    forms::ControlArray<Grid> StatGrid{this, "StatGrid"};

    FrmSheets() : Form("frmSheets") {
        Grid& sheet = StatGrid.create(1);
        sheet.setFixedCols(0);
        sheet.setCols(4);
        sheet.setRows(3);
        sheet.setTextMatrix(0, 0, "#");
        sheet.setRow(2);
        sheet.setColWidth(3, 2000);
        FORMS_ON(StatGrid, RowColChange);
        FORMS_ON(StatGrid, GotFocus);
        FORMS_ON(StatGrid, MouseDown);
        FORMS_ON(StatGrid, Click);
    }
    void StatGrid_RowColChange(int index) {
        formstest::logEvent("StatGrid_RowColChange " + std::to_string(index) + " " +
                            std::to_string(StatGrid[index].row()));
        if (failOnMove) rt::raise(rt::ErrSubscript);
    }
    void StatGrid_GotFocus(int index) { formstest::logEvent("StatGrid_GotFocus " + std::to_string(index)); }
    void StatGrid_MouseDown(int index, int, int, float, float) {
        formstest::logEvent("StatGrid_MouseDown " + std::to_string(index));
    }
    void StatGrid_Click(int index) { formstest::logEvent("StatGrid_Click " + std::to_string(index)); }

    bool failOnMove = false;
};

using GridInWindow = formstest::FormsTest;

TEST_F(GridInWindow, DesignValuesFireNothingAndLoadedSheetsCopyTheShape) {
    forms::FormRef<FrmSheets> frm;
    FrmSheets& f = *frm;
    EXPECT_EQ(formstest::eventLog(), formstest::Log{});
    EXPECT_EQ(f.StatGrid[1].textMatrix(0, 0), "#");
    EXPECT_EQ(f.control("StatGrid", 1).property("Row"), "2");

    Grid& second = f.StatGrid.load(2);
    EXPECT_EQ(second.cols(), 4);
    EXPECT_EQ(second.rows(), 3);
    EXPECT_EQ(second.colWidth(3), 2000);
    EXPECT_EQ(second.textMatrix(0, 0), "");
    EXPECT_FALSE(second.visible());
}

TEST_F(GridInWindow, AClickTakesTheFocusFirstAndAHandlerErrorIsReported) {
    forms::FormRef<FrmSheets> frm;
    FrmSheets& f = *frm;
    f.show();
    ASSERT_EQ(f.activeControl(), &f.txtNotes);
    std::vector<int> reported;
    forms::setErrorReporter([&](const rt::Error& e) { reported.push_back(e.number()); });
    f.failOnMove = true;
    formstest::eventLog().clear();

    EXPECT_TRUE(f.StatGrid[1].userClickCell(1, 3));
    EXPECT_EQ(formstest::eventLog(), (formstest::Log{"StatGrid_GotFocus 1", "StatGrid_RowColChange 1 1",
                                                     "StatGrid_MouseDown 1", "StatGrid_Click 1"}));
    EXPECT_EQ(reported, std::vector<int>{rt::ErrSubscript});
    EXPECT_EQ(f.StatGrid[1].selection(), (CellRange{1, 3, 1, 3}));

    EXPECT_NO_THROW(f.StatGrid[1].setRow(0));
    EXPECT_EQ(f.StatGrid[1].row(), 0);

    f.hide();
    EXPECT_FALSE(f.StatGrid[1].userClickCell(2, 2));
    EXPECT_EQ(f.StatGrid[1].row(), 0);
}

}  // namespace
