#pragma once
// The 3-D command button (SSCommand): a CommandButton (Value runs Click) with bevel and 3-D text.
#include "platform/forms/command_button.h"

namespace forms {

class Command3D : public CommandButton {
public:
    Command3D(Form* form, std::string name);
    std::string_view typeName() const override { return "SSCommand"; }

    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);  // 0-10
    int font3D() const { return font3D_; }
    void setFont3D(int style);  // 0-4
    bool outline() const { return outline_; }
    void setOutline(bool on);
    int autoSize() const { return autoSize_; }
    void setAutoSize(int mode);  // 0 none, 1 picture to button, 2 button to picture

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    int bevelWidth_ = 2;
    int font3D_ = 0;
    bool outline_ = true;
    int autoSize_ = 0;
};

}  // namespace forms
