#pragma once
// CheckBox: Value 0 unchecked, 1 checked, 2 grayed; any other value raises 380. A change of
// Value runs Click; a user's click checks an unchecked or grayed box and clears a checked one.
#include "platform/forms/control.h"

namespace forms {

constexpr int vbUnchecked = 0;
constexpr int vbChecked = 1;
constexpr int vbGrayed = 2;

class CheckBox : public Control {
public:
    CheckBox(Form* form, std::string name);
    std::string_view typeName() const override { return "CheckBox"; }
    bool canFocus() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int value() const { return value_; }
    void setValue(int value);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 box left, 1 box right
    int style() const { return style_; }
    void setStyle(int style);

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void clickAction() override;
    void charAction(int keyAscii) override;

private:
    std::string caption_;
    int value_ = vbUnchecked;
    int alignment_ = 0;
    int style_ = 0;
};

}  // namespace forms
