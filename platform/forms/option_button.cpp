#include "platform/forms/option_button.h"

#include "platform/forms/option_group.h"
#include "platform/forms/validate.h"

namespace forms {

OptionButton::OptionButton(Form* form, std::string name) : Control(form, std::move(name)) {}

void OptionButton::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void OptionButton::setValue(bool value) {
    if (!assign(value_, value, "Value") || !value) return;
    detail::clearOtherOptions(*this, [](OptionButton& o) { o.assign(o.value_, false, "Value"); });
    fire(Click);
}

void OptionButton::setAlignment(int alignment) {
    detail::checkRange(alignment, 0, 1);
    assign(alignment_, alignment, "Alignment");
}

void OptionButton::setStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(style_, style, "Style");
}

void OptionButton::clickAction() { setValue(true); }

const PropertyTable<Control>& OptionButton::propertyTable() const { return properties(); }

const PropertyTable<Control>& OptionButton::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &OptionButton::caption, &OptionButton::setCaption),
            prop<Control>("Value", &OptionButton::value, &OptionButton::setValue),
            prop<Control>("Alignment", &OptionButton::alignment, &OptionButton::setAlignment),
            prop<Control>("Style", &OptionButton::style, &OptionButton::setStyle),
        });
    return table;
}

}  // namespace forms
