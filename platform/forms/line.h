#pragma once
// Line: a straight line from (X1, Y1) to (X2, Y2) in its container's twips.
#include "platform/forms/control.h"

namespace forms {

class Line : public Control {
public:
    Line(Form* form, std::string name);
    std::string_view typeName() const override { return "Line"; }

    int x1() const { return x1_; }
    void setX1(int twips);
    int y1() const { return y1_; }
    void setY1(int twips);
    int x2() const { return x2_; }
    void setX2(int twips);
    int y2() const { return y2_; }
    void setY2(int twips);
    rt::Color borderColor() const { return borderColor_; }
    void setBorderColor(rt::Color color);
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);  // 1-8192 pixels
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0-6

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    int x1_ = 0;
    int y1_ = 0;
    int x2_ = 0;
    int y2_ = 0;
    rt::Color borderColor_ = rt::syscolor::WindowText;
    int borderWidth_ = 1;
    int borderStyle_ = 1;
};

}  // namespace forms
