#pragma once
// Image: a picture shown as is or stretched to the control.
#include "platform/forms/control.h"

namespace forms {

class Image : public Control {
public:
    Image(Form* form, std::string name);
    std::string_view typeName() const override { return "Image"; }

    const std::string& picture() const { return picture_; }
    void setPicture(std::string path);  // "" clears
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 none, 1 fixed single

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    std::string picture_;
    bool stretch_ = false;
    int borderStyle_ = 0;
};

}  // namespace forms
