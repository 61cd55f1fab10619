#include "platform/forms/design.h"

#include "platform/forms/control.h"
#include "platform/forms/control_array.h"
#include "platform/rt/error.h"
#include "platform/rt/text.h"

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

// A row named after the window itself sets the window's own values.
void applyToForm(Form& form, const DesignValues& row) {
    if (!row.container.empty()) rt::raise(rt::ErrInvalidPropertyValue);
    applyPlace(form, row);
    applyProperties(form, row);
}

}  // namespace

void applyDesign(Form& form, const DesignTable& table) {
    for (const DesignValues& row : table) {
        if (row.index < 0 && rt::sameText(row.name, form.name()) && !form.findControl(row.name)) {
            applyToForm(form, row);
            continue;
        }
        Control& c = designControl(form, row);
        c.setContainer(designContainer(form, row.container));
        applyPlace(c, row);
        applyProperties(c, row);
    }
}

}  // namespace forms
