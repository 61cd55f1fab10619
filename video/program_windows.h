#pragma once
// The video windows reach the game and preferences windows by name, since those windows are
// built elsewhere. Each lookup raises the forms errors (730 for an unknown window or control, 340
// for a missing array element), so a caller's continue-on-error step skips what is not there.
#include "platform/forms/control.h"
#include "platform/forms/form.h"

#include <string>
#include <string_view>

// The window of that name: the one loaded, else the program's own, loaded first.
forms::Form& programWindow(std::string_view name);
// The loaded window of that name, or nullptr; never loads.
forms::Form* openWindow(std::string_view name);
forms::Control& windowControl(std::string_view window, std::string_view control, int index = -1);
// A property by name of a control of that window.
std::string readOn(std::string_view window, std::string_view control, int index, std::string_view property);
void writeOn(std::string_view window, std::string_view control, int index, std::string_view property,
             std::string_view value);
// Presses a button as code does (Value = True runs its Click).
void press(forms::Control& button);
