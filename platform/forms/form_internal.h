#pragma once
// Shared by the forms layer's own files (registry, activation, unloading); not for windows.
#include <memory>

namespace forms {
class Control;
class Form;
}  // namespace forms

namespace forms::detail {

// Keeps an unloaded array element alive until collectUnloaded().
void retireControl(std::unique_ptr<Control> control);
// The active window and the original's Activate/Deactivate order.
Form* activeForm();
void activate(Form& form);
// The window was hidden (raise Deactivate) or unloaded; the last active visible window returns.
void leaveActivation(Form& form, bool hidden);
// After QueryUnload and Unload agreed: stop, tell the view, drop from the registry.
void finishUnload(Form& form);

}  // namespace forms::detail
