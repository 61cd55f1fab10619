#include "platform/forms/frame3d.h"

#include "platform/forms/validate.h"

namespace forms {

Frame3D::Frame3D(Form* form, std::string name) : Control(form, std::move(name)) { setTabStop(false); }

void Frame3D::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void Frame3D::setAlignment(int alignment) {
    detail::checkRange(alignment, 0, 2);
    assign(alignment_, alignment, "Alignment");
}

void Frame3D::setFont3D(int style) {
    detail::checkRange(style, 0, 4);
    assign(font3D_, style, "Font3D");
}

void Frame3D::setShadowStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(shadowStyle_, style, "ShadowStyle");
}

const PropertyTable<Control>& Frame3D::propertyTable() const { return properties(); }

const PropertyTable<Control>& Frame3D::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &Frame3D::caption, &Frame3D::setCaption),
            prop<Control>("Alignment", &Frame3D::alignment, &Frame3D::setAlignment),
            prop<Control>("Font3D", &Frame3D::font3D, &Frame3D::setFont3D),
            prop<Control>("ShadowStyle", &Frame3D::shadowStyle, &Frame3D::setShadowStyle),
        });
    return table;
}

}  // namespace forms
