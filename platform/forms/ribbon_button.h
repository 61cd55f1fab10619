#pragma once
// The ribbon button (SSRibbon): a toggle whose every change of Value, to True and to False,
// runs Click with the new value as the original's Integer (-1 for True, 0 for False).
#include "platform/forms/control.h"

namespace forms {

class RibbonButton : public Control {
public:
    RibbonButton(Form* form, std::string name);
    std::string_view typeName() const override { return "SSRibbon"; }

    bool value() const { return value_; }
    void setValue(bool value);
    const std::string& pictureUp() const { return pictureUp_; }
    void setPictureUp(std::string path);
    const std::string& pictureDn() const { return pictureDn_; }
    void setPictureDn(std::string path);
    int bevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);  // 0-10

    Event<int> Click;  // value: -1 or 0

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void clickAction() override;

private:
    bool value_ = false;
    std::string pictureUp_;
    std::string pictureDn_;
    int bevelWidth_ = 2;
};

}  // namespace forms
