#include "platform/forms/list_items.h"

#include "platform/forms/ui_driver.h"
#include "platform/forms/validate.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"
#include "platform/rt/utf8.h"

#include <algorithm>
#include <numeric>

namespace forms {

namespace {
[[noreturn]] void badIndex() { rt::raise(ErrInvalidArrayIndex, "Invalid property array index"); }

int compareFolded(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        char32_t x = rt::lcaseChar(rt::utf8::next(a, i));
        char32_t y = rt::lcaseChar(rt::utf8::next(b, j));
        if (x != y) return x < y ? -1 : 1;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

char32_t firstFolded(std::string_view text) {
    std::size_t i = 0;
    return text.empty() ? 0 : rt::lcaseChar(rt::utf8::next(text, i));
}
}  // namespace

bool listItemLess(std::string_view a, std::string_view b) {
    // Command entries ("<Browse>", "<New>") stand before the names, as the original's lists put them.
    const bool commandA = a.starts_with('<'), commandB = b.starts_with('<');
    if (commandA != commandB) return commandA;
    int c = compareFolded(a, b);
    if (c != 0) return c < 0;
    // UTF-8 byte order is code point order.
    return a < b;
}

ListControl::ListControl(Form* form, std::string name) : Control(form, std::move(name)) {
    setBackColor(rt::syscolor::WindowBackground);
    setForeColor(rt::syscolor::WindowText);
}

std::string ListControl::list(int index) const {
    if (index < 0 || index >= listCount()) return {};
    return items_[static_cast<std::size_t>(index)].text;
}

void ListControl::checkItem(int index) const {
    if (index < 0 || index >= listCount()) badIndex();
}

int ListControl::findExact(std::string_view text) const {
    for (int i = 0; i < listCount(); ++i)
        if (compareFolded(items_[static_cast<std::size_t>(i)].text, text) == 0) return i;
    return -1;
}

void ListControl::setListIndex(int index) {
    detail::checkRange(index, -1, listCount() - 1);
    if (index == listIndex_) return;
    moveCurrent(index);
    if (multiSelect_ != 0 && index >= 0) setFlag(index, true);
    listIndexMoved();
    fireListEvent();
}

void ListControl::setListIndexQuietly(int index) {
    if (index != listIndex_) moveCurrent(index);
}

void ListControl::moveCurrent(int index) {
    listIndex_ = index;
    changed("ListIndex");
    keepVisible();
}

int ListControl::visibleRows() const {
    int row = std::max(1, driver().textHeight(font()));
    return std::max(1, (height() - 60) / row);
}

void ListControl::keepVisible() {
    if (listIndex_ < 0) return;
    int rows = visibleRows();
    int top = topIndex_;
    if (listIndex_ < top) top = listIndex_;
    if (listIndex_ >= top + rows) top = listIndex_ - rows + 1;
    assign(topIndex_, top, "TopIndex");
}

void ListControl::clampTop() {
    assign(topIndex_, std::clamp(topIndex_, 0, std::max(0, listCount() - 1)), "TopIndex");
}

void ListControl::setTopIndex(int index) {
    if (index < 0 || index >= std::max(1, listCount())) rt::raise(rt::ErrInvalidPropertyValue);
    assign(topIndex_, index, "TopIndex");
}

void ListControl::addItem(std::string text) { addItem(std::move(text), listCount()); }

void ListControl::addItem(std::string text, int index) {
    if (sorted_) {
        // A sorted list keeps its order whatever index the caller names.
        auto at =
            std::upper_bound(items_.begin(), items_.end(), text,
                             [](const std::string& t, const Item& it) { return listItemLess(t, it.text); });
        index = static_cast<int>(at - items_.begin());
    } else if (index < 0 || index > listCount()) {
        rt::raise(rt::ErrInvalidCall);
    }
    items_.insert(items_.begin() + index, Item{std::move(text)});
    newIndex_ = index;
    if (listIndex_ >= index) {
        ++listIndex_;
        changed("ListIndex");
    }
    if (anchor_ >= index) ++anchor_;
    changed("List");
    itemsEdited();
}

void ListControl::removeItem(int index) {
    if (index < 0 || index >= listCount()) rt::raise(rt::ErrInvalidCall);
    items_.erase(items_.begin() + index);
    newIndex_ = -1;
    if (listIndex_ == index) {
        listIndex_ = -1;
        changed("ListIndex");
    } else if (listIndex_ > index) {
        --listIndex_;
        changed("ListIndex");
    }
    if (anchor_ == index) anchor_ = -1;
    if (anchor_ > index) --anchor_;
    clampTop();
    changed("List");
    itemsEdited();
}

void ListControl::clear() {
    bool hadItems = !items_.empty();
    items_.clear();
    newIndex_ = -1;
    anchor_ = -1;
    assign(listIndex_, -1, "ListIndex");
    assign(topIndex_, 0, "TopIndex");
    if (hadItems) changed("List");
    itemsEdited();
}

void ListControl::forgetItems() {
    items_.clear();
    listIndex_ = newIndex_ = anchor_ = -1;
    topIndex_ = 0;
}

void ListControl::setItems(std::vector<std::string> texts) {
    items_.clear();
    for (auto& t : texts)
        items_.push_back(Item{std::move(t)});
    newIndex_ = -1;
    anchor_ = -1;
    assign(listIndex_, -1, "ListIndex");
    assign(topIndex_, 0, "TopIndex");
    changed("List");
    itemsEdited();
}

void ListControl::setList(int index, std::string text) {
    checkItem(index);
    if (assign(items_[static_cast<std::size_t>(index)].text, std::move(text), "List")) itemsEdited();
}

std::int32_t ListControl::itemData(int index) const {
    checkItem(index);
    return items_[static_cast<std::size_t>(index)].data;
}

void ListControl::setItemData(int index, std::int32_t data) {
    checkItem(index);
    assign(items_[static_cast<std::size_t>(index)].data, data, "ItemData");
}

void ListControl::setSorted(bool on) {
    if (!assign(sorted_, on, "Sorted") || !on || items_.empty()) return;
    std::vector<std::size_t> order(items_.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return listItemLess(items_[a].text, items_[b].text);
    });
    std::vector<Item> sortedItems;
    int current = -1;
    for (std::size_t k = 0; k < order.size(); ++k) {
        sortedItems.push_back(std::move(items_[order[k]]));
        if (static_cast<int>(order[k]) == listIndex_) current = static_cast<int>(k);
    }
    items_ = std::move(sortedItems);
    newIndex_ = -1;
    anchor_ = -1;
    assign(listIndex_, current, "ListIndex");
    changed("List");
    itemsEdited();
}

void ListControl::setMultiSelect(int mode) {
    detail::checkRange(mode, 0, 2);
    if (mode == multiSelect_) return;
    bool flagsBefore = usesFlags();
    multiSelect_ = mode;
    changed("MultiSelect");
    if (flagsBefore != usesFlags()) {
        // The flags start from the single selection, and end there.
        for (std::size_t i = 0; i < items_.size(); ++i)
            items_[i].selected = static_cast<int>(i) == listIndex_;
        changed("Selected");
    }
}

void ListControl::setCheckBoxes(bool on) {
    if (on == checkBoxes_) return;
    checkBoxes_ = on;
    for (auto& it : items_)
        it.selected = false;
    changed("Selected");
}

bool ListControl::selected(int index) const {
    checkItem(index);
    return usesFlags() ? items_[static_cast<std::size_t>(index)].selected : index == listIndex_;
}

int ListControl::selCount() const {
    if (!usesFlags()) return listIndex_ >= 0 ? 1 : 0;
    return static_cast<int>(
        std::count_if(items_.begin(), items_.end(), [](const Item& it) { return it.selected; }));
}

bool ListControl::setFlag(int index, bool on) {
    bool& flag = items_[static_cast<std::size_t>(index)].selected;
    if (flag == on) return false;
    flag = on;
    changed("Selected");
    return true;
}

void ListControl::setSelected(int index, bool on) {
    checkItem(index);
    if (!usesFlags()) {
        if (on)
            setListIndex(index);
        else if (index == listIndex_)
            setListIndex(-1);
        return;
    }
    if (!setFlag(index, on)) return;
    if (checkBoxes_)
        fireItemCheck(index);
    else
        fire(Click);
}

void ListControl::toggleFlag(int index) {
    checkItem(index);
    setSelected(index, !items_[static_cast<std::size_t>(index)].selected);
}

void ListControl::choose(int index, int shift, bool byMouse) {
    if (multiSelect_ == 1 && byMouse) {
        setFlag(index, !items_[static_cast<std::size_t>(index)].selected);
    } else if (multiSelect_ == 2) {
        if ((shift & vbCtrlMask) && byMouse) {
            setFlag(index, !items_[static_cast<std::size_t>(index)].selected);
            anchor_ = index;
        } else {
            int from = (shift & vbShiftMask) && anchor_ >= 0 ? anchor_ : index;
            int lo = std::min(from, index), hi = std::max(from, index);
            for (int i = 0; i < listCount(); ++i)
                setFlag(i, i >= lo && i <= hi);
            if (!(shift & vbShiftMask)) anchor_ = index;
        }
    }
    bool moved = index != listIndex_;
    if (moved) moveCurrent(index);
    if (moved || byMouse) {
        listIndexMoved();
        fireListEvent();
    }
}

bool ListControl::userSelect(int index, int shift) {
    if (!acceptsUser() || !userMayChoose() || index < 0 || index >= listCount()) return false;
    detail::EntryScope scope(true);
    userFocus();
    choose(index, shift, true);
    return true;
}

void ListControl::keyAction(int keyCode, int shift) {
    if (items_.empty() || !userMayChoose()) return;
    int last = listCount() - 1;
    int at = std::max(listIndex_, 0);
    int target;
    switch (keyCode) {
        case vbKeyUp: target = listIndex_ < 0 ? 0 : at - 1; break;
        case vbKeyDown: target = listIndex_ < 0 ? 0 : at + 1; break;
        case vbKeyHome: target = 0; break;
        case vbKeyEnd: target = last; break;
        case vbKeyPageUp: target = at - visibleRows() + 1; break;
        case vbKeyPageDown: target = at + visibleRows() - 1; break;
        default: return;
    }
    choose(std::clamp(target, 0, last), shift, false);
}

void ListControl::charAction(int keyAscii) {
    if (items_.empty() || !userMayChoose() || keyAscii < 32) return;
    if (keyAscii == ' ' && usesFlags() && listIndex_ >= 0) {
        toggleFlag(listIndex_);
        return;
    }
    char32_t want = rt::lcaseChar(static_cast<char32_t>(keyAscii));
    int n = listCount();
    for (int step = 1; step <= n; ++step) {
        int i = ((listIndex_ < 0 ? -1 : listIndex_) + step) % n;
        if (firstFolded(items_[static_cast<std::size_t>(i)].text) == want) {
            choose(i, 0, false);
            return;
        }
    }
}

const PropertyTable<Control>& ListControl::listProperties() {
    using Row = PropertyTable<Control>::Row;
    auto self = [](const Control& c) -> const ListControl& { return static_cast<const ListControl&>(c); };
    auto mut = [](Control& c) -> ListControl& { return static_cast<ListControl&>(c); };
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("ListCount", &ListControl::listCount, nullptr),
            prop<Control>("ListIndex", &ListControl::listIndex, &ListControl::setListIndex),
            prop<Control>("NewIndex", &ListControl::newIndex, nullptr),
            prop<Control>("TopIndex", &ListControl::topIndex, &ListControl::setTopIndex),
            prop<Control>("Sorted", &ListControl::sorted, &ListControl::setSorted),
            Row{"List",
                {},
                {},
                [self](const Control& c, int i) { return self(c).list(i); },
                [mut](Control& c, int i, std::string_view t) { mut(c).setList(i, std::string(t)); }},
            Row{"ItemData",
                {},
                {},
                [self](const Control& c, int i) { return toPropertyText(self(c).itemData(i)); },
                [mut](Control& c, int i, std::string_view t) {
                    mut(c).setItemData(i, static_cast<std::int32_t>(fromPropertyText<std::int64_t>(t)));
                }},
        });
    return table;
}

}  // namespace forms
