#pragma once
// Turns the stat line that the game window's stat boxes show into the raw stat line StatValues
// and sets GridRowKey. Continue-on-error: a box that cannot be read leaves its column 0;
// nothing is raised or shown.
#include <string>

// The side ("H" or "V") is the callers' own; the reader does not depend on it.
void ReadStatBoxes(const std::string& side);
