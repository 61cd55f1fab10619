#include "platform/forms/picture_box.h"

#include "platform/forms/validate.h"

#include <algorithm>

namespace forms {

PictureBox::PictureBox(Form* form, std::string name) : Control(form, std::move(name)) {}

PictureBox::PictureBox(const PictureBox& design)
    : Control(design),
      picture_(design.picture_),
      autoRedraw_(design.autoRedraw_),
      autoSize_(design.autoSize_),
      borderStyle_(design.borderStyle_),
      align_(design.align_) {}

void PictureBox::setPicture(std::string path) { assign(picture_, std::move(path), "Picture"); }
void PictureBox::setAutoRedraw(bool on) { assign(autoRedraw_, on, "AutoRedraw"); }
void PictureBox::setAutoSize(bool on) { assign(autoSize_, on, "AutoSize"); }

void PictureBox::setBorderStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(borderStyle_, style, "BorderStyle");
}

void PictureBox::setAlign(int align) {
    detail::checkRange(align, 0, 4);
    assign(align_, align, "Align");
}

// A fixed single border is drawn 3-D: two pixels on each side.
int PictureBox::scaleWidth() const { return std::max(0, width() - (borderStyle_ ? 60 : 0)); }
int PictureBox::scaleHeight() const { return std::max(0, height() - (borderStyle_ ? 60 : 0)); }

void PictureBox::cls() {
    currentX_ = 0;
    currentY_ = 0;
    command("Cls");
}

void PictureBox::sizeChanged() { fire(Resize); }

const PropertyTable<Control>& PictureBox::propertyTable() const { return properties(); }

const PropertyTable<Control>& PictureBox::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Picture", &PictureBox::picture, &PictureBox::setPicture),
            prop<Control>("AutoRedraw", &PictureBox::autoRedraw, &PictureBox::setAutoRedraw),
            prop<Control>("AutoSize", &PictureBox::autoSize, &PictureBox::setAutoSize),
            prop<Control>("BorderStyle", &PictureBox::borderStyle, &PictureBox::setBorderStyle),
            prop<Control>("Align", &PictureBox::align, &PictureBox::setAlign),
            prop<Control>("ScaleWidth", &PictureBox::scaleWidth, nullptr),
            prop<Control>("ScaleHeight", &PictureBox::scaleHeight, nullptr),
            prop<Control>("CurrentX", &PictureBox::currentX, &PictureBox::setCurrentX),
            prop<Control>("CurrentY", &PictureBox::currentY, &PictureBox::setCurrentY),
        });
    return table;
}

}  // namespace forms
