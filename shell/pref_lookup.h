#pragma once
// The preferences that the game computations read, looked up by control name on frmPrefs so
// they follow that window as its settings arrive. A missing control raises 730 or 340, which
// the continue-on-error callers skip.
#include <string>
#include <string_view>

// A check box of frmPrefs (chkLiveSettings, chkPlayerStats): true only when checked; grey is off.
bool prefChecked(std::string_view array, int index);
// The text of a text box of frmPrefs (txtLiveSettings).
std::string prefText(std::string_view array, int index);
