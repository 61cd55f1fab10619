#pragma once
// The plays panel's "Players" and "Metrics" views: a tally of one team's events written into the
// game window's gridCodes. The window routines never raise; the first failure of a call shows
// the live-scoring notice once.
#include "core/play_tally.h"

#include <string>
#include <string_view>
#include <vector>

// The cells of the view for a tally: the heading row, then one row per shown slot and period.
std::vector<std::vector<std::string>> playerEventRows(const PlayerEventTally& tally, std::string_view view,
                                                      std::string_view mode);

// Counts the events (TallyPlayerEvents) and fills gridCodes; an event grid without rows leaves
// the grid as it was.
void BuildPlayerStatsFromEvents(const std::string& view, const std::string& mode, const std::string& side);

// Writes the tally into gridCodes; failures receives the number of cells that failed.
void FillPlayerEventGrid(const PlayerEventTally& tally, const std::string& view, const std::string& mode,
                         int& failures);
