#include "platform/forms/check3d.h"

#include "platform/forms/validate.h"

namespace forms {

Check3D::Check3D(Form* form, std::string name) : Control(form, std::move(name)) {}

void Check3D::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void Check3D::setValue(bool value) {
    if (assign(value_, value, "Value")) fire(Click, value ? -1 : 0);
}

void Check3D::setAlignment(int alignment) {
    detail::checkRange(alignment, 0, 1);
    assign(alignment_, alignment, "Alignment");
}

void Check3D::setFont3D(int style) {
    detail::checkRange(style, 0, 4);
    assign(font3D_, style, "Font3D");
}

void Check3D::clickAction() { setValue(!value_); }

void Check3D::charAction(int keyAscii) {
    if (keyAscii == ' ') clickAction();
}

const PropertyTable<Control>& Check3D::propertyTable() const { return properties(); }

const PropertyTable<Control>& Check3D::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &Check3D::caption, &Check3D::setCaption),
            prop<Control>("Value", &Check3D::value, &Check3D::setValue),
            prop<Control>("Alignment", &Check3D::alignment, &Check3D::setAlignment),
            prop<Control>("Font3D", &Check3D::font3D, &Check3D::setFont3D),
        });
    return table;
}

}  // namespace forms
