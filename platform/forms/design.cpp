#include "platform/forms/design.h"

#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/forms/menu.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

#include <deque>
#include <string>

namespace forms {

namespace {

// The row's control; an array element missing at design time is created there.
Control& designControl(Form& form, const DesignValues& row) {
    if (row.index >= 0) {
        ControlArrayBase* array = form.findArray(row.name);
        if (array && !array->exists(row.index)) return array->createElement(row.index);
    }
    return form.control(row.name, row.index);
}

Control* designContainer(const Form& form, std::string_view container) {
    if (container.empty()) return nullptr;
    PropertyName p = parsePropertyName(container);
    return &form.control(p.name, p.index);
}

template <class Target>
void applyPlace(Target& target, const DesignValues& row) {
    if (row.left != Keep) target.setLeft(row.left);
    if (row.top != Keep) target.setTop(row.top);
    if (row.width != Keep) target.setWidth(row.width);
    if (row.height != Keep) target.setHeight(row.height);
}

template <class Target>
void applyProperties(Target& target, const DesignValues& row) {
    for (const auto& [name, value] : row.properties)
        target.setProperty(name, value);
}

// "TextMatrix(0,c)", kept for the program's life: a design row holds only views of its names.
std::string_view headingCell(std::size_t col) {
    static std::deque<std::string> names;
    while (names.size() <= col)
        names.push_back("TextMatrix(0," + std::to_string(names.size()) + ")");
    return names[col];
}

// A menu item's row names the item it hangs under as its container (empty: the menu bar).
void applyContainer(Form& form, Control& c, std::string_view container) {
    Control* target = designContainer(form, container);
    auto* menu = dynamic_cast<Menu*>(&c);
    if (!menu) return c.setContainer(target);
    auto* parent = dynamic_cast<Menu*>(target);
    if (target && !parent) rt::raise(rt::ErrInvalidCall);
    menu->setParentMenu(parent);
}

// A row named after the window itself sets the window's own values.
void applyToForm(Form& form, const DesignValues& row) {
    if (!row.container.empty()) rt::raise(rt::ErrInvalidPropertyValue);
    applyPlace(form, row);
    applyProperties(form, row);
}

}  // namespace

DesignProperties headingRow(std::initializer_list<std::string_view> headings) {
    DesignProperties cells;
    for (std::string_view heading : headings)
        cells.emplace_back(headingCell(cells.size()), heading);
    return cells;
}

void applyDesign(Form& form, const DesignTable& table) {
    for (const DesignValues& row : table) {
        if (row.index < 0 && rt::sameText(row.name, form.name()) && !form.findControl(row.name)) {
            applyToForm(form, row);
            continue;
        }
        Control& c = designControl(form, row);
        applyContainer(form, c, row.container);
        applyPlace(c, row);
        applyProperties(c, row);
    }
}

}  // namespace forms
