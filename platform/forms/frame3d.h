#pragma once
// The 3-D frame (SSFrame): a captioned container like Frame, drawn with a 3-D edge.
#include "platform/forms/control.h"

namespace forms {

class Frame3D : public Control {
public:
    Frame3D(Form* form, std::string name);
    std::string_view typeName() const override { return "SSFrame"; }
    bool isContainer() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 center
    int font3D() const { return font3D_; }
    void setFont3D(int style);  // 0-4
    int shadowStyle() const { return shadowStyle_; }
    void setShadowStyle(int style);  // 0 inset, 1 raised

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    std::string caption_;
    int alignment_ = 0;
    int font3D_ = 0;
    int shadowStyle_ = 0;
};

}  // namespace forms
