#pragma once
// The exit command: the save question for unsaved roster changes, ending the outside programs
// this program started, unloading the windows, writing defaults.inf, the update offer and the
// end of the program. Returns false when it stopped and the program runs on: the user cancelled,
// the roster could not be saved, or a shut-down step failed (reported through ReportError).
#include "shell/defaults_file.h"

#include <string>

bool ExitProgram();

// The save question for unsaved roster changes (Yes saves, No drops them); false when the user
// cancelled or the roster could not be saved, and the program runs on.
bool settleRosterChanges();

// The values the exit writes into defaults.inf, read from the program's windows and state.
DefaultsValues currentDefaults();
