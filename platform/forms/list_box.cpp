#include "platform/forms/list_box.h"

#include "platform/forms/validate.h"
#include "platform/rt/error.h"

namespace forms {

ListBox::ListBox(Form* form, std::string name) : ListControl(form, std::move(name)) {}

ListBox::ListBox(const ListBox& design) : ListControl(design), columns_(design.columns_) { forgetItems(); }

void ListBox::setText(const std::string& text) { setListIndex(findExact(text)); }

void ListBox::setStyle(int style) {
    detail::checkRange(style, 0, 1);
    setCheckBoxes(style == 1);
}

void ListBox::setColumns(int columns) {
    if (columns < 0) rt::raise(rt::ErrInvalidPropertyValue);
    assign(columns_, columns, "Columns");
}

bool ListBox::userCheck(int index) {
    if (!checkBoxes() || !acceptsUser() || index < 0 || index >= listCount()) return false;
    detail::EntryScope scope(true);
    userFocus();
    toggleFlag(index);
    return userSelect(index);
}

const PropertyTable<Control>& ListBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& ListBox::properties() {
    using Row = PropertyTable<Control>::Row;
    static const PropertyTable<Control> table(
        &ListControl::listProperties(),
        {
            prop<Control>("Text", &ListBox::text, &ListBox::setText),
            prop<Control>("Style", &ListBox::style, &ListBox::setStyle),
            prop<Control>("MultiSelect", &ListBox::multiSelect, &ListBox::setMultiSelect),
            prop<Control>("Columns", &ListBox::columns, &ListBox::setColumns),
            prop<Control>("SelCount", &ListBox::selCount, nullptr),
            Row{"Selected",
                {},
                {},
                [](const Control& c, int i) {
                    return toPropertyText(static_cast<const ListBox&>(c).selected(i));
                },
                [](Control& c, int i, std::string_view t) {
                    static_cast<ListBox&>(c).setSelected(i, fromPropertyText<bool>(t));
                }},
        });
    return table;
}

}  // namespace forms
