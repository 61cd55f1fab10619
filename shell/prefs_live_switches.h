#pragma once
// The live setting switch: what changes at once when a box of chkLiveSettings changes its value.

// Runs after every change of chkLiveSettings(index), whoever makes it.
void ApplyLiveSetting(int index);
