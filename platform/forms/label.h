#pragma once
// Label: a caption the user cannot edit. Caption writes run Change; AutoSize fits the label to
// its caption using the driver's text measurement.
#include "platform/forms/control.h"

namespace forms {

class Label : public Control {
public:
    Label(Form* form, std::string name);
    std::string_view typeName() const override { return "Label"; }

    const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    int alignment() const { return alignment_; }
    void setAlignment(int alignment);  // 0 left, 1 right, 2 center
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);  // 0 none, 1 fixed single
    int backStyle() const { return backStyle_; }
    void setBackStyle(int style);  // 0 transparent, 1 opaque
    bool useMnemonic() const { return useMnemonic_; }
    void setUseMnemonic(bool on);

    Event<> Change;

    const PropertyTable<Control>& propertyTable() const override;
    static const PropertyTable<Control>& properties();

protected:
    void fontChanged() override;

private:
    void fit();

    std::string caption_;
    int alignment_ = 0;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    int borderStyle_ = 0;
    int backStyle_ = 1;
    bool useMnemonic_ = true;
};

}  // namespace forms
