#include "platform/forms/line.h"

#include "platform/forms/validate.h"

namespace forms {

Line::Line(Form* form, std::string name) : Control(form, std::move(name)) { setTabStop(false); }

void Line::setX1(int twips) { assign(x1_, twips, "X1"); }
void Line::setY1(int twips) { assign(y1_, twips, "Y1"); }
void Line::setX2(int twips) { assign(x2_, twips, "X2"); }
void Line::setY2(int twips) { assign(y2_, twips, "Y2"); }
void Line::setBorderColor(rt::Color color) { assign(borderColor_, color, "BorderColor"); }

void Line::setBorderWidth(int width) {
    detail::checkRange(width, 1, 8192);
    assign(borderWidth_, width, "BorderWidth");
}

void Line::setBorderStyle(int style) {
    detail::checkRange(style, 0, 6);
    assign(borderStyle_, style, "BorderStyle");
}

const PropertyTable<Control>& Line::propertyTable() const { return properties(); }

const PropertyTable<Control>& Line::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("X1", &Line::x1, &Line::setX1),
            prop<Control>("Y1", &Line::y1, &Line::setY1),
            prop<Control>("X2", &Line::x2, &Line::setX2),
            prop<Control>("Y2", &Line::y2, &Line::setY2),
            prop<Control>("BorderColor", &Line::borderColor, &Line::setBorderColor),
            prop<Control>("BorderWidth", &Line::borderWidth, &Line::setBorderWidth),
            prop<Control>("BorderStyle", &Line::borderStyle, &Line::setBorderStyle),
        });
    return table;
}

}  // namespace forms
