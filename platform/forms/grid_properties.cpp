// The grid's properties by name. Per-column and per-row properties take their index
// ("ColWidth(2)"), TextMatrix its row and column ("TextMatrix(3,4)"); without them they raise 450
// as the original's wrong number of arguments.
#include "platform/forms/grid.h"

#include "platform/rt/error.h"

namespace forms {

namespace {
using Row = PropertyTable<Control>::Row;
constexpr int ErrWrongArguments = 450;

Row indexed(std::string_view name, int (Grid::*getter)(int) const, void (Grid::*setter)(int, int)) {
    Row row{name, [](const Control&) -> std::string { rt::raise(ErrWrongArguments); },
            [](Control&, std::string_view) { rt::raise(ErrWrongArguments); }};
    row.getAt = [getter](const Control& c, int i) {
        return toPropertyText((static_cast<const Grid&>(c).*getter)(i));
    };
    row.setAt = [setter](Control& c, int i, std::string_view text) {
        (static_cast<Grid&>(c).*setter)(i, fromPropertyText<int>(text));
    };
    return row;
}

Row textMatrixRow() {
    Row row{"TextMatrix", [](const Control&) -> std::string { rt::raise(ErrWrongArguments); },
            [](Control&, std::string_view) { rt::raise(ErrWrongArguments); }};
    row.getAt2 = [](const Control& c, int r, int col) {
        return static_cast<const Grid&>(c).textMatrix(r, col);
    };
    row.setAt2 = [](Control& c, int r, int col, std::string_view text) {
        static_cast<Grid&>(c).setTextMatrix(r, col, std::string(text));
    };
    return row;
}
}  // namespace

const PropertyTable<Control>& Grid::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Rows", &Grid::rows, &Grid::setRows),
            prop<Control>("Cols", &Grid::cols, &Grid::setCols),
            prop<Control>("FixedRows", &Grid::fixedRows, &Grid::setFixedRows),
            prop<Control>("FixedCols", &Grid::fixedCols, &Grid::setFixedCols),
            prop<Control>("Row", &Grid::row, &Grid::setRow),
            prop<Control>("Col", &Grid::col, &Grid::setCol),
            prop<Control>("Text", &Grid::text, &Grid::setText),
            textMatrixRow(),
            Row{"Clip", [](const Control& c) { return static_cast<const Grid&>(c).clip(); },
                [](Control& c, std::string_view t) { static_cast<Grid&>(c).setClip(t); }},
            prop<Control>("FillStyle", &Grid::fillStyle, &Grid::setFillStyle),
            prop<Control>("SelStartRow", &Grid::selStartRow, &Grid::setSelStartRow),
            prop<Control>("SelEndRow", &Grid::selEndRow, &Grid::setSelEndRow),
            prop<Control>("SelStartCol", &Grid::selStartCol, &Grid::setSelStartCol),
            prop<Control>("SelEndCol", &Grid::selEndCol, &Grid::setSelEndCol),
            prop<Control>("HighLight", &Grid::highLight, &Grid::setHighLight),
            prop<Control>("TopRow", &Grid::topRow, &Grid::setTopRow),
            prop<Control>("LeftCol", &Grid::leftCol, &Grid::setLeftCol),
            indexed("ColWidth", &Grid::colWidth, &Grid::setColWidth),
            indexed("RowHeight", &Grid::rowHeight, &Grid::setRowHeight),
            indexed("ColAlignment", &Grid::colAlignment, &Grid::setColAlignment),
            indexed("FixedAlignment", &Grid::fixedAlignment, &Grid::setFixedAlignment),
            prop<Control>("GridLines", &Grid::gridLines, &Grid::setGridLines),
            prop<Control>("GridLineWidth", &Grid::gridLineWidth, &Grid::setGridLineWidth),
            prop<Control>("ScrollBars", &Grid::scrollBars, &Grid::setScrollBars),
            prop<Control>("CellBackColor", &Grid::cellBackColor, &Grid::setCellBackColor),
            prop<Control>("CellForeColor", &Grid::cellForeColor, &Grid::setCellForeColor),
            prop<Control>("CellFontName", &Grid::cellFontName, &Grid::setCellFontName),
            prop<Control>("CellFontSize", &Grid::cellFontSize, &Grid::setCellFontSize),
            prop<Control>("CellFontBold", &Grid::cellFontBold, &Grid::setCellFontBold),
            prop<Control>("CellFontItalic", &Grid::cellFontItalic, &Grid::setCellFontItalic),
            prop<Control>("CellFontUnderline", &Grid::cellFontUnderline, &Grid::setCellFontUnderline),
        });
    return table;
}

const PropertyTable<Control>& Grid::propertyTable() const { return properties(); }

}  // namespace forms
