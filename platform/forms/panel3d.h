#pragma once
// The 3-D panel (SSPanel): a container with a caption, bevels and a flood bar that fills
// FloodPercent of the panel (used as a progress bar).
#include "platform/forms/control.h"

namespace forms {

class Panel3D : public Control {
public:
    Panel3D(Form* form, std::string name);
    std::string_view typeName() const override { return "SSPanel"; }
    bool isContainer() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0-8: left/right/center by top/middle/bottom
    int bevelInner() const { return bevelInner_; }
    void setBevelInner(int bevel);  // 0 none, 1 inset, 2 raised
    int bevelOuter() const { return bevelOuter_; }
    void setBevelOuter(int bevel);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);  // 0-30
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);  // 0-30
    int floodType() const { return floodType_; }
    void setFloodType(
        int type);  // 0 none, 1 left to right, 2 right to left, 3 top down, 4 bottom up, 5 circle
    int floodPercent() const { return floodPercent_; }
    void setFloodPercent(int percent);  // 0-100
    rt::Color floodColor() const { return floodColor_; }
    void setFloodColor(rt::Color color);
    bool floodShowPct() const { return floodShowPct_; }
    void setFloodShowPct(bool on);
    int font3D() const { return font3D_; }
    void setFont3D(int style);  // 0 none .. 4 inset heavy
    bool outline() const { return outline_; }
    void setOutline(bool on);

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    std::string caption_;
    int alignment_ = 7;
    int bevelInner_ = 0;
    int bevelOuter_ = 2;
    int bevelWidth_ = 1;
    int borderWidth_ = 3;
    int floodType_ = 0;
    int floodPercent_ = 0;
    rt::Color floodColor_ = rt::rgb(0, 0, 255);
    bool floodShowPct_ = true;
    int font3D_ = 0;
    bool outline_ = false;
};

}  // namespace forms
