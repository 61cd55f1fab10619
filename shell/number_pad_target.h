#pragma once
// The text box that the touch keys type into (the preferences window's on-screen keyboard and the
// number pad window). Kept by window and control name, so it never outlives the box's window.
#include "platform/forms/text_box.h"

void setNumberPadTarget(const forms::Control& box);
void clearNumberPadTarget();
// The box, or nullptr when none is set or its window is no longer loaded.
forms::TextBox* numberPadTarget();
