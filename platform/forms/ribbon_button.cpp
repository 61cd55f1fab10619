#include "platform/forms/ribbon_button.h"

#include "platform/forms/validate.h"

namespace forms {

RibbonButton::RibbonButton(Form* form, std::string name) : Control(form, std::move(name)) {
    setTabStop(false);
}

void RibbonButton::setValue(bool value) {
    if (assign(value_, value, "Value")) fire(Click, value ? -1 : 0);
}

void RibbonButton::setPictureUp(std::string path) { assign(pictureUp_, std::move(path), "PictureUp"); }
void RibbonButton::setPictureDn(std::string path) { assign(pictureDn_, std::move(path), "PictureDn"); }

void RibbonButton::setBevelWidth(int width) {
    detail::checkRange(width, 0, 10);
    assign(bevelWidth_, width, "BevelWidth");
}

void RibbonButton::clickAction() { setValue(!value_); }

const PropertyTable<Control>& RibbonButton::propertyTable() const { return properties(); }

const PropertyTable<Control>& RibbonButton::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Value", &RibbonButton::value, &RibbonButton::setValue),
            prop<Control>("PictureUp", &RibbonButton::pictureUp, &RibbonButton::setPictureUp),
            prop<Control>("PictureDn", &RibbonButton::pictureDn, &RibbonButton::setPictureDn),
            prop<Control>("BevelWidth", &RibbonButton::bevelWidth, &RibbonButton::setBevelWidth),
        });
    return table;
}

}  // namespace forms
