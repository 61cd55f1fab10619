#include "platform/forms/check_box.h"

#include "platform/forms/validate.h"

namespace forms {

CheckBox::CheckBox(Form* form, std::string name) : Control(form, std::move(name)) {}

void CheckBox::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void CheckBox::setValue(int value) {
    detail::checkRange(value, vbUnchecked, vbGrayed);
    if (assign(value_, value, "Value")) fire(Click);
}

void CheckBox::setAlignment(int alignment) {
    detail::checkRange(alignment, 0, 1);
    assign(alignment_, alignment, "Alignment");
}

void CheckBox::setStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(style_, style, "Style");
}

void CheckBox::clickAction() { setValue(value_ == vbChecked ? vbUnchecked : vbChecked); }

void CheckBox::charAction(int keyAscii) {
    if (keyAscii == ' ') clickAction();
}

const PropertyTable<Control>& CheckBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& CheckBox::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &CheckBox::caption, &CheckBox::setCaption),
            prop<Control>("Value", &CheckBox::value, &CheckBox::setValue),
            prop<Control>("Alignment", &CheckBox::alignment, &CheckBox::setAlignment),
            prop<Control>("Style", &CheckBox::style, &CheckBox::setStyle),
        });
    return table;
}

}  // namespace forms
