#pragma once
// The shape of the live feeds' home and visitor tables, and a team's scoring from its totals.
#include "core/game_stats_state.h"

#include <functional>

inline constexpr int LiveFeedRows = 21;
inline constexpr int LiveFeedCols = 26;

// A side's running total of game stat box b (GameStatBoxes(side + 1, b)).
using BoxTotal = std::function<double(int box)>;

// Team points and field goals of a side's totals.
struct TeamScoring {
    double points = 0;
    double fieldGoalsMade = 0;
    double fieldGoalAttempts = 0;
};
// fourPoint: "4 Point Shot Mode"; threesCountTwo: " 3's=2pts /  2's= 1 pt". Raises what T raises.
TeamScoring teamScoring(const BoxTotal& T, bool fourPoint, bool threesCountTwo);
