#include "platform/forms/screen.h"

#include "platform/forms/form.h"
#include "platform/forms/form_internal.h"
#include "platform/forms/keys.h"
#include "platform/forms/ui_driver.h"
#include "platform/rt/error.h"

namespace forms {

int Screen::width() const { return driver().screenWidth(); }
int Screen::height() const { return driver().screenHeight(); }

void Screen::setMousePointer(int pointer) {
    if ((pointer < 0 || pointer > 15) && pointer != vbCustom) rt::raise(rt::ErrInvalidPropertyValue);
    mousePointer_ = pointer;
    driver().setMousePointer(pointer);
}

Form* Screen::activeForm() const { return detail::activeForm(); }

Control* Screen::activeControl() const {
    Form* f = activeForm();
    return f ? f->activeControl() : nullptr;
}

Screen& screen() {
    static Screen s;
    return s;
}

App& app() {
    static App a;
    return a;
}

}  // namespace forms
