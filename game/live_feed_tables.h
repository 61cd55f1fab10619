#pragma once
// The home and visitor tables of the live feeds: row 0 the team line from the running team
// totals, rows 1 to 19 the players copied from the game window's box score grids and completed
// from its court slots. Continue-on-error: what cannot be read stays empty; nothing is raised.
#include "core/live_feed_tables.h"

#include <cstdint>

// openTeamIsHome: 1 when the open team is the home team, 0 when it is the visitor.
void CollectTeamTotals(std::int16_t openTeamIsHome, LiveFeedStatTable& home, LiveFeedStatTable& visitor);
