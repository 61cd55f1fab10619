#include "platform/forms/option3d.h"

#include "platform/forms/option_group.h"
#include "platform/forms/validate.h"

namespace forms {

Option3D::Option3D(Form* form, std::string name) : Control(form, std::move(name)) {}

void Option3D::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void Option3D::setValue(bool value) {
    if (!assign(value_, value, "Value") || !value) return;
    detail::clearOtherOptions(*this, [](Option3D& o) { o.assign(o.value_, false, "Value"); });
    fire(Click, -1);
}

void Option3D::setAlignment(int alignment) {
    detail::checkRange(alignment, 0, 1);
    assign(alignment_, alignment, "Alignment");
}

void Option3D::setFont3D(int style) {
    detail::checkRange(style, 0, 4);
    assign(font3D_, style, "Font3D");
}

void Option3D::clickAction() { setValue(true); }

const PropertyTable<Control>& Option3D::propertyTable() const { return properties(); }

const PropertyTable<Control>& Option3D::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &Option3D::caption, &Option3D::setCaption),
            prop<Control>("Value", &Option3D::value, &Option3D::setValue),
            prop<Control>("Alignment", &Option3D::alignment, &Option3D::setAlignment),
            prop<Control>("Font3D", &Option3D::font3D, &Option3D::setFont3D),
        });
    return table;
}

}  // namespace forms
