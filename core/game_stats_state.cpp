#include "core/game_stats_state.h"

#include "platform/rt/program_state.h"

GameStatsState& gameStats() { return rt::programState<GameStatsState>(); }
