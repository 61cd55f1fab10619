#include "platform/forms/command3d.h"

#include "platform/forms/validate.h"

namespace forms {

Command3D::Command3D(Form* form, std::string name) : CommandButton(form, std::move(name)) {}

void Command3D::setBevelWidth(int width) {
    detail::checkRange(width, 0, 10);
    assign(bevelWidth_, width, "BevelWidth");
}

void Command3D::setFont3D(int style) {
    detail::checkRange(style, 0, 4);
    assign(font3D_, style, "Font3D");
}

void Command3D::setOutline(bool on) { assign(outline_, on, "Outline"); }

void Command3D::setAutoSize(int mode) {
    detail::checkRange(mode, 0, 2);
    assign(autoSize_, mode, "AutoSize");
}

const PropertyTable<Control>& Command3D::propertyTable() const { return properties(); }

const PropertyTable<Control>& Command3D::properties() {
    static const PropertyTable<Control> table(
        &CommandButton::properties(),
        {
            prop<Control>("BevelWidth", &Command3D::bevelWidth, &Command3D::setBevelWidth),
            prop<Control>("Font3D", &Command3D::font3D, &Command3D::setFont3D),
            prop<Control>("Outline", &Command3D::outline, &Command3D::setOutline),
            prop<Control>("AutoSize", &Command3D::autoSize, &Command3D::setAutoSize),
        });
    return table;
}

}  // namespace forms
