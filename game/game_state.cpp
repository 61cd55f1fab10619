#include "game/game_state.h"

#include "platform/rt/program_state.h"

LiveEntryState& liveEntry() { return rt::programState<LiveEntryState>(); }
StatCountersState& statCounters() { return rt::programState<StatCountersState>(); }
RosterListsState& rosterLists() { return rt::programState<RosterListsState>(); }
PlaysState& plays() { return rt::programState<PlaysState>(); }
GameClockState& gameClock() { return rt::programState<GameClockState>(); }
