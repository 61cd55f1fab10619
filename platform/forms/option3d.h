#pragma once
// The 3-D option button (SSOption): Value is a Boolean. Setting it true clears the other
// SSOptions in the same container quietly and runs Click with the new value as the original's
// Integer (-1); like the plain option, Click runs only when the option becomes true.
#include "platform/forms/control.h"

namespace forms {

class Option3D : public Control {
public:
    Option3D(Form* form, std::string name);
    std::string_view typeName() const override { return "SSOption"; }
    bool canFocus() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool value() const { return value_; }
    void setValue(bool value);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 button left, 1 button right
    int font3D() const { return font3D_; }
    void setFont3D(int style);  // 0-4

    Event<int> Click;  // value: -1

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void clickAction() override;

private:
    std::string caption_;
    bool value_ = false;
    int alignment_ = 0;
    int font3D_ = 0;
};

}  // namespace forms
