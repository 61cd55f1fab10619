#include "platform/forms/frame.h"

#include "platform/forms/validate.h"

namespace forms {

Frame::Frame(Form* form, std::string name) : Control(form, std::move(name)) { setTabStop(false); }

void Frame::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void Frame::setBorderStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(borderStyle_, style, "BorderStyle");
}

const PropertyTable<Control>& Frame::propertyTable() const { return properties(); }

const PropertyTable<Control>& Frame::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &Frame::caption, &Frame::setCaption),
            prop<Control>("BorderStyle", &Frame::borderStyle, &Frame::setBorderStyle),
        });
    return table;
}

}  // namespace forms
