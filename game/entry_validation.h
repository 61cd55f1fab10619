#pragma once
// Checks the stat line of the game window's stat boxes before a save: each broken rule shows a
// warning, colours the box to correct and sets flag to 1; nothing is corrected. A run-time
// failure (a strict reading of a box that is no number) ends the check through ReportError.
#include <cstdint>

// The light rose of a box to correct.
inline constexpr int StatInputErrorRed = 245, StatInputErrorGreen = 213, StatInputErrorBlue = 207;

void ValidateGameStats(std::int16_t& flag);
