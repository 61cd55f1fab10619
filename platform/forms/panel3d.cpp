#include "platform/forms/panel3d.h"

#include "platform/forms/validate.h"

namespace forms {

using detail::checkRange;

Panel3D::Panel3D(Form* form, std::string name) : Control(form, std::move(name)) { setTabStop(false); }

void Panel3D::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void Panel3D::setAlignment(int alignment) {
    checkRange(alignment, 0, 8);
    assign(alignment_, alignment, "Alignment");
}
void Panel3D::setBevelInner(int bevel) {
    checkRange(bevel, 0, 2);
    assign(bevelInner_, bevel, "BevelInner");
}
void Panel3D::setBevelOuter(int bevel) {
    checkRange(bevel, 0, 2);
    assign(bevelOuter_, bevel, "BevelOuter");
}
void Panel3D::setBevelWidth(int width) {
    checkRange(width, 0, 30);
    assign(bevelWidth_, width, "BevelWidth");
}
void Panel3D::setBorderWidth(int width) {
    checkRange(width, 0, 30);
    assign(borderWidth_, width, "BorderWidth");
}
void Panel3D::setFloodType(int type) {
    checkRange(type, 0, 5);
    assign(floodType_, type, "FloodType");
}
void Panel3D::setFloodPercent(int percent) {
    checkRange(percent, 0, 100);
    assign(floodPercent_, percent, "FloodPercent");
}
void Panel3D::setFloodColor(rt::Color color) { assign(floodColor_, color, "FloodColor"); }
void Panel3D::setFloodShowPct(bool on) { assign(floodShowPct_, on, "FloodShowPct"); }
void Panel3D::setFont3D(int style) {
    checkRange(style, 0, 4);
    assign(font3D_, style, "Font3D");
}
void Panel3D::setOutline(bool on) { assign(outline_, on, "Outline"); }

const PropertyTable<Control>& Panel3D::propertyTable() const { return properties(); }

const PropertyTable<Control>& Panel3D::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &Panel3D::caption, &Panel3D::setCaption),
            prop<Control>("Alignment", &Panel3D::alignment, &Panel3D::setAlignment),
            prop<Control>("BevelInner", &Panel3D::bevelInner, &Panel3D::setBevelInner),
            prop<Control>("BevelOuter", &Panel3D::bevelOuter, &Panel3D::setBevelOuter),
            prop<Control>("BevelWidth", &Panel3D::bevelWidth, &Panel3D::setBevelWidth),
            prop<Control>("BorderWidth", &Panel3D::borderWidth, &Panel3D::setBorderWidth),
            prop<Control>("FloodType", &Panel3D::floodType, &Panel3D::setFloodType),
            prop<Control>("FloodPercent", &Panel3D::floodPercent, &Panel3D::setFloodPercent),
            prop<Control>("FloodColor", &Panel3D::floodColor, &Panel3D::setFloodColor),
            prop<Control>("FloodShowPct", &Panel3D::floodShowPct, &Panel3D::setFloodShowPct),
            prop<Control>("Font3D", &Panel3D::font3D, &Panel3D::setFont3D),
            prop<Control>("Outline", &Panel3D::outline, &Panel3D::setOutline),
        });
    return table;
}

}  // namespace forms
