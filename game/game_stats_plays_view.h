#pragma once
// The plays panel's "Players" and "Metrics" views written into the game window's gridCodes. The
// routines never raise; the first failure of a call shows the live-scoring notice once.
#include "core/game_stats_plays_view.h"

#include <string>

// Counts the events (TallyPlayerEvents) and fills gridCodes; an event grid without rows leaves
// the grid as it was.
void BuildPlayerStatsFromEvents(const std::string& view, const std::string& mode, const std::string& side);

// Writes the tally into gridCodes; failures receives the number of cells that failed.
void FillPlayerEventGrid(const PlayerEventTally& tally, const std::string& view, const std::string& mode,
                         int& failures);
