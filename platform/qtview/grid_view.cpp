// The grid's view: a painted table of the model's cells (fixed rows and columns drawn as raised
// headers, the selection highlighted, the current cell framed) with Qt scroll bars. Clicks,
// drags, keys and scrolling go to the grid's own user entry points.
#include "platform/forms/grid.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/view.h"
#include "platform/qtview/views.h"

#include <qdrawutil.h>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace qtview {

namespace {

struct Cell {
    int row;
    int col;
};

// Paints the grid and answers which cell lies under a point.
class GridWidget : public QWidget {
public:
    GridWidget(QWidget* parent, forms::Grid& grid) : QWidget(parent), grid_(grid) {
        setAutoFillBackground(true);
        vbar = new QScrollBar(Qt::Vertical, this);
        hbar = new QScrollBar(Qt::Horizontal, this);
    }

    QScrollBar* vbar;
    QScrollBar* hbar;
    std::optional<forms::CellRange> dragging;  // the block under a drag not yet released

    // The cells that fit, with their pixel edges, from the fixed ones and then TopRow/LeftCol.
    std::vector<std::pair<int, QRect>> columns() const {
        return spans(grid_.cols(), grid_.fixedCols(), grid_.leftCol(), cellArea().width(),
                     [&](int c) { return toPixels(grid_.colWidth(c)); });
    }
    std::vector<std::pair<int, QRect>> rows() const {
        return spans(grid_.rows(), grid_.fixedRows(), grid_.topRow(), cellArea().height(),
                     [&](int r) { return toPixels(grid_.rowHeight(r)); });
    }
    std::optional<Cell> cellAt(QPoint at) const {
        std::optional<int> row, col;
        for (const auto& [r, span] : rows())
            if (at.y() >= span.left() && at.y() <= span.right()) row = r;
        for (const auto& [c, span] : columns())
            if (at.x() >= span.left() && at.x() <= span.right()) col = c;
        if (!row || !col) return std::nullopt;
        return Cell{*row, *col};
    }
    // The space for cells: the control less the scroll bars shown.
    QRect cellArea() const {
        QRect r = rect();
        if (vbar->isVisible()) r.setRight(r.right() - vbar->width());
        if (hbar->isVisible()) r.setBottom(r.bottom() - hbar->height());
        return r;
    }
    // Shows the bars the model allows where the cells do not fit.
    void layoutBars() {
        int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        bool wantV = (grid_.scrollBars() & 2) && !fits(true);
        bool wantH = (grid_.scrollBars() & 1) && !fits(false);
        vbar->setVisible(wantV);
        hbar->setVisible(wantH);
        vbar->setGeometry(width() - extent, 0, extent, height() - (wantH ? extent : 0));
        hbar->setGeometry(0, height() - extent, width() - (wantV ? extent : 0), extent);
        vbar->setRange(grid_.fixedRows(), std::max(grid_.fixedRows(), grid_.rows() - 1));
        hbar->setRange(grid_.fixedCols(), std::max(grid_.fixedCols(), grid_.cols() - 1));
        vbar->setValue(grid_.topRow());
        hbar->setValue(grid_.leftCol());
    }

protected:
    void resizeEvent(QResizeEvent*) override {
        QSignalBlocker v(vbar), h(hbar);
        layoutBars();
    }
    void paintEvent(QPaintEvent*) override;
    void wheelEvent(QWheelEvent* event) override {
        int steps = event->angleDelta().y() / 120;
        if (steps == 0 || !(grid_.scrollBars() & 2)) return;
        int top = std::clamp(grid_.topRow() - steps * 3, grid_.fixedRows(),
                             std::max(grid_.fixedRows(), grid_.rows() - 1));
        if (top != grid_.topRow()) grid_.userScroll(top, -1);
    }

private:
    template <class Size>
    static std::vector<std::pair<int, QRect>> spans(int count, int fixed, int first, int room, Size size) {
        // QRect as a 1-D span: left..right in pixels; the grid line follows each cell.
        std::vector<std::pair<int, QRect>> out;
        int at = 0;
        auto add = [&](int i) {
            int s = size(i);
            out.push_back({i, QRect(at, 0, s, 1)});
            at += s + 1;
        };
        for (int i = 0; i < std::min(fixed, count); ++i)
            add(i);
        for (int i = std::max(first, fixed); i < count && at < room; ++i)
            add(i);
        return out;
    }
    bool fits(bool vertical) const {
        int room = vertical ? height() : width();
        int used = 0;
        int count = vertical ? grid_.rows() : grid_.cols();
        for (int i = 0; i < count; ++i)
            used += (vertical ? toPixels(grid_.rowHeight(i)) : toPixels(grid_.colWidth(i))) +
                    grid_.gridLineWidth();
        return used <= room;
    }

    forms::Grid& grid_;
};

void GridWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect area = cellArea();
    p.setClipRect(area);
    const QPalette& pal = palette();
    QColor lineColor = pal.color(QPalette::Dark);
    QColor fixedBack = QApplication::palette().color(QPalette::Button);
    forms::CellRange selection = dragging ? *dragging : grid_.selection();
    bool lonely = selection.row1 == selection.row2 && selection.col1 == selection.col2 &&
                  selection.contains(grid_.row(), grid_.col());
    int line = grid_.gridLines() ? grid_.gridLineWidth() : 0;
    auto cols = columns();
    auto rowSpans = rows();
    int right = 0, bottom = 0;
    for (const auto& [r, ry] : rowSpans) {
        for (const auto& [c, cx] : cols) {
            QRect cell(cx.left(), ry.left(), cx.width(), ry.width());
            right = std::max(right, cell.right() + 1 + line);
            bottom = std::max(bottom, cell.bottom() + 1 + line);
            bool fixed = r < grid_.fixedRows() || c < grid_.fixedCols();
            const forms::CellStyle* style = grid_.cellStyle(r, c);
            QColor back = fixed ? fixedBack : pal.color(QPalette::Base);
            QColor fore =
                fixed ? QApplication::palette().color(QPalette::ButtonText) : pal.color(QPalette::Text);
            if (style && style->backColor) back = toQColor(*style->backColor, QApplication::palette());
            if (style && style->foreColor) fore = toQColor(*style->foreColor, QApplication::palette());
            if (!fixed && grid_.highLight() && !lonely && selection.contains(r, c)) {
                back = pal.color(QPalette::Highlight);
                fore = pal.color(QPalette::HighlightedText);
            }
            p.fillRect(cell.adjusted(0, 0, line, line), back);
            if (fixed)
                qDrawShadePanel(&p, cell.adjusted(0, 0, line, line), QApplication::palette(), false, 1);
            QFont font = p.font();
            if (style) {
                QFont f = this->font();
                if (style->fontName) f.setFamily(fontFamily(*style->fontName));
                if (style->fontSize)
                    f.setPixelSize(std::max(1, static_cast<int>(*style->fontSize * 96 / 72 + 0.5)));
                if (style->fontBold) f.setBold(*style->fontBold);
                if (style->fontItalic) f.setItalic(*style->fontItalic);
                if (style->fontUnderline) f.setUnderline(*style->fontUnderline);
                p.setFont(f);
            }
            int align = fixed ? grid_.fixedAlignment(c) : grid_.colAlignment(c);
            int flags = Qt::AlignVCenter | (align == forms::gridAlignRight    ? Qt::AlignRight
                                            : align == forms::gridAlignCenter ? Qt::AlignHCenter
                                                                              : Qt::AlignLeft);
            p.setPen(fore);
            p.drawText(cell.adjusted(2, 0, -2, 0), flags, toQ(grid_.textMatrix(r, c)));
            p.setFont(font);
            if (line > 0 && !fixed) {
                p.fillRect(QRect(cell.right() + 1, cell.top(), line, cell.height() + line), lineColor);
                p.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + line, line), lineColor);
            }
            if (r == grid_.row() && c == grid_.col() && !fixed && hasFocus()) {
                QPen focus(fore, 1, Qt::DotLine);
                p.setPen(focus);
                p.drawRect(cell.adjusted(1, 1, -2, -2));
            }
        }
    }
    // The space past the last cell.
    QColor empty = pal.color(QPalette::Dark);
    p.fillRect(QRect(right, 0, area.width() - right, area.height()), empty);
    p.fillRect(QRect(0, bottom, std::min(right, area.width()), area.height() - bottom), empty);
}

class GridView : public ControlView {
public:
    GridView(FormView& owner, forms::Grid& grid) : ControlView(owner, grid), grid_(grid) {}

protected:
    QWidget* create(QWidget* parent) override {
        widget = new GridWidget(parent, grid_);
        auto scrolled = [this] {
            if (owner().view().applying()) return;
            grid_.userScroll(widget->vbar->isVisible() ? widget->vbar->value() : -1,
                             widget->hbar->isVisible() ? widget->hbar->value() : -1);
        };
        QObject::connect(widget->vbar, &QScrollBar::valueChanged, widget, scrolled);
        QObject::connect(widget->hbar, &QScrollBar::valueChanged, widget, scrolled);
        return widget;
    }
    bool apply(std::string_view property) override {
        if (property == "Left" || property == "Top" || property == "Visible" || property == "Enabled" ||
            property == "Font" || property == "Container")
            return false;
        if (property == "BackColor" || property == "ForeColor") applyColors();
        QSignalBlocker v(widget->vbar), h(widget->hbar);
        if (property == "Width" || property == "Height") place();
        widget->layoutBars();
        widget->update();
        return true;
    }
    void applyAll() override { apply("Rows"); }
    // A click is a press and a release on one cell; a drag across cells selects the block.
    bool customMouse(QWidget* watched, QMouseEvent* event) override {
        if (watched != widget) return false;
        std::optional<Cell> cell = widget->cellAt(event->position().toPoint());
        int button = mouseButton(event->button());
        int shift = shiftMask(event->modifiers());
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                if (!cell) return false;
                if (button != forms::vbLeftButton) {
                    grid_.userClickCell(cell->row, cell->col, button, shift);
                    return true;
                }
                press_ = cell;
                widget->dragging = forms::CellRange{cell->row, cell->col, cell->row, cell->col};
                widget->update();
                return true;
            case QEvent::MouseMove:
                if (!press_ || !cell) return press_.has_value();
                widget->dragging =
                    forms::CellRange{std::min(press_->row, cell->row), std::min(press_->col, cell->col),
                                     std::max(press_->row, cell->row), std::max(press_->col, cell->col)};
                widget->update();
                return true;
            case QEvent::MouseButtonDblClick:
                // The second press of a double click: DblClick now, a release without Click next.
                if (!cell) return false;
                press_.reset();
                widget->dragging.reset();
                secondPress_ = cell;
                grid_.userSecondPress();
                return true;
            case QEvent::MouseButtonRelease: {
                if (secondPress_) {
                    Cell at = *secondPress_;
                    secondPress_.reset();
                    grid_.userReleaseCell(at.row, at.col, forms::vbLeftButton, shift, false);
                    return true;
                }
                if (!press_) return false;
                Cell from = *press_;
                press_.reset();
                widget->dragging.reset();
                widget->update();
                if (!cell || (cell->row == from.row && cell->col == from.col))
                    grid_.userClickCell(from.row, from.col, forms::vbLeftButton, shift);
                else
                    grid_.userSelectRange(from.row, from.col, cell->row, cell->col);
                return true;
            }
            default: return false;
        }
    }

private:
    forms::Grid& grid_;
    GridWidget* widget = nullptr;
    std::optional<Cell> press_;
    std::optional<Cell> secondPress_;  // the cell of a double click's second press, until its release
};

}  // namespace

std::unique_ptr<ControlView> makeGridView(FormView& owner, forms::Control& control) {
    if (auto* g = dynamic_cast<forms::Grid*>(&control)) return std::make_unique<GridView>(owner, *g);
    return nullptr;
}

}  // namespace qtview
