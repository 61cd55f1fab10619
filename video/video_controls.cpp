#include "video/video_controls.h"

#include "platform/forms/ui_driver.h"

int SetWindowTopmost(forms::Form& window, bool topmost) {
    window.setTopmost(topmost);
    window.zOrder(0);
    const bool done = forms::driver().setWindowTopmost(window, topmost);
    return topmost && done ? 1 : 0;
}
