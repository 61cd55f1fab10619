#pragma once
// OptionButton: setting Value to true clears the other option buttons in the same container
// (quietly) and runs Click; Click runs only when the option becomes true.
#include "platform/forms/control.h"

namespace forms {

class OptionButton : public Control {
public:
    OptionButton(Form* form, std::string name);
    std::string_view typeName() const override { return "OptionButton"; }
    bool canFocus() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool value() const { return value_; }
    void setValue(bool value);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);
    int style() const { return style_; }
    void setStyle(int style);

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void clickAction() override;

private:
    std::string caption_;
    bool value_ = false;
    int alignment_ = 0;
    int style_ = 0;
};

}  // namespace forms
