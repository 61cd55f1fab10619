#include "platform/forms/image.h"

#include "platform/forms/validate.h"

namespace forms {

Image::Image(Form* form, std::string name) : Control(form, std::move(name)) { setTabStop(false); }

void Image::setPicture(std::string path) { assign(picture_, std::move(path), "Picture"); }
void Image::setStretch(bool on) { assign(stretch_, on, "Stretch"); }

void Image::setBorderStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(borderStyle_, style, "BorderStyle");
}

const PropertyTable<Control>& Image::propertyTable() const { return properties(); }

const PropertyTable<Control>& Image::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Picture", &Image::picture, &Image::setPicture),
            prop<Control>("Stretch", &Image::stretch, &Image::setStretch),
            prop<Control>("BorderStyle", &Image::borderStyle, &Image::setBorderStyle),
        });
    return table;
}

}  // namespace forms
