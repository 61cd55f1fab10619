#include "platform/forms/shape.h"

#include "platform/forms/validate.h"

namespace forms {

Shape::Shape(Form* form, std::string name) : Control(form, std::move(name)) {
    setTabStop(false);
    setBackColor(rt::syscolor::WindowBackground);
}

void Shape::setShape(int shape) {
    detail::checkRange(shape, 0, 5);
    assign(shape_, shape, "Shape");
}

void Shape::setFillStyle(int style) {
    detail::checkRange(style, 0, 7);
    assign(fillStyle_, style, "FillStyle");
}

void Shape::setFillColor(rt::Color color) { assign(fillColor_, color, "FillColor"); }
void Shape::setBorderColor(rt::Color color) { assign(borderColor_, color, "BorderColor"); }

void Shape::setBorderWidth(int width) {
    detail::checkRange(width, 1, 8192);
    assign(borderWidth_, width, "BorderWidth");
}

void Shape::setBorderStyle(int style) {
    detail::checkRange(style, 0, 6);
    assign(borderStyle_, style, "BorderStyle");
}

void Shape::setBackStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(backStyle_, style, "BackStyle");
}

const PropertyTable<Control>& Shape::propertyTable() const { return properties(); }

const PropertyTable<Control>& Shape::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Shape", &Shape::shape, &Shape::setShape),
            prop<Control>("FillStyle", &Shape::fillStyle, &Shape::setFillStyle),
            prop<Control>("FillColor", &Shape::fillColor, &Shape::setFillColor),
            prop<Control>("BorderColor", &Shape::borderColor, &Shape::setBorderColor),
            prop<Control>("BorderWidth", &Shape::borderWidth, &Shape::setBorderWidth),
            prop<Control>("BorderStyle", &Shape::borderStyle, &Shape::setBorderStyle),
            prop<Control>("BackStyle", &Shape::backStyle, &Shape::setBackStyle),
        });
    return table;
}

}  // namespace forms
