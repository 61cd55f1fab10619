#include "platform/forms/command_button.h"

#include "platform/forms/form.h"
#include "platform/forms/validate.h"

namespace forms {

CommandButton::CommandButton(Form* form, std::string name) : Control(form, std::move(name)) {}

void CommandButton::setCaption(std::string caption) { assign(caption_, std::move(caption), "Caption"); }

void CommandButton::setValue(bool value) {
    if (!value) return;
    value_ = true;
    fire(Click);
    value_ = false;
}

void CommandButton::clearOthers(bool CommandButton::*flag, std::string_view property) {
    if (!form()) return;
    form()->forEachControl([&](Control& c) {
        auto* b = dynamic_cast<CommandButton*>(&c);
        if (b && b != this && b->*flag) b->assign(b->*flag, false, property);
    });
}

void CommandButton::setDefault(bool on) {
    if (on) clearOthers(&CommandButton::default_, "Default");
    assign(default_, on, "Default");
}

void CommandButton::setCancel(bool on) {
    if (on) clearOthers(&CommandButton::cancel_, "Cancel");
    assign(cancel_, on, "Cancel");
}

void CommandButton::setPicture(std::string path) { assign(picture_, std::move(path), "Picture"); }

void CommandButton::setStyle(int style) {
    detail::checkRange(style, 0, 1);
    assign(style_, style, "Style");
}

// Space presses a focused button.
void CommandButton::charAction(int keyAscii) {
    if (keyAscii == ' ') clickAction();
}

const PropertyTable<Control>& CommandButton::propertyTable() const { return properties(); }

const PropertyTable<Control>& CommandButton::properties() {
    static const PropertyTable<Control> table(
        &Control::baseProperties(),
        {
            prop<Control>("Caption", &CommandButton::caption, &CommandButton::setCaption),
            prop<Control>("Value", &CommandButton::value, &CommandButton::setValue),
            prop<Control>("Default", &CommandButton::isDefault, &CommandButton::setDefault),
            prop<Control>("Cancel", &CommandButton::cancel, &CommandButton::setCancel),
            prop<Control>("Picture", &CommandButton::picture, &CommandButton::setPicture),
            prop<Control>("Style", &CommandButton::style, &CommandButton::setStyle),
        });
    return table;
}

}  // namespace forms
