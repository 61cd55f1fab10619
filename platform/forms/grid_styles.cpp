// Per-cell styles of the grid, kept only for the cells the product styled.
#include "platform/forms/grid.h"

#include "platform/rt/error.h"

namespace forms {

const CellStyle* Grid::cellStyle(int row, int col) const {
    if (styles_.empty()) return nullptr;
    auto it = styles_.find(keyOf(row, col));
    return it == styles_.end() ? nullptr : &it->second;
}

template <class V>
void Grid::setStyleField(std::optional<V> CellStyle::*field, V value) {
    CellRange t = writeTarget();
    beginUpdate();
    for (int r = t.row1; r <= t.row2; ++r) {
        for (int c = t.col1; c <= t.col2; ++c) {
            std::optional<V>& slot = styles_[keyOf(r, c)].*field;
            if (slot == value) continue;
            slot = value;
            cellsChanged({r, c, r, c});
        }
    }
    endUpdate();
}

rt::Color Grid::cellBackColor() const {
    const CellStyle* s = currentStyle();
    return s && s->backColor ? *s->backColor : backColor();
}

void Grid::setCellBackColor(rt::Color color) { setStyleField(&CellStyle::backColor, color); }

rt::Color Grid::cellForeColor() const {
    const CellStyle* s = currentStyle();
    return s && s->foreColor ? *s->foreColor : foreColor();
}

void Grid::setCellForeColor(rt::Color color) { setStyleField(&CellStyle::foreColor, color); }

std::string Grid::cellFontName() const {
    const CellStyle* s = currentStyle();
    return s && s->fontName ? *s->fontName : font().name;
}

void Grid::setCellFontName(std::string name) { setStyleField(&CellStyle::fontName, std::move(name)); }

float Grid::cellFontSize() const {
    const CellStyle* s = currentStyle();
    return s && s->fontSize ? *s->fontSize : font().size;
}

void Grid::setCellFontSize(float size) {
    if (size <= 0) rt::raise(rt::ErrInvalidPropertyValue);
    setStyleField(&CellStyle::fontSize, size);
}

bool Grid::cellFontBold() const {
    const CellStyle* s = currentStyle();
    return s && s->fontBold ? *s->fontBold : font().bold;
}

void Grid::setCellFontBold(bool on) { setStyleField(&CellStyle::fontBold, on); }

bool Grid::cellFontItalic() const {
    const CellStyle* s = currentStyle();
    return s && s->fontItalic ? *s->fontItalic : font().italic;
}

void Grid::setCellFontItalic(bool on) { setStyleField(&CellStyle::fontItalic, on); }

bool Grid::cellFontUnderline() const {
    const CellStyle* s = currentStyle();
    return s && s->fontUnderline ? *s->fontUnderline : font().underline;
}

void Grid::setCellFontUnderline(bool on) { setStyleField(&CellStyle::fontUnderline, on); }

void Grid::shiftStyles(int fromRow, int by) {
    if (styles_.empty()) return;
    // A removed row's styles go with it; the rows below it (or from an inserted row on) move.
    if (by < 0)
        styles_.erase(styles_.lower_bound(keyOf(fromRow, 0)), styles_.lower_bound(keyOf(fromRow + 1, 0)));
    std::map<Key, CellStyle> moved;
    auto it = styles_.lower_bound(keyOf(by < 0 ? fromRow + 1 : fromRow, 0));
    while (it != styles_.end()) {
        moved.emplace(keyOf(rowOf(it->first) + by, colOf(it->first)), std::move(it->second));
        it = styles_.erase(it);
    }
    styles_.merge(moved);
}

void Grid::dropStylesOutside() {
    if (styles_.empty()) return;
    styles_.erase(styles_.lower_bound(keyOf(rows(), 0)), styles_.end());
    std::erase_if(styles_, [this](const auto& entry) { return colOf(entry.first) >= cols_; });
}

}  // namespace forms
