#pragma once
// The minutes of a player's stat line as the game window's stat boxes write them. Nothing here
// raises.
#include <optional>
#include <string>
#include <string_view>

// Minutes written with a comma ("12,5"): the number before it plus a tenth of the first digit
// after it when what follows reads as a number above 0; no comma gives nothing.
std::optional<double> commaMinutes(std::string_view text);

// The minutes of a line from the minutes label and the minutes box (a comma in the label
// decides; then one in the box; else the label's number, or the box's when that is 0).
double lineMinutes(std::string_view label, std::string_view box);
