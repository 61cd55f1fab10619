#pragma once
// The cells of the plays panel's "Players" and "Metrics" views for a tally of one team's events.
#include "core/play_tally.h"

#include <string>
#include <string_view>
#include <vector>

// The cells of the view for a tally: the heading row, then one row per shown slot and period.
std::vector<std::vector<std::string>> playerEventRows(const PlayerEventTally& tally, std::string_view view,
                                                      std::string_view mode);

// Whether the view has the "Per" column of periods ("By Period", "Options").
bool hasPeriodColumn(std::string_view mode);
