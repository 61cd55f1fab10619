// Views of the list family: list boxes and file lists (QListWidget), combo boxes and the drive
// list (QComboBox), and the folder list. The model owns items, the current item and selections;
// a press picks through the model (userSelect), and the widgets only show the result.
#include "platform/forms/combo_box.h"
#include "platform/forms/file_controls.h"
#include "platform/forms/list_box.h"
#include "platform/qtview/form_view.h"
#include "platform/qtview/mapping.h"
#include "platform/qtview/view.h"
#include "platform/qtview/views.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <functional>

namespace qtview {

namespace {

// Brings a shown list in line with the model's with the fewest edits: the common head and tail
// stay, the middle is replaced. One AddItem costs one insertion, not a refill.
struct ShownList {
    std::function<int()> count;
    std::function<QString(int)> text;
    std::function<void(int, const QString&)> insert;
    std::function<void(int)> remove;
    std::function<void(int, const QString&)> set;
};

void syncItems(const ShownList& shown, const std::vector<QString>& wanted) {
    int have = shown.count();
    int want = static_cast<int>(wanted.size());
    int head = 0;
    while (head < have && head < want && shown.text(head) == wanted[static_cast<std::size_t>(head)])
        ++head;
    int tail = 0;
    while (tail < have - head && tail < want - head &&
           shown.text(have - 1 - tail) == wanted[static_cast<std::size_t>(want - 1 - tail)])
        ++tail;
    int oldMiddle = have - head - tail;
    int newMiddle = want - head - tail;
    int common = std::min(oldMiddle, newMiddle);
    for (int i = 0; i < common; ++i)
        shown.set(head + i, wanted[static_cast<std::size_t>(head + i)]);
    for (int i = common; i < oldMiddle; ++i)
        shown.remove(head + common);
    for (int i = common; i < newMiddle; ++i)
        shown.insert(head + i, wanted[static_cast<std::size_t>(head + i)]);
}

template <class ListModel>
std::vector<QString> modelItems(const ListModel& list) {
    std::vector<QString> out;
    out.reserve(static_cast<std::size_t>(list.listCount()));
    for (int i = 0; i < list.listCount(); ++i)
        out.push_back(toQ(list.list(i)));
    return out;
}

ShownList shownList(QListWidget* w) {
    return {[w] { return w->count(); }, [w](int i) { return w->item(i)->text(); },
            [w](int i, const QString& t) { w->insertItem(i, t); }, [w](int i) { delete w->takeItem(i); },
            [w](int i, const QString& t) { w->item(i)->setText(t); }};
}

ShownList shownList(QComboBox* w) {
    return {[w] { return w->count(); }, [w](int i) { return w->itemText(i); },
            [w](int i, const QString& t) { w->insertItem(i, t); }, [w](int i) { w->removeItem(i); },
            [w](int i, const QString& t) { w->setItemText(i, t); }};
}

// ---- list boxes and file lists ----

class ListView : public ControlView {
public:
    ListView(FormView& owner, forms::ListControl& list) : ControlView(owner, list), list_(list) {}

protected:
    QWidget* create(QWidget* parent) override {
        widget = new QListWidget(parent);
        widget->setSelectionMode(QAbstractItemView::NoSelection);
        widget->setUniformItemSizes(true);
        watch(widget->viewport());
        // The scroll bar is Qt's; where it lands is the model's TopIndex.
        QObject::connect(widget->verticalScrollBar(), &QScrollBar::valueChanged, widget, [this] {
            if (owner().view().applying()) return;
            QListWidgetItem* top = widget->itemAt(QPoint(2, 2));
            int row = top ? widget->row(top) : 0;
            if (row != list_.topIndex()) forms::dispatch([&] { list_.setTopIndex(row); });
        });
        return widget;
    }
    bool apply(std::string_view property) override {
        if (property == "List") {
            syncItems(shownList(widget), modelItems(list_));
            applyMarks();
        } else if (property == "ListIndex" || property == "Selected" || property == "MultiSelect" ||
                   property == "Style") {
            applyMarks();
        } else if (property == "TopIndex") {
            if (QListWidgetItem* item = widget->item(list_.topIndex()))
                widget->scrollToItem(item, QAbstractItemView::PositionAtTop);
        } else if (property == "Columns") {
            applyColumns();
        } else {
            return false;
        }
        return true;
    }
    void applyAll() override {
        apply("List");
        applyColumns();
        apply("TopIndex");
    }
    void pressed(QMouseEvent* event, QPoint) override {
        if (event->button() != Qt::LeftButton) return;
        QPoint at = widget->viewport()->mapFromGlobal(event->globalPosition().toPoint());
        QListWidgetItem* item = widget->itemAt(at);
        if (!item) return;
        int row = widget->row(item);
        // A press on an item's check box checks it; elsewhere it picks the item.
        auto* box = dynamic_cast<forms::ListBox*>(&list_);
        if (box && box->style() == 1 && at.x() - widget->visualItemRect(item).left() < checkWidth()) {
            box->userCheck(row);
            return;
        }
        list_.userSelect(row, shiftMask(event->modifiers()));
    }
    bool releaseClicks() const override { return false; }

private:
    const auto* listBox() const { return dynamic_cast<const forms::ListBox*>(&list_); }
    const auto* fileList() const { return dynamic_cast<const forms::FileListBox*>(&list_); }
    int checkWidth() const { return widget->style()->pixelMetric(QStyle::PM_IndicatorWidth) + 6; }
    bool checkBoxes() const { return listBox() && listBox()->style() == 1; }
    bool flagged(int i) const {
        if (listBox()) return listBox()->selected(i);
        if (fileList()) return fileList()->selected(i);
        return false;
    }
    int multiSelect() const {
        if (listBox()) return listBox()->multiSelect();
        if (fileList()) return fileList()->multiSelect();
        return 0;
    }
    // The current item and the selection flags (check marks in a check-box list).
    void applyMarks() {
        bool boxes = checkBoxes();
        bool multi = multiSelect() != 0 && !boxes;
        for (int i = 0; i < widget->count(); ++i) {
            QListWidgetItem* item = widget->item(i);
            if (boxes) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(flagged(i) ? Qt::Checked : Qt::Unchecked);
            } else if (item->flags() & Qt::ItemIsUserCheckable) {
                item->setData(Qt::CheckStateRole, QVariant());
                item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
            }
        }
        // Qt draws selected items highlighted; the selection mode only matters to Qt's own input.
        widget->setSelectionMode(QAbstractItemView::MultiSelection);
        for (int i = 0; i < widget->count(); ++i)
            widget->item(i)->setSelected(multi ? flagged(i) : i == list_.listIndex());
        if (list_.listIndex() >= 0) widget->setCurrentRow(list_.listIndex(), QItemSelectionModel::NoUpdate);
        widget->setSelectionMode(QAbstractItemView::NoSelection);
    }
    // Columns: items run down each column and on into the next.
    void applyColumns() {
        int columns = listBox() ? listBox()->columns() : 0;
        widget->setFlow(QListView::TopToBottom);
        widget->setWrapping(columns > 0);
        widget->setGridSize(columns > 0 ? QSize(std::max(1, widget->viewport()->width() / columns),
                                                widget->fontMetrics().height() + 2)
                                        : QSize());
    }

    forms::ListControl& list_;
    QListWidget* widget = nullptr;
};

// ---- folder list ----

class DirView : public ControlView {
public:
    DirView(FormView& owner, forms::DirListBox& dirs) : ControlView(owner, dirs), dirs_(dirs) {}

protected:
    QWidget* create(QWidget* parent) override {
        widget = new QListWidget(parent);
        widget->setSelectionMode(QAbstractItemView::NoSelection);
        watch(widget->viewport());
        return widget;
    }
    bool apply(std::string_view property) override {
        if (property != "Path" && property != "List" && property != "ListIndex") return false;
        applyAll();
        return true;
    }
    // The path's folders from the root down, open, then its subfolders, each indented a step more.
    void applyAll() override {
        int up = levels();
        std::vector<QString> rows;
        for (int i = -up; i < dirs_.listCount(); ++i) {
            int depth = i < 0 ? up + i : up;
            rows.push_back(QString(depth * 2, QChar(' ')) + leaf(dirs_.list(i)));
        }
        syncItems(shownList(widget), rows);
        QIcon open = widget->style()->standardIcon(QStyle::SP_DirOpenIcon);
        QIcon closed = widget->style()->standardIcon(QStyle::SP_DirClosedIcon);
        for (int r = 0; r < widget->count(); ++r) {
            widget->item(r)->setIcon(r < up ? open : closed);
            widget->item(r)->setSelected(r == dirs_.listIndex() + up);
        }
        widget->setSelectionMode(QAbstractItemView::NoSelection);
    }
    void pressed(QMouseEvent* event, QPoint) override {
        if (int index = indexAt(event); index != kNone) dirs_.userSelect(index);
    }
    void doubleClicked(QPoint) override {
        QPoint at = widget->viewport()->mapFromGlobal(QCursor::pos());
        QListWidgetItem* item = widget->itemAt(at);
        if (item) dirs_.userOpen(widget->row(item) - levels());
    }
    bool releaseClicks() const override { return false; }

private:
    static constexpr int kNone = -1000000;
    int levels() const {
        int n = 0;
        while (!dirs_.list(-(n + 1)).empty())
            ++n;
        return n;
    }
    static QString leaf(const std::string& path) {
        QString p = toQ(path);
        while (p.size() > 1 && p.endsWith(QChar('/')))
            p.chop(1);
        int slash = static_cast<int>(p.lastIndexOf(QChar('/')));
        return slash >= 0 && p.size() > 1 ? p.mid(slash + 1) : p;
    }
    int indexAt(QMouseEvent* event) const {
        if (event->button() != Qt::LeftButton) return kNone;
        QListWidgetItem* item =
            widget->itemAt(widget->viewport()->mapFromGlobal(event->globalPosition().toPoint()));
        return item ? widget->row(item) - levels() : kNone;
    }

    forms::DirListBox& dirs_;
    QListWidget* widget = nullptr;
};

// ---- combo boxes and the drive list ----

class ComboView : public ControlView {
public:
    ComboView(FormView& owner, forms::ListControl& list) : ControlView(owner, list), list_(list) {}

protected:
    QWidget* create(QWidget* parent) override {
        widget = new QComboBox(parent);
        widget->setInsertPolicy(QComboBox::NoInsert);
        // A choice in the open list is the user's pick; typing never reaches the widget.
        QObject::connect(widget, &QComboBox::activated, widget,
                         [this](int index) { list_.userSelect(index); });
        applyStyle();
        return widget;
    }
    bool apply(std::string_view property) override {
        if (property == "List") {
            syncItems(shownList(widget), modelItems(list_));
            applyCurrent();
        } else if (property == "ListIndex" || property == "Text" || property == "SelStart" ||
                   property == "SelLength") {
            applyCurrent();
        } else if (property == "Style") {
            applyStyle();
            applyCurrent();
        } else if (property == "Locked") {
            if (widget->lineEdit() && combo()) widget->lineEdit()->setReadOnly(combo()->locked());
        } else {
            return false;
        }
        return true;
    }
    void applyAll() override { apply("List"); }
    // The press opens the list, except on an editable combo's text. A combo box's list opens
    // when the model says so, after DropDown.
    void pressed(QMouseEvent* event, QPoint at) override {
        if (event->button() != Qt::LeftButton || widget->view()->isVisible()) return;
        if (widget->lineEdit() && widget->lineEdit()->geometry().contains(at)) return;
        if (combo())
            combo()->userDropDown();
        else
            widget->showPopup();
    }
    void command(std::string_view what) override {
        if (what != "DropDown") {
            ControlView::command(what);
        } else if (!widget->view()->isVisible()) {
            widget->showPopup();
        }
    }
    bool qtSeesMouse(QWidget* watched) const override { return watched == widget->lineEdit(); }
    bool releaseClicks() const override { return false; }

private:
    forms::ComboBox* combo() const { return dynamic_cast<forms::ComboBox*>(&list_); }
    void applyStyle() {
        bool editable = combo() && combo()->style() != 2;
        if (editable == widget->isEditable()) return;
        widget->setEditable(editable);
        if (QLineEdit* edit = widget->lineEdit()) {
            edit->setContextMenuPolicy(Qt::NoContextMenu);
            watch(edit);
            QObject::connect(edit, &QLineEdit::selectionChanged, edit, [this] { pushSelection(); });
            QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [this] { pushSelection(); });
        }
    }
    void applyCurrent() {
        QSignalBlocker blockEdit(widget->lineEdit());
        widget->setCurrentIndex(list_.listIndex());
        forms::ComboBox* c = combo();
        if (!c || !widget->lineEdit()) return;
        QLineEdit* edit = widget->lineEdit();
        if (edit->text() != toQ(c->text())) edit->setText(toQ(c->text()));
        if (pushing_) return;
        int from = qtPosition(c->text(), c->selStart(), false);
        int to = qtPosition(c->text(), c->selStart() + c->selLength(), false);
        if (to > from)
            edit->setSelection(from, to - from);
        else
            edit->setCursorPosition(from);
    }
    void pushSelection() {
        forms::ComboBox* c = combo();
        QLineEdit* edit = widget->lineEdit();
        if (!c || !edit || owner().view().applying()) return;
        int caret = edit->cursorPosition();
        int anchor = edit->hasSelectedText()
                         ? (edit->selectionStart() == caret ? edit->selectionEnd() : edit->selectionStart())
                         : caret;
        int from = modelPosition(c->text(), std::min(anchor, caret), false);
        int to = modelPosition(c->text(), std::max(anchor, caret), false);
        if (from == c->selStart() && to - from == c->selLength()) return;
        // SelStart alone collapses the selection: the widget keeps its own until both are in.
        pushing_ = true;
        forms::dispatch([&] {
            c->setSelStart(from);
            c->setSelLength(to - from);
        });
        pushing_ = false;
    }

    forms::ListControl& list_;
    QComboBox* widget = nullptr;
    bool pushing_ = false;
};

}  // namespace

std::unique_ptr<ControlView> makeListView(FormView& owner, forms::Control& control) {
    if (auto* c = dynamic_cast<forms::ComboBox*>(&control)) return std::make_unique<ComboView>(owner, *c);
    if (auto* c = dynamic_cast<forms::DriveListBox*>(&control)) return std::make_unique<ComboView>(owner, *c);
    if (auto* c = dynamic_cast<forms::DirListBox*>(&control)) return std::make_unique<DirView>(owner, *c);
    if (auto* c = dynamic_cast<forms::ListControl*>(&control)) return std::make_unique<ListView>(owner, *c);
    return nullptr;
}

}  // namespace qtview
