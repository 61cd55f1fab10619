#pragma once
// The home and visitor tables of the live feeds: row 0 the team line from the running team
// totals, rows 1 to 19 the players copied from the box score grids and completed from the
// court slots. Continue-on-error: what cannot be read stays empty; nothing is raised.
#include "core/game_stats_state.h"

#include <cstdint>
#include <string>

inline constexpr int LiveFeedRows = 21;
inline constexpr int LiveFeedCols = 26;

// Team points and field goals of a side's totals T(b) = GameStatBoxes(side + 1, b).
struct TeamScoring {
    double points = 0;
    double fieldGoalsMade = 0;
    double fieldGoalAttempts = 0;
};
// fourPoint: "4 Point Shot Mode"; threesCountTwo: " 3's=2pts /  2's= 1 pt". Raises 9 when the
// totals are missing.
TeamScoring teamScoring(int side, bool fourPoint, bool threesCountTwo);

// openTeamIsHome: 1 when the open team is the home team, 0 when it is the visitor.
void CollectTeamTotals(std::int16_t openTeamIsHome, LiveFeedStatTable& home, LiveFeedStatTable& visitor);
