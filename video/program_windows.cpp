#include "video/program_windows.h"

#include "platform/forms/form_ref.h"
#include "platform/rt/error.h"

forms::Form* openWindow(std::string_view name) { return forms::findLoadedForm(name); }

forms::Form& programWindow(std::string_view name) {
    if (forms::Form* loaded = forms::findLoadedForm(name)) return *loaded;
    if (forms::Form* window = forms::formNamed(name)) return *window;
    rt::raise(forms::ErrControlNotFound, "Window '" + std::string(name) + "' not found");
}

forms::Control& windowControl(std::string_view window, std::string_view control, int index) {
    return programWindow(window).control(control, index);
}

std::string readOn(std::string_view window, std::string_view control, int index, std::string_view property) {
    return windowControl(window, control, index).property(property);
}

void writeOn(std::string_view window, std::string_view control, int index, std::string_view property,
             std::string_view value) {
    windowControl(window, control, index).setProperty(property, value);
}

void press(forms::Control& button) { button.setProperty("Value", "True"); }
