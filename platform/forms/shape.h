#pragma once
// Shape: a rectangle, square, oval, circle or rounded figure drawn on its container.
#include "platform/forms/control.h"

namespace forms {

class Shape : public Control {
public:
    Shape(Form* form, std::string name);
    std::string_view typeName() const override { return "Shape"; }

    int shape() const { return shape_; }
    void setShape(int shape);  // 0 rectangle .. 5 rounded square
    int fillStyle() const { return fillStyle_; }
    void setFillStyle(int style);  // 0 solid, 1 transparent, 2-7 hatches
    rt::Color fillColor() const { return fillColor_; }
    void setFillColor(rt::Color color);
    rt::Color borderColor() const { return borderColor_; }
    void setBorderColor(rt::Color color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);  // 1-8192 pixels
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 transparent .. 6 inside solid
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);  // 0 transparent, 1 opaque

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    int shape_ = 0;
    int fillStyle_ = 1;
    rt::Color fillColor_ = 0;
    rt::Color borderColor_ = rt::syscolor::WindowText;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
    int backStyle_ = 0;
};

}  // namespace forms
