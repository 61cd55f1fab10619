#pragma once
// The game window's event tally for the plays panel: the counting itself is tallyEvents.
#include "core/play_tally.h"

#include <optional>
#include <string>

// The game window's tally: the side (empty for the opponent's marker) chooses the box score by
// lblWhoisHome; added players are appended to lblStatusLine with ": " and PlayStatsReady is set
// once 59 box-score names are read. failures receives the number of cells that failed.
std::optional<PlayerEventTally> TallyPlayerEvents(const std::string& mode, const std::string& modeTag,
                                                  const std::string& side, int& failures);
