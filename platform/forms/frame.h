#pragma once
// Frame: a captioned container; option buttons inside it form their own group.
#include "platform/forms/control.h"

namespace forms {

class Frame : public Control {
public:
    Frame(Form* form, std::string name);
    std::string_view typeName() const override { return "Frame"; }
    bool isContainer() const override { return true; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 none, 1 fixed single

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

private:
    std::string caption_;
    int borderStyle_ = 1;
};

}  // namespace forms
