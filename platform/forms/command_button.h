#pragma once
// CommandButton: setValue(true) runs Click at once (hidden and disabled buttons too, as the
// product relies on) and Value reads false again afterwards. Enter runs the window's Default
// button, Escape its Cancel button.
#include "platform/forms/control.h"

namespace forms {

class CommandButton : public Control {
public:
    CommandButton(Form* form, std::string name);
    std::string_view typeName() const override { return "CommandButton"; }
    bool canFocus() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    bool value() const { return value_; }
    void setValue(bool value);
    // Only one Default and one Cancel button per window: setting one clears the others.
    bool isDefault() const { return default_; }
    void setDefault(bool on);
    bool cancel() const { return cancel_; }
    void setCancel(bool on);
    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);
    int style() const { return style_; }
    void setStyle(int style);  // 0 standard, 1 graphical

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void charAction(int keyAscii) override;

private:
    void clearOthers(bool CommandButton::*flag, std::string_view property);

    std::string caption_;
    bool value_ = false;
    bool default_ = false;
    bool cancel_ = false;
    std::string picture_;
    int style_ = 0;
};

}  // namespace forms
